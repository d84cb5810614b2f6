// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

namespace gw {

struct WindowSettings {
    std::string title = "Groundworks";
    int width = 1280;  // (px)
    int height = 720;  // (px)
    bool resizable = true;
    bool fullscreen = false;  // desktop-sized, without changing the display mode
    bool vsync = true;
    bool hidden = false;  // for tests and captures on a real display
};

// An SDL window with an OpenGL 3.3 core context, current on the calling thread. Works on a
// desktop, under Xvfb and with SDL_VIDEODRIVER=offscreen (EGL, no display at all).
class Window {
public:
    using EventHandler = std::function<void(const SDL_Event&)>;

    [[nodiscard]] static std::unique_ptr<Window> open(const WindowSettings& settings,
                                                      std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Receives every SDL event that pollEvents() takes from the queue.
    void setEventHandler(EventHandler handler) { eventHandler_ = std::move(handler); }
    // Takes all pending events; returns false once the user asked to close the window.
    bool pollEvents();
    bool closeRequested() const { return closeRequested_; }

    void swapBuffers();
    // Framebuffer size (px), which the renderer and the UI work in; differs from the window
    // size on high-density displays.
    glm::ivec2 drawableSize() const;
    glm::ivec2 size() const;

    // Both return false, leaving the state as it was, where the video driver refuses.
    bool setFullscreen(bool fullscreen);
    bool toggleFullscreen() { return setFullscreen(!fullscreen()); }
    bool fullscreen() const;
    bool setVsync(bool vsync);
    bool vsync() const;

    SDL_Window* sdlWindow() const { return window_; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    EventHandler eventHandler_;
    bool closeRequested_ = false;
};

}  // namespace gw
