// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "framework/screens/CarType.h"
#include "framework/screens/GUIController.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Scrollbar.h"
#include "vehicles/VehicleControl.h"

// The quarry excavator: a telescopic stick that slides along its local Y and a bucket that
// turns about its local X, each eased by short value animations; the tower slews with
// "ExcavatorHorizontal". It drives only while the first control screen listed is up.
class ExcavatorQuarryController : public Construction::VehicleControl {
public:
    using Base = Construction::VehicleControl;
    static void describe(gw::TypeBuilder<ExcavatorQuarryController>& t);

    static constexpr float kEaseSeconds = 0.1f;  // s, each frame's value animation

    gw::Ref<gw::SceneObject> smallArm;  // the telescopic stick
    gw::Ref<gw::SceneObject> scoop;
    gw::Ref<gw::Scrollbar> smallArmControls;
    gw::Ref<gw::Scrollbar> scoopControls;
    gw::Ref<gw::SceneObject> tower;
    gw::Ref<Construction::GUIController> guiController;
    float speedOfExcavator = 10.0f;  // degrees/s of slewing
    float speedOfArm = 10.0f;        // units/s of the stick
    float speedOfScoop = 50.0f;      // degrees/s
    float smallArmMaxDist = 5.0f;    // bounds of the stick's local Y
    float smallArmMinDist = -5.0f;
    float scoopMaxAngle = 30.0f;  // bounds of curRotation.x, degrees
    float scoopMinAngle = -30.0f;
    gw::Ref<gw::AudioSource> hydraulicSound;
    bool playHydraulicSound = false;
    bool currentHydraulicStatus = false;
    CarType typeOfVehicle = CarType::ExcavatorQuarry;
    glm::vec3 curRotation{0.0f};  // the bucket's commanded local Euler angles, degrees

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void moveStick(float dt);
    void turnBucket(float dt);
};
