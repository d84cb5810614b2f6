// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "framework/screens/GUIController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/LayerMask.h"
#include "vehicles/VehicleControl.h"
#include "vehicles/machines/ArmInput.h"

namespace gw {
class Rigidbody;
}

// The concrete pump. In its physics step the stick "ConcretePumpHorizontal" slews the tower,
// each boom segment turns by its own lever within its bounds, and the end hose swings down or
// back to rest; with the hose down and the spray on, the surface right below the hose end is
// told "Pour" and "CheckCollider" every step.
class PumpController : public Construction::VehicleControl {
public:
    using Base = Construction::VehicleControl;
    static void describe(gw::TypeBuilder<PumpController>& t);

    static constexpr float kPourReach = 50.0f;  // m below the hose end

    gw::Ref<gw::SceneObject> tower;
    gw::Ref<gw::SceneObject> concreteSpray;  // the spray effect
    gw::Ref<gw::SceneObject> concreteHose;
    gw::Ref<gw::SceneObject> hoseEnd;                      // where the pouring ray starts
    float speedTower = 0.0f;                               // degrees/s at full stick
    float speedHose = 0.0f;                                // 1/s, slerp fraction per second
    std::vector<ArmInput> armsInputs;                      // processed in this order
    gw::LayerMask objectOnConcreteLayer = gw::kAllLayers;  // what the pouring ray hits
    gw::Ref<gw::AudioSource> hydraulicSound;

    glm::quat defaultHoseRotation{1.0f, 0.0f, 0.0f, 0.0f};  // local, the hose at rest
    bool hoseLiftDown = false;
    bool concreteHoseStatus = false;
    bool concreteStatus = false;
    bool concreteClicked = false;  // the spray is on
    bool playHydraulicSound = false;
    bool currentHydraulicStatus = false;
    gw::Ref<Construction::GUIController> guiControler;

    // The pump the player drives now, if the current vehicle is a concrete pump.
    static PumpController* ofCurrentCar();

    void OnHoseButtonClicked();
    void OnConcreteButtonClicked();
    // A segment that touched something: the lever pushing it that way is blocked until the
    // contact ends.
    void OnCollisionDetected(gw::SceneObject* obj);
    void OnCollisionFinished(gw::SceneObject* obj);

protected:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

private:
    // Work mode may come while the truck still rolls: it brakes until parked, so it stops
    // where the player meant to set up.
    void brakeUntilParked(const gw::Rigidbody* body, bool working);
    ArmInput* armOf(const gw::SceneObject* obj);
    void slewTower(float dt);
    void moveBoom(float dt);
    void moveHose(float dt);
    void HydraulicSound(bool on);

    bool braking_ = false;  // the handbrake is held by brakeUntilParked
};
