// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/VehiclePhysics.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace gw {

// Runs a raycast vehicle on the body of the object's Rigidbody and moves the wheel visuals to
// match. Setters only store state; each physics step finds the current body, builds the vehicle
// and its controller if that body is new, passes the stored state on and updates the controller.
// The late frame then reads wheel poses back into the visual nodes. The vehicle, controller and
// visuals belong to one body and are dropped together when it goes away or the component is
// disabled, while stored input and the handbrake flag survive.
void VehiclePhysics::describe(TypeBuilder<VehiclePhysics>& t) {
    t.field("wheels", &VehiclePhysics::wheels_);
    t.field("engineTorque", &VehiclePhysics::engineTorque_);
    t.field("topSpeed", &VehiclePhysics::topSpeed_);
    t.field("reverseTopSpeed", &VehiclePhysics::reverseTopSpeed_);
    t.field("brakeTorque", &VehiclePhysics::brakeTorque_);
    t.field("maxSteerAngle", &VehiclePhysics::maxSteerAngle_);
    t.field("gearShiftTime", &VehiclePhysics::gearShiftTime_);
    t.field("suspensionStiffness", &VehiclePhysics::suspensionStiffness_);
    t.field("suspensionDampingRatio", &VehiclePhysics::suspensionDampingRatio_);
    t.field("suspensionTravel", &VehiclePhysics::suspensionTravel_);
    t.field("suspensionForceLimit", &VehiclePhysics::suspensionForceLimit_);
    t.field("tyreGrip", &VehiclePhysics::tyreGrip_);
    t.field("rollInfluence", &VehiclePhysics::rollInfluence_);
    t.field("rollingResistance", &VehiclePhysics::rollingResistance_);
    t.field("dragArea", &VehiclePhysics::dragArea_);
    t.field("engineBraking", &VehiclePhysics::engineBraking_);
    t.field("excavator", &VehiclePhysics::excavator_);
    t.field("verticalAxis", &VehiclePhysics::verticalAxis_);
    t.field("horizontalAxis", &VehiclePhysics::horizontalAxis_);
    t.field("rotationModificator", &VehiclePhysics::rotationModificator_);
    t.operation("DownSpeedFromDig", &VehiclePhysics::DownSpeedFromDig);
    t.operation("PressHandbrake", &VehiclePhysics::PressHandbrake);
    t.operation("ReleaseHandbrake", &VehiclePhysics::ReleaseHandbrake);
}

namespace {
// One check shared by all vehicles. As a function-local static it is constructed on first use, so
// it can be set at any point of start-up.
std::function<bool(World&)>& controlCheck() {
    static std::function<bool(World&)> check;
    return check;
}
}  // namespace

// Existing vehicles follow the change too, since the default gate looks the check up on every
// call. An empty function brings back unconditional control.
void VehiclePhysics::setControlCheck(std::function<bool(World&)> check) {
    controlCheck() = std::move(check);
}

// Both lambdas call world() only when they run, not during construction. They capture this, so the
// component has to stay at its address.
VehiclePhysics::VehiclePhysics()
    : readAxis_([this](const std::string& axis) { return InputSystem::axis(world(), axis); }),
      acceptsControl_([this] { return !controlCheck() || controlCheck()(world()); }) {}

bool VehiclePhysics::acceptsControl() const {
    return acceptsControl_();
}

VehiclePhysics::~VehiclePhysics() = default;

// Kept until the next call, so the same input is applied again in every step in between.
void VehiclePhysics::setInput(const DriveInput& input) {
    input_ = input;
}

void VehiclePhysics::setAxisReader(DriveController::AxisReader read) {
    readAxis_ = std::move(read);
}

// Replaces the default gate entirely, including the shared check. It must hold a callable, because
// calling an empty std::function throws.
void VehiclePhysics::setControlGate(DriveController::ControlGate acceptsControl) {
    acceptsControl_ = std::move(acceptsControl);
}

void VehiclePhysics::setBoostControl(std::optional<float> pressed) {
    boostControl_ = pressed;
}

// Acts on the running controller only: a call before the first build is dropped, not remembered as
// the handbrake is.
void VehiclePhysics::DownSpeedFromDig() {
    if (controller_)
        controller_->DownSpeedFromDig();
}

void VehiclePhysics::PressHandbrake() {
    handbrakePressed_ = true;
}

void VehiclePhysics::ReleaseHandbrake() {
    handbrakePressed_ = false;
}

// Copies the scalar fields in their authored units. The wheel list stays empty for build() to
// fill, and groundLayers keeps its default of all layers.
VehicleSettings VehiclePhysics::settings() const {
    VehicleSettings s;
    s.engineTorque = engineTorque_;
    s.topSpeed = topSpeed_;
    s.reverseTopSpeed = reverseTopSpeed_;
    s.brakeTorque = brakeTorque_;
    s.maxSteerAngle = maxSteerAngle_;
    s.gearShiftTime = gearShiftTime_;
    s.suspensionStiffness = suspensionStiffness_;
    s.suspensionDampingRatio = suspensionDampingRatio_;
    s.suspensionTravel = suspensionTravel_;
    s.suspensionForceLimit = suspensionForceLimit_;
    s.tyreGrip = tyreGrip_;
    s.rollInfluence = rollInfluence_;
    s.rollingResistance = rollingResistance_;
    s.dragArea = dragArea_;
    s.engineBraking = engineBraking_;
    return s;
}

void VehiclePhysics::build(PhysicsWorld& physics, PhysicsBody& chassis) {
    dismantle();
    VehicleSettings s = settings();
    // Wheels are measured in the vehicle's own node frame: the body may still stand where the
    // vehicle was before a teleport (it takes up the node's pose on the next step).
    const glm::vec3 origin = node().position();
    // Undoes the rotation only, so distances between nodes keep their world length in metres.
    const glm::quat toChassis = glm::inverse(node().rotation());
    for (const VehicleWheel& wheel : wheels_) {
        const Node* at = node().find(wheel.node);
        if (!at) {
            logError("VehiclePhysics on \"", object().path(), "\": no wheel node \"", wheel.node,
                     "\" below it; that wheel is left out");
            continue;
        }
        // The node marks the wheel's centre with the spring stretched out; the spring's top
        // is that far above it.
        const glm::vec3 centre = toChassis * (at->position() - origin);
        // With a centre at height 0.5 and a rest length of 0.3 the spring's top is at 0.8, and the
        // unloaded wheel hangs back down to 0.5.
        s.wheels.push_back(
            WheelSettings{.position = centre + glm::vec3(0.0f, wheel.suspensionRestLength, 0.0f),
                          .radius = wheel.radius,
                          .suspensionRestLength = wheel.suspensionRestLength,
                          .steered = wheel.steered,
                          .driven = wheel.driven,
                          .handbrake = wheel.handbrake});
        if (wheel.visual.empty())
            continue;
        if (Node* shown = node().find(wheel.visual)) {
            // The index is that of the wheel just added, not its place in wheels_: if the first of
            // four is left out, the second authored wheel has index 0.
            visuals_.push_back(Visual{s.wheels.size() - 1, shown,
                                      toChassis * (shown->position() - at->position()),
                                      toChassis * shown->rotation()});
        } else {
            logError("VehiclePhysics on \"", object().path(), "\": no wheel visual \"",
                     wheel.visual, "\" below it");
        }
    }
    // The vehicle comes first because the controller is handed a reference to it.
    vehicle_ = std::make_unique<WheeledVehicle>(physics, chassis, s);
    // Through this component, so a reader or gate set later still takes effect.
    controller_ = std::make_unique<DriveController>(
        *vehicle_, [this](const std::string& axis) { return readAxis_(axis); },
        [this] { return acceptsControl_(); });
    builtFor_ = &chassis;
}

// The controller goes before the vehicle it was given. The visuals must go too, as their indices
// are only valid for that vehicle's wheels. Calling this with nothing built is harmless.
void VehiclePhysics::dismantle() {
    controller_.reset();
    vehicle_.reset();
    visuals_.clear();
    builtFor_ = nullptr;
}

// Null both without a Rigidbody and while the Rigidbody has no simulated body.
PhysicsBody* VehiclePhysics::chassis() const {
    const Rigidbody* body = object().getComponent<Rigidbody>();
    return body ? body->body() : nullptr;
}

void VehiclePhysics::onPhysicsStep() {
    PhysicsBody* body = chassis();
    PhysicsSystem* system = PhysicsSystem::of(world());
    if (!body || !system) {
        // Only a missing component is reported, and once; a Rigidbody that merely has no body yet
        // passes silently and is tried again next step.
        if (!object().getComponent<Rigidbody>() && !reportedMissingBody_) {
            logError("VehiclePhysics on \"", object().path(),
                     "\" needs a Rigidbody on the same object; it drives nothing");
            reportedMissingBody_ = true;
        }
        dismantle();
        return;
    }
    // Also true after dismantle(), which leaves builtFor_ null. Wheels and settings are copied
    // during the build, so later changes to those fields wait for the next one.
    if (body != builtFor_)
        build(system->physicsWorld(), *body);

    // Everything is passed again each step, so a freshly built controller starts with the full
    // state, including values set before it existed.
    controller_->setInput(input_);
    controller_->setTrackDrive(excavator_);
    controller_->setTrackDriveAxes(verticalAxis_, horizontalAxis_);
    controller_->setRotationModificator(rotationModificator_);
    controller_->setBoostControl(boostControl_);
    if (handbrakePressed_) {
        controller_->pressHandbrake();
    } else {
        controller_->releaseHandbrake();
    }
    controller_->update(world().time().fixedDeltaTime);
}

void VehiclePhysics::onLateFrame() {
    // A different body means the vehicle still refers to the old one, so no pose is read until the
    // next physics step has rebuilt or dismantled it.
    if (!vehicle_ || chassis() != builtFor_)
        return;
    const glm::quat facing = vehicle_->chassis().rotation();
    for (Visual& v : visuals_) {
        const WheelPose pose = vehicle_->wheelPose(v.wheel);
        // The offset turns with the chassis alone, so a visual placed off the wheel's centre does
        // not circle it as the wheel steers and rolls.
        const glm::vec3 position = pose.position + facing * v.offset;
        // The pose already contains the chassis rotation; with no steering or roll this product is
        // the authored orientation carried along by the chassis.
        const glm::quat rotation = pose.rotation * v.restRotation;
        if (position == v.shownPosition && rotation == v.shownRotation &&
            v.node->chainVersion() == v.shownVersion)
            continue;
        v.node->setPositionAndRotation(position, rotation);
        v.shownPosition = position;
        v.shownRotation = rotation;
        v.shownVersion = v.node->chainVersion();
    }
}

void VehiclePhysics::onDisable() {
    dismantle();
}

}  // namespace gw
