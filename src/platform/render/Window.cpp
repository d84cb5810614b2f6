// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/Window.h"

#include <algorithm>

namespace gw {

// Opens an SDL window with its OpenGL context, passes events on and releases both at the end.
// open() works in the order SDL needs: video, attributes, window, context, vsync. When a step
// fails it fills error and returns null, and the destructor of the half-built object releases
// whatever exists by then. A request to close is remembered in closeRequested_, which nothing here
// resets.
std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Made only once SDL video has started, because the destructor quits that subsystem and each
    // quit must pair with one successful start.
    std::unique_ptr<Window> window(new Window());
    // SDL keeps these attributes globally and reads them when it creates the window and context,
    // so leftovers from another window are reset first.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The renderer draws the scene into its own framebuffer; the window only gets the result
    // and the UI, which needs neither depth nor multisampling.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.hidden)
        flags |= SDL_WINDOW_HIDDEN;
    window->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(settings.width, 1), std::max(settings.height, 1), flags);
    if (window->window_ == nullptr) {
        // The message is copied before the return destroys the window, as the SDL calls made there
        // could change it.
        error = std::string("cannot create a window: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // Needs the context to be current. The result is ignored, so a driver that refuses the setting
    // still gives a window.
    window->setVsync(settings.vsync);
    return window;
}

Window::~Window() {
    // The context goes before the window it was made for.
    if (context_ != nullptr)
        SDL_GL_DeleteContext(context_);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // SDL sends SDL_QUIT when the last window closes, so with other windows open the close
        // event has to be matched by window ID.
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
             event.window.windowID == SDL_GetWindowID(window_))) {
            closeRequested_ = true;
        }
        if (eventHandler_)
            eventHandler_(event);
    }
    return !closeRequested_;
}

void Window::swapBuffers() {
    SDL_GL_SwapWindow(window_);
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::size() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

bool Window::setFullscreen(bool fullscreen) {
    return SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool Window::fullscreen() const {
    // The desktop flag includes the SDL_WINDOW_FULLSCREEN bit, so this is true for either kind of
    // fullscreen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Window::setVsync(bool vsync) {
    if (!vsync)
        return SDL_GL_SetSwapInterval(0) == 0;
    // Adaptive vsync where the driver has it, so a late frame tears instead of halving the rate.
    return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

bool Window::vsync() const {
    // Adaptive vsync reports -1, so the test is against 0 rather than for 1.
    return SDL_GL_GetSwapInterval() != 0;
}

}  // namespace gw
