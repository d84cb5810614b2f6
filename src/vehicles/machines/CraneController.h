// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "framework/screens/GUIController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/HingeJoint.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Stick.h"
#include "vehicles/VehicleControl.h"

// The mobile crane. Working, three levers lift the boom, slide its telescopic sections and pay
// the rope out or in, and the stick "CraneHorizontal" turns the tower; every limit is tested
// before the step. Driving, the wrecking-ball variant keeps its ball in the cradle.
class CraneController : public Construction::VehicleControl {
public:
    using Base = Construction::VehicleControl;
    static void describe(gw::TypeBuilder<CraneController>& t);

    static constexpr float kPayOutRate = 0.15f;   // m/s of joint anchor travel, rope out
    static constexpr float kHaulInRate = 0.1f;    // m/s, rope in
    static constexpr float kShortestRope = 0.5f;  // m: the rope is not hauled in closer
    // m a rope joint may open before it is closed. Closing the solver's every millimetre, step
    // after step, pumps the hook into a swing that grows until it flies over the boom.
    static constexpr float kRopeSlack = 0.02f;

    float trossDist = 0.0f;  // m from anchor to hook, negative with the hook above the anchor
    gw::Ref<gw::Stick> towerControl;           // the tower turns only while it is enabled
    gw::Ref<gw::Scrollbar> holeCraneControl;   // boom lift
    gw::Ref<gw::Scrollbar> smallCraneControl;  // telescope
    gw::Ref<gw::Scrollbar> hookCraneControl;   // rope
    gw::Ref<gw::SceneObject> holeCrane;        // the boom; its local Euler Z is the lift angle
    std::vector<gw::Ref<gw::SceneObject>> telescopicArms;  // slide along their local X
    gw::Ref<gw::SceneObject> hook;
    gw::Ref<gw::SceneObject> ballTransform;  // the wrecking ball's rest point
    gw::Ref<gw::SceneObject> trossAnchor;    // the rope's top end
    gw::Ref<gw::SceneObject> tower;
    float speedOfVehicle = 10.0f;            // degrees/s of tower turning at full stick
    float speedOfTelecsopic = 10.0f;         // m/s
    float speedOfLifting = 10.0f;            // degrees/s
    std::vector<float> maxTelescopicLength;  // m of local X, per section
    float minLiftingLength = 0.0f;           // degrees
    float maxLiftingLength = 70.0f;          // degrees
    float maxTrosLength = 15.0f;             // m
    gw::Ref<gw::AudioSource> hydraulicSound;
    std::vector<float> minTelescopicLength;  // m of local X per section at the start
    bool playHydraulicSound = false;
    bool currentHydraulicStatus = false;
    std::vector<gw::Ref<gw::SceneObject>> TrossBones;
    std::vector<gw::Ref<gw::HingeJoint>> TrossBoneJoints;
    gw::Ref<Construction::GUIController> guiControler;

protected:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

private:
    // The rope pays out along the X of what each joint hangs from: down the bone above, and
    // at the top along the anchor's, which the boom would tilt as it lifts. Turned back to
    // point straight up, the top joint pays out plumb under the tip at any lift.
    void keepRopeTopUpright();
    // A heavy load pulls the bones' joints apart; every bone is put back onto the point it
    // hangs from, top down, and loses the speed that pulled it away.
    void holdRopeTogether();
    void restBallWhileDriving();
    void lift(float dt);
    void telescope(float dt);
    void moveRope(float dt);
    void turnTower(float dt);
};
