// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Display.h"

#include "platform/core/World.h"

namespace gw {

void Display::setSize(glm::vec2 size) {
    if (size.x > 0.0f && size.y > 0.0f)
        size_ = size;
}

glm::vec2 Display::sizeOf(const World& world) {
    const Display* display = world.service<Display>();
    return display ? display->size() : defaultSize();
}

}  // namespace gw
