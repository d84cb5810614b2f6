// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/parts/MovingPartInSpace.h"

#include "platform/core/MathCodecs.h"
#include "vehicles/MachineInput.h"
#include "vehicles/parts/VehicleController.h"

// Slides a part along one axis of its local position from a named input. UpdatePart goes through
// its gates in order: an input name, the optional entry in VehicleController::conditions, enough
// deflection, then a valid axis and part. Only after these does it compute the step, clamp it and
// write the position once.
std::span<const gw::EnumEntry> enumEntries(MovingPartInSpace::Axis) {
    static const gw::EnumEntry entries[] = {{"xAxis", 0}, {"yAxis", 1}, {"zAxis", 2}};
    return entries;
}

void MovingPartInSpace::describe(gw::TypeBuilder<MovingPartInSpace>& t) {
    t.field("condition", &MovingPartInSpace::condition);
    t.field("part", &MovingPartInSpace::part);
    t.field("minPos", &MovingPartInSpace::minPos);
    t.field("maxPos", &MovingPartInSpace::maxPos);
    t.field("speed", &MovingPartInSpace::speed);
    t.field("moveBy", &MovingPartInSpace::moveBy);
    t.field("InputAxesName", &MovingPartInSpace::InputAxesName);
    t.field("axisValue", &MovingPartInSpace::axisValue);
}

void MovingPartInSpace::UpdatePart(const gw::World& world) {
    if (InputAxesName.empty())
        return;
    if (!condition.condition.empty()) {
        const auto& conditions = VehicleController::conditions;
        const auto it = conditions.find(condition.condition);
        // A name absent from the map counts as not met, even if the required state is false.
        // axisValue then keeps its earlier reading.
        if (it == conditions.end() || it->second != condition.state)
            return;
    }
    axisValue = inputAxis(world, InputAxesName);
    if (!(axisValue > 0.7f || axisValue < -0.7f))
        return;
    const int axis = static_cast<int>(moveBy);
    gw::SceneObject* target = part.get();
    if (axis < 0 || axis > 2 || !target)
        return;
    gw::Node& node = target->node();
    const float step = speed * world.time().deltaTime;
    glm::vec3 position = node.localPosition();
    position[axis] += axisValue < 0.0f ? -step : step;
    // Clamping before the write keeps the part from showing outside its range: 1.95 plus a step of
    // 0.1 with a maximum of 2 ends at 2. The maximum is applied last, so it wins if the bounds are
    // swapped.
    if (position[axis] < minPos[axis])
        position[axis] = minPos[axis];
    if (position[axis] > maxPos[axis])
        position[axis] = maxPos[axis];
    node.setLocalPosition(position);
}
