// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/scene/RenderFrame.h"

namespace gw {

// A straight line between two points, such as a crane's rope.
class LineRenderer : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<LineRenderer>& t);

    glm::vec3 start{0.0f};            // m
    glm::vec3 end{0.0f, 0.0f, 1.0f};  // m
    bool useWorldSpace = true;        // false: the points move with the object's node
    Color color{0.1f, 0.1f, 0.1f, 1.0f};
    float width = 0.05f;  // m

    // index 0 is the start, 1 the end; other indices are ignored.
    void setPosition(int index, const glm::vec3& position);
    glm::vec3 position(int index) const { return index == 0 ? start : end; }

    // This frame's line, in world space.
    LineItem item() const;
};

}  // namespace gw
