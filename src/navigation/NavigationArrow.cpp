// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/NavigationArrow.h"

#include <cmath>

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/scene/Camera.h"

gw::WorldInstance<NavigationArrow> NavigationArrow::_instance;

namespace {

bool workScreenUp() {
    return Construction::controlScreenShownIn(
        Construction::registered<Construction::GUIController>(),
        Construction::ScreenControl::DrivingMode::WORKMODE);
}

}  // namespace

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
    const gw::Camera* camera = parent ? parent->object().getComponent<gw::Camera>() : nullptr;
    if (camera)
        placeInView(*camera, workScreenUp());
    const float viewYaw = camera ? parent->eulerAngles().y : yaw;
    node().setRotation(gw::eulerToQuat({PITCH, viewYaw, 0.0f}) *
                       gw::eulerToQuat({0.0f, yaw - viewYaw, 0.0f}));
}

void NavigationArrow::placeInView(const gw::Camera& camera, bool working) {
    if (!restKnown_) {
        restPosition_ = node().localPosition();
        restScale_ = node().localScale();
        restKnown_ = true;
    }
    glm::vec3 position = restPosition_;
    glm::vec3 scale = restScale_;
    if (working) {
        const float halfHeight = restPosition_.z * std::tan(glm::radians(camera.fieldOfView) / 2);
        position.x = WORK_VIEW_PLACE.x * halfHeight;
        position.y = WORK_VIEW_PLACE.y * halfHeight;
        scale *= WORK_VIEW_SCALE;
    }
    node().setLocalPosition(position);
    node().setLocalScale(scale);
}
