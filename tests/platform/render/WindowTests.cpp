// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/Window.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace gw {
namespace {

// Opens a real but hidden 200 by 150 window for each test and checks what it reports back. Events
// are pushed into SDL's own queue and reach the test's handler through pollEvents, whose result
// turns false once a quit has arrived. Fullscreen and vsync depend on the driver, so those checks
// apply only when the request was accepted.
std::unique_ptr<Window> openSmall(std::string& error) {
    WindowSettings settings;
    settings.width = 200;
    settings.height = 150;
    settings.hidden = true;
    return Window::open(settings, error);
}

TEST(WindowTest, OpensAnOpenGlWindowOfTheRequestedSize) {
    std::string error;
    const auto window = openSmall(error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(window->size(), glm::ivec2(200, 150));
    EXPECT_EQ(window->drawableSize(), glm::ivec2(200, 150));
    EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
}

TEST(WindowTest, HandsEveryEventToTheHandlerAndNotesAQuit) {
    std::string error;
    const auto window = openSmall(error);
    ASSERT_NE(window, nullptr) << error;
    std::vector<Uint32> seen;
    window->setEventHandler([&](const SDL_Event& event) { seen.push_back(event.type); });
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    EXPECT_TRUE(window->pollEvents());
    // Searched for rather than compared with the whole list, because SDL may queue window events
    // of its own.
    EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32(SDL_USEREVENT)), seen.end());
    EXPECT_FALSE(window->closeRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->pollEvents());
    EXPECT_TRUE(window->closeRequested());
    EXPECT_EQ(seen.back(), Uint32(SDL_QUIT)) << "the input side sees the quit too";
}

TEST(WindowTest, FullscreenAndVsyncReportWhatTheDriverDid) {
    std::string error;
    const auto window = openSmall(error);
    ASSERT_NE(window, nullptr) << error;
    if (window->setFullscreen(true)) {
        EXPECT_TRUE(window->fullscreen());
        // The result tells whether the switch worked, not the new state: it is true here while the
        // window ends up windowed.
        EXPECT_TRUE(window->toggleFullscreen());
    }
    // Holds on both paths: after the toggle back, or when fullscreen was refused in the first
    // place.
    EXPECT_FALSE(window->fullscreen());
    if (window->setVsync(false)) {
        EXPECT_FALSE(window->vsync());
    }
}

}  // namespace
}  // namespace gw
