// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/CameraOrbit.h"

#include <algorithm>
#include <cmath>

#include "framework/registry/MainController.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/World.h"
#include "platform/input/InputAxes.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/PlayerController.h"

namespace {

// The drag factor is per frame, whatever the frame time.
constexpr float dragStep = 0.02f;
// Compared with each touch axis separately; both must be within it for the frame to count as idle.
constexpr float idleAxis = 0.1f;
constexpr float savedViewDelay = 1.0f;   // s after Init
constexpr float returnArmDelay = 5.0f;   // s of idle touch axes
constexpr float pinchFactor = 0.5f;      // m per pixel of span change
constexpr float wheelZoomStep = 2.0f;    // m per mouse-wheel notch
constexpr float groundClearance = 0.5f;  // m the camera keeps from the ground it would pass

// Bad limits (min above max) give min rather than undefined behaviour.
float clampTo(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

bool isDown(const gw::Touch& touch) {
    return touch.phase != gw::TouchPhase::Ended && touch.phase != gw::TouchPhase::Canceled;
}

}  // namespace

void CameraOrbit::describe(gw::TypeBuilder<CameraOrbit>& t) {
    t.field("target", &CameraOrbit::target);
    t.field("distance", &CameraOrbit::distance);
    t.field("xSpeed", &CameraOrbit::xSpeed);
    t.field("ySpeed", &CameraOrbit::ySpeed);
    t.field("yMinLimit", &CameraOrbit::yMinLimit);
    t.field("yMaxLimit", &CameraOrbit::yMaxLimit);
    t.field("x", &CameraOrbit::x);
    t.field("y", &CameraOrbit::y);
    t.field("transform", &CameraOrbit::transform);
    t.field("heightKoef", &CameraOrbit::heightKoef);
    t.field("playerTransform", &CameraOrbit::playerTransform);
    t.field("angles", &CameraOrbit::angles);
    t.field("startPosition", &CameraOrbit::startPosition);
    t.field("minDist", &CameraOrbit::minDist);
    t.field("maxDist", &CameraOrbit::maxDist);
    t.field("rotation", &CameraOrbit::rotation);
    t.field("position", &CameraOrbit::position);
    t.field("isFirstTap", &CameraOrbit::isFirstTap);
    t.field("xAxis", &CameraOrbit::xAxis);
    t.field("yAxis", &CameraOrbit::yAxis);
    t.field("touchZeroPrevPos", &CameraOrbit::touchZeroPrevPos);
    t.field("touchOnePrevPos", &CameraOrbit::touchOnePrevPos);
    t.field("prevTouchDeltaMag", &CameraOrbit::prevTouchDeltaMag);
    t.field("touchDeltaMag", &CameraOrbit::touchDeltaMag);
    t.field("deltaMagnitudeDiff", &CameraOrbit::deltaMagnitudeDiff);
    t.field("isCanSetPosition", &CameraOrbit::isCanSetPosition);
    t.field("isSetPositionNow", &CameraOrbit::isSetPositionNow);
    t.field("k", &CameraOrbit::k);
    t.operation("Init", &CameraOrbit::Init);
    // Init and onLateFrame schedule this operation and the next by these names, so a rename must
    // be made in both places.
    t.operation("SaveStartPosition", &CameraOrbit::SaveStartPosition);
    t.operation("StartSetPosition", &CameraOrbit::StartSetPosition);
    t.operation("SetPosition", &CameraOrbit::SetPosition);
}

void CameraOrbit::Init() {
    transform = &object();
    Construction::MainController* registry = Construction::MainController::instance();
    auto* player = registry ? registry->GetController<Construction::PlayerController>() : nullptr;
    Construction::Vehicle* car = player ? player->currentCar.get() : nullptr;
    // Without a vehicle only `transform` has been set; the angles and the saved view keep their
    // earlier values.
    if (!car) {
        gw::logError("CameraOrbit on ", object().path(),
                     ": no current vehicle to start from (PlayerController.currentCar)");
        return;
    }
    gw::SceneObject& vehicle = car->object();
    playerTransform = &vehicle;
    angles = vehicle.node().eulerAngles();
    x = angles.y;
    // With the default heightKoef of 2 this adds 16 degrees: a vehicle pitched at 5 starts the
    // view at 21.
    y = angles.x + 8.0f * heightKoef;
    // A camera with a body of its own must not be spun by knocks while it orbits.
    if (auto* body = object().getComponent<gw::Rigidbody>())
        body->setFreezeRotation(glm::bvec3(true));

    // One saved-view object per camera, carried along to whichever vehicle is current.
    if (gw::SceneObject* saved = startPosition.get()) {
        saved->node().setParent(&vehicle.node());
    } else {
        // As a child of the vehicle, the saved view moves and turns with it.
        startPosition = &world().createObject("CamStartPosition", &vehicle.node());
    }
    // The delay gives onLateFrame time to place the camera, so the orbit view is saved and not the
    // one Init found.
    invoke("SaveStartPosition", savedViewDelay);
}

void CameraOrbit::SaveStartPosition() {
    if (gw::SceneObject* saved = startPosition.get())
        saved->node().setPositionAndRotation(node().position(), node().rotation());
}

void CameraOrbit::StartSetPosition() {
    isSetPositionNow = true;
}

// Turns the camera part of the way back to the saved rotation on each call. It leaves the position
// alone: onLateFrame derives that from the angles stored here.
void CameraOrbit::SetPosition() {
    gw::SceneObject* saved = startPosition.get();
    if (!isSetPositionNow || !saved)
        return;
    // The fraction is of the turn still left, so the motion slows towards the end: 0.02 s at k = 1
    // covers 2% of it.
    const glm::quat turned =
        gw::slerp(node().rotation(), saved->node().rotation(), world().time().deltaTime * k);
    node().setRotation(turned);
    // onLateFrame rebuilds the rotation from x and y, so without reading them back this turn would
    // be lost in the same or next frame.
    const glm::vec3 euler = gw::quatToEuler(turned);
    x = euler.y;
    // Euler angles read back in [0, 360); the pitch limits are about level, so -3 must stay -3.
    y = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
}

// The distance is stored as given and limited in the next onLateFrame: with the default limits, 5
// becomes 10.
void CameraOrbit::setOrbit(gw::SceneObject& orbitTarget, float orbitDistance) {
    target = &orbitTarget;
    distance = orbitDistance;
}

// Takes off or adds one full turn at most before limiting: 400 becomes 40, then is held between
// min and max.
float CameraOrbit::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f)
        angle += 360.0f;
    if (angle > 360.0f)
        angle -= 360.0f;
    return clampTo(angle, min, max);
}

// Expects two fingers to be down; onLateFrame calls it only for a touch count of two.
void CameraOrbit::pinch(const gw::PointerState& pointer) {
    const gw::Touch* fingers[2] = {nullptr, nullptr};
    int found = 0;
    for (const gw::Touch& touch : pointer.touches()) {
        if (isDown(touch) && found < 2)
            fingers[found++] = &touch;
    }
    touchZero = *fingers[0];
    touchOne = *fingers[1];
    // The earlier positions come from this frame's deltas, so nothing needs to be remembered
    // between frames.
    touchZeroPrevPos = touchZero.position - touchZero.delta;
    touchOnePrevPos = touchOne.position - touchOne.delta;
    prevTouchDeltaMag = glm::distance(touchZeroPrevPos, touchOnePrevPos);
    touchDeltaMag = glm::distance(touchZero.position, touchOne.position);
    // Positive when the fingers close: a span going from 200 to 180 px gives 20, which moves the
    // camera 10 m out.
    deltaMagnitudeDiff = prevTouchDeltaMag - touchDeltaMag;
    distance += deltaMagnitudeDiff * pinchFactor;
}

// Works in a fixed order: input changes the angles and distance, the distance is limited, the idle
// state is updated, and only then is the camera placed from the results.
void CameraOrbit::onLateFrame() {
    gw::SceneObject* centre = target.get();
    if (!centre)
        return;
    const gw::PointerState* pointer = world().service<gw::PointerState>();
    const gw::InputAxes* axes = world().service<gw::InputAxes>();
    const float horizontal = axes ? axes->axis("HorizontalTouch") : 0.0f;
    const float vertical = axes ? axes->axis("VerticalTouch") : 0.0f;

    if (pointer && pointer->held()) {
        const int touches = pointer->touchCount();
        // The axis values of this frame are dropped. Idle frames set the flag again further down,
        // so a drag takes effect from its second frame.
        if (isFirstTap) {
            isFirstTap = false;
        } else if (touches < 2) {
            xAxis = std::clamp(horizontal, -1.0f, 1.0f);
            yAxis = std::clamp(vertical, -1.0f, 1.0f);
            // At full axis the default speeds give 5 degrees of yaw and 2.4 of pitch per frame.
            x += xAxis * xSpeed * dragStep;
            y -= yAxis * ySpeed * dragStep;
            y = ClampAngle(y, yMinLimit, yMaxLimit);
        } else if (touches == 2) {
            pinch(*pointer);
        }
    }

    // Beside the pinch, a mouse has its wheel: a notch away from the user moves in.
    if (pointer && pointer->wheelDelta() != 0.0f)
        distance -= pointer->wheelDelta() * wheelZoomStep;
    // One limit after all the changes covers the pinch, the wheel and a distance set from outside.
    distance = clampTo(distance, minDist, maxDist);

    if (std::abs(horizontal) <= idleAxis && std::abs(vertical) <= idleAxis) {
        isFirstTap = true;
        // Lets a spell of idle frames schedule the call once; otherwise every idle frame would add
        // another.
        if (isCanSetPosition) {
            isCanSetPosition = false;
            invoke("StartSetPosition", returnArmDelay);
        }
    } else {
        isCanSetPosition = true;
        // Axis movement stops the turn back to the saved view, so it does not work against the
        // drag.
        isSetPositionNow = false;
    }

    rotation = gw::eulerToQuat({y, x, 0.0f});
    const glm::vec3 orbitCentre = centre->node().position() + gw::axes::up * heightKoef;
    // The offset points backwards along the view: with both angles 0, distance 10 and heightKoef
    // 2, the camera is 10 m behind the target and 2 m above it.
    position =
        clearOfGround(orbitCentre, rotation * glm::vec3(0.0f, 0.0f, -distance) + orbitCentre);
    node().setRotation(rotation);
    node().setPosition(position);
}

glm::vec3 CameraOrbit::clearOfGround(const glm::vec3& orbitCentre, const glm::vec3& wanted) {
    const gw::LayerMask ground = gw::Layers::mask({"Ground"});
    const glm::vec3 offset = wanted - orbitCentre;
    const float length = glm::length(offset);
    // With no such layer there is nothing to test, and a near-zero length would give no usable
    // direction.
    if (ground == 0 || length < 1e-4f)
        return wanted;
    const glm::vec3 direction = offset / length;
    // The ray reaches past the wanted place by the clearance, to find ground just behind it: for a
    // length of 10, a hit at 10.2 puts the camera at 9.7.
    const auto hit = gw::PhysicsSystem::raycast(world(), orbitCentre, direction,
                                                length + groundClearance, ground);
    if (!hit)
        return wanted;
    // A hit nearer than the clearance, say at 0.3, gives the centre itself and not a point on its
    // far side.
    return orbitCentre + direction * std::max(0.0f, hit->distance - groundClearance);
}
