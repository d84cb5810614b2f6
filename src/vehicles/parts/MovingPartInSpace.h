// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "vehicles/parts/Condition.h"

namespace gw {
class World;
}

// A part that slides along one of its local axes at a fixed speed while its input axis is
// pushed past 0.7, kept between two positions, optionally only while a named condition holds.
struct MovingPartInSpace {
    enum class Axis : int { xAxis = 0, yAxis = 1, zAxis = 2 };

    Condition condition;  // an empty name: always enabled
    gw::Ref<gw::SceneObject> part;
    glm::vec3 minPos{0.0f};  // local position bound; only the moving axis is used
    glm::vec3 maxPos{0.0f};
    float speed = 0.0f;  // units/s, whatever the deflection
    Axis moveBy = Axis::xAxis;
    std::string InputAxesName;  // empty: the part is inactive
    float axisValue = 0.0f;     // -1..1, the latest frame's input

    static void describe(gw::TypeBuilder<MovingPartInSpace>& t);

    void UpdatePart(const gw::World& world);
};

std::span<const gw::EnumEntry> enumEntries(MovingPartInSpace::Axis);
