// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace gw {

// What the event system tells a widget about one pointer (a finger or the mouse).
struct PointerEvent {
    std::int64_t pointerId = 0;
    glm::vec2 position{0.0f};    // window pixels
    glm::vec2 delta{0.0f};       // window pixels moved since the frame before
    glm::vec2 screenSize{0.0f};  // window pixels the UI was laid out for
    bool over = false;           // the pointer is over the widget that gets the event
};

}  // namespace gw
