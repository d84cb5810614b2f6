// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/cargo/HookController.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshRenderer.h"
#include "vehicles/cargo/CargoSettings.h"

// Hangs a copy of a cargo template on the hook. Grabb clones the template, makes the clone a
// moving body under the hook's node, lets pose turn and shift it according to the template's cargo
// kind, and ends with fixToHook, which joins it to the hook's rigid body. The joint comes last so
// that it is added to a copy already in its final pose. objectAttached is both the result and the
// guard: while it is set, further grabs do nothing.
void HookController::describe(gw::TypeBuilder<HookController>& t) {
    t.field("objectAttached", &HookController::objectAttached);
    t.field("hook", &HookController::hook);
    t.field("materialWhenGrabb", &HookController::materialWhenGrabb);
    t.operation("Grabb", &HookController::Grabb);
}

namespace {

using CargoType = CargoSettings::CargoType;

// How one cargo kind hangs: its look, its turn from the template's pose or its own Euler
// angles, and a move along its own axes after the turn.
struct CargoPose {
    bool grabbedLook;
    std::optional<glm::vec3> rotation;  // degrees; none: the template's world rotation
    glm::vec3 offset;                   // m
};

// The return after the switch catches a number outside the enum, which then hangs like a Panel:
// the template's rotation, no offset and its own material.
CargoPose poseOf(CargoType type) {
    switch (type) {
        case CargoType::Panel:
            return {false, std::nullopt, {0.0f, 0.0f, 0.0f}};
        case CargoType::Pile:
            return {true, glm::vec3(90.0f, 0.0f, 0.0f), {2.0f, 0.0f, -0.18f}};
        case CargoType::Floor:
            return {false, glm::vec3(270.0f, 90.0f, 0.0f), {1.7f, -2.0f, 0.0f}};
        case CargoType::PanelVertical:
            return {true, std::nullopt, {0.0f, 0.3f, -2.0f}};
        case CargoType::Tube:
            return {false, glm::vec3(270.0f, 0.0f, 0.0f), {0.0f, 0.0f, -0.5f}};
        case CargoType::TubeSmall:
            return {false, glm::vec3(270.0f, 0.0f, 0.0f), {0.0f, 0.0f, 0.0f}};
        case CargoType::Beam:
            return {false, glm::vec3(270.0f, 0.0f, 0.0f), {0.0f, 0.0f, -1.6f}};
        case CargoType::Road:
            return {false, glm::vec3(270.0f, 0.0f, 0.0f), {0.0f, 0.0f, -0.3f}};
        case CargoType::RoadPerpendicular:
            return {false, glm::vec3(270.0f, 90.0f, 0.0f), {0.0f, 0.0f, -0.3f}};
        case CargoType::BeamPerpendicular:
            return {false, glm::vec3(270.0f, 90.0f, 0.0f), {0.0f, 0.0f, -1.6f}};
    }
    return {false, std::nullopt, {0.0f, 0.0f, 0.0f}};
}

}  // namespace

void HookController::Grabb(gw::SceneObject* objectToGrabb) {
    if (!objectToGrabb) {
        gw::logInfo("No cargo to lift");
        return;
    }
    // Every touch of a cargo volume can lead here, so a second grab while a cargo hangs must end
    // before anything is cloned.
    if (objectAttached || !hook)
        return;
    gw::Node& hookNode = hook->node();
    gw::SceneObject& copy = world().instantiate(*objectToGrabb);
    // World position and identity rotation: with the hook at height 10 m the copy appears at 9.1
    // m. Kinds with their own angles are turned on from this pose.
    copy.node().setPositionAndRotation(hookNode.position() - glm::vec3(0.0f, kHangBelow, 0.0f),
                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    objectAttached = &copy;
    copy.setLayer(kCargoLayer);
    // A trigger reports contacts without blocking; the hanging cargo has to be solid.
    if (auto* collider = copy.getComponent<gw::Collider>())
        collider->setTrigger(false);
    gw::Rigidbody* body = copy.getComponent<gw::Rigidbody>();
    if (!body)
        body = &copy.addComponent<gw::Rigidbody>();
    // Set on a body taken over from the template too, which may have been kinematic or weightless
    // while lying in the scene.
    body->setUseGravity(true);
    body->setKinematic(false);
    copy.node().setParent(&hookNode, true);
    gw::logInfo(objectToGrabb->name());
    pose(copy, *objectToGrabb);
    fixToHook(copy);
}

// The kind is read from the template, and one without CargoSettings hangs as a Panel. The turn has
// to come before the move, because the offset runs along the copy's own axes: a Floor first turns
// by (270, 90, 0) degrees, then moves 1.7 m along its turned X and -2 m along its turned Y.
void HookController::pose(gw::SceneObject& copy, const gw::SceneObject& cargoTemplate) {
    const auto* settings = cargoTemplate.getComponent<CargoSettings>();
    const CargoPose pose = poseOf(settings ? settings->cargoType : CargoType::Panel);
    gw::Node& node = copy.node();
    if (pose.grabbedLook) {
        if (auto* renderer = copy.getComponent<gw::MeshRenderer>())
            renderer->material = materialWhenGrabb;
    }
    // Own angles are added to the rotation the copy has now; without them that rotation is
    // replaced by the template's.
    if (pose.rotation)
        node.rotate(*pose.rotation, gw::Space::Self);
    else
        node.setRotation(cargoTemplate.node().rotation());
    node.translate(pose.offset, gw::Space::Self);
}

void HookController::fixToHook(gw::SceneObject& copy) {
    // The follow-target lives with the cameras; it is reached through the class table.
    if (const gw::TypeInfo* follow = gw::ComponentRegistry::global().find("FollowTarget")) {
        // The component is created and called by name, so this code needs no camera header. If the
        // class is not registered, the step is skipped and the cargo still gets its joint.
        gw::Component& follower = copy.addComponent(follow->create());
        follower.call("SetTarget", gw::Ref<gw::SceneObject>(hook.get()));
    }
    auto& joint = copy.addComponent<gw::FixedJoint>();
    joint.setConnectedBody(hook->getComponent<gw::Rigidbody>());
}
