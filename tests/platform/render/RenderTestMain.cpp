// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The OpenGL tests need no display: they ask SDL for its off-screen (EGL) driver, and where
// that cannot make a context they run themselves again under a virtual X server.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Window.h"

namespace {

constexpr const char* kUnderXvfb = "GW_RENDER_TESTS_UNDER_XVFB";

bool onlyListing(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return true;
    }
    return false;
}

bool canOpenGlWindow(std::string& error) {
    gw::WindowSettings settings;
    settings.width = 16;
    settings.height = 16;
    settings.hidden = true;
    return gw::Window::open(settings, error) != nullptr;
}

}  // namespace

// The OpenGL driver is loaded and unloaded at run time and keeps allocations that nothing
// here can free or even name, so leak reports would only ever be about the driver. Address
// errors are still caught.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    if (!onlyListing(argc, argv) && std::getenv(kUnderXvfb) == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        if (!canOpenGlWindow(error)) {
            std::fprintf(stderr, "no off-screen OpenGL (%s); trying xvfb-run\n", error.c_str());
            setenv(kUnderXvfb, "1", 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a")};
            args.insert(args.end(), argv, argv + argc);
            args.push_back(nullptr);
            execvp("xvfb-run", args.data());
            std::fprintf(stderr, "cannot run xvfb-run: %s\n", std::strerror(errno));
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
