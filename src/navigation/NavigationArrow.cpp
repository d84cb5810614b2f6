// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/NavigationArrow.h"

#include <cmath>

#include "framework/registry/Registered.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/scene/Camera.h"

gw::WorldInstance<NavigationArrow> NavigationArrow::_instance;

void NavigationArrow::describe(gw::TypeBuilder<NavigationArrow>& t) {
    t.field("targetPos", &NavigationArrow::targetPos);
    t.operation("StartArrow", &NavigationArrow::StartArrow);
    t.operation("OffArrow", &NavigationArrow::OffArrow);
}

NavigationArrow* NavigationArrow::Instance() {
    gw::World* world = gw::World::current();
    if (!world)
        return nullptr;
    if (NavigationArrow* arrow = _instance.findIn(*world))
        return arrow;
    // The search sees switched-on objects only, and the arrow is off between tasks: the
    // registry still holds it.
    NavigationArrow* registeredArrow = Construction::registered<NavigationArrow>();
    _instance.set(*world, registeredArrow);
    return registeredArrow;
}

void NavigationArrow::StartArrow(gw::SceneObject* target) {
    targetPos = target;
    object().setActive(true);
}

void NavigationArrow::OffArrow() {
    targetPos.reset();
    object().setActive(false);
}

void NavigationArrow::onFrame() {
    const gw::SceneObject* target = targetPos.get();
    if (!target)
        return;
    const glm::vec3 toTarget = target->node().position() - node().position();
    // Straight above or below the target there is no bearing to show: keep the last one.
    float yaw = node().eulerAngles().y;
    if (std::abs(toTarget.x) > 1e-6f || std::abs(toTarget.z) > 1e-6f)
        yaw = glm::degrees(std::atan2(toTarget.x, toTarget.z));
    // Riding a camera, the arrow tilts towards it about the camera's own right axis: tilted
    // towards the target instead, a target behind the camera also pointed up the screen.
    const gw::Node* parent = node().parent();
    const bool ridesCamera = parent && parent->object().getComponent<gw::Camera>();
    const float viewYaw = ridesCamera ? parent->eulerAngles().y : yaw;
    node().setRotation(gw::eulerToQuat({PITCH, viewYaw, 0.0f}) *
                       gw::eulerToQuat({0.0f, yaw - viewYaw, 0.0f}));
}
