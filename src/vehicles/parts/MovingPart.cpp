// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/parts/MovingPart.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "vehicles/MachineInput.h"
#include "vehicles/parts/Angles.h"
#include "vehicles/parts/VehicleController.h"

// Turns a part about one local axis from a named input, with optional end stops. UpdatePart reads
// the input, drops small deflections and checks whether the part is near the limit it is pushed
// towards. It then either snaps onto that limit, noting the end reached in the shared
// VehicleController::movingPartStates, or rotates by a step scaled with time.
std::span<const gw::EnumEntry> enumEntries(MovingPart::axisOfRotation) {
    static const gw::EnumEntry entries[] = {{"axis_x", 0}, {"axis_y", 1}, {"axis_z", 2}};
    return entries;
}

void MovingPart::describe(gw::TypeBuilder<MovingPart>& t) {
    t.field("part", &MovingPart::part);
    t.field("speedAngle", &MovingPart::speedAngle);
    t.field("current_axis", &MovingPart::current_axis);
    t.field("isLimited", &MovingPart::isLimited);
    t.field("minAngle", &MovingPart::minAngle);
    t.field("maxAngle", &MovingPart::maxAngle);
    t.field("limitCondition", &MovingPart::limitCondition);
    t.field("InputAxesName", &MovingPart::InputAxesName);
    t.field("PartName", &MovingPart::PartName);
    t.field("axisValue", &MovingPart::axisValue);
}

void MovingPart::UpdatePart(const gw::World& world) {
    if (InputAxesName.empty())
        return;
    axisValue = inputAxis(world, InputAxesName);
    // A deflection of exactly 0.5 passes. Smaller ones stop here but remain readable in axisValue.
    if (axisValue == 0.0f || (axisValue > -0.5f && axisValue < 0.5f))
        return;
    const int axis = static_cast<int>(current_axis);
    gw::SceneObject* target = part.get();
    if (axis < 0 || axis > 2 || !target)
        return;
    gw::Node& node = target->node();
    glm::vec3 euler = node.localEulerAngles();

    // A Z part standing at exactly 0 about Z keeps its limits on Y for that frame.
    int tested = axis;
    if (axis == 2) {
        gw::logInfo("AT START [", target->name(), "] xyz: ", euler);
        if (euler.z == 0.0f)
            tested = 1;
    }
    const float current = euler[tested];

    // A limit stops motion towards it only; snapping onto it records which end was reached.
    const auto snap = [&](float limit, bool reachedMax) {
        // A part already on its limit is not written again and records nothing, so one that starts
        // there has no entry from this call.
        if (current == limit)
            return;
        euler[tested] = limit;
        node.setLocalEulerAngles(euler);
        if (!PartName.empty())
            VehicleController::movingPartStates[PartName] = reachedMax;
    };
    const auto within = [&](float limit) {
        // Goes the short way round, so a reading of 352 and a limit of -10 are -2 apart, inside a
        // limitCondition of 3. A limitCondition of 0 never matches.
        const float d = deltaAngle(current, limit);
        return -limitCondition < d && d < limitCondition;
    };
    // Returning without a rotation is what holds the part at its end. Keep a frame's step below
    // twice limitCondition, or it can jump across the snapping band.
    if (axisValue > 0.0f && isLimited && within(maxAngle)) {
        snap(maxAngle, true);
        return;
    }
    if (axisValue < 0.0f && isLimited && within(minAngle)) {
        snap(minAngle, false);
        return;
    }

    if (axis == 2)
        gw::logInfo("ROTATE: ", current);
    glm::vec3 turn(0.0f);
    // Uses the configured axis even when the limits were tested on Y. At 30 degrees/s, half
    // deflection and 0.02 s the turn is 0.3 degrees.
    turn[axis] = speedAngle * axisValue * world.time().deltaTime;
    node.rotate(turn, gw::Space::Self);
}
