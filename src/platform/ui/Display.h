// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/vec2.hpp>

namespace gw {

class World;

// The size of the window's drawing area in pixels, which the UI is laid out for. A world
// service: the window updates it when it changes size, tests set it. A world without one lays
// its UI out at the default size.
class Display {
public:
    static glm::vec2 defaultSize() { return {1280.0f, 720.0f}; }

    explicit Display(glm::vec2 size = defaultSize()) { setSize(size); }

    glm::vec2 size() const { return size_; }
    // A minimised window reports 0 x 0; the last usable size is kept so layouts never divide by
    // zero.
    void setSize(glm::vec2 size);

    // The size of the world's display, or the default size when it has none.
    static glm::vec2 sizeOf(const World& world);

private:
    glm::vec2 size_ = defaultSize();
};

}  // namespace gw
