// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/screens/GUIController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/Scrollbar.h"
#include "vehicles/VehicleControl.h"

// The standard excavator. Driving: its tracks scroll. Working: the body stands still, the
// stick "ExcavatorHorizontal" slews the tower and three levers work boom, stick and bucket,
// each about its local Z within its limits, with the hydraulic noise while anything moves.
class ExcavatorController : public Construction::VehicleControl {
public:
    using Base = Construction::VehicleControl;
    static void describe(gw::TypeBuilder<ExcavatorController>& t);

    gw::Ref<gw::SceneObject> holeArm;   // boom
    gw::Ref<gw::SceneObject> smallArm;  // stick
    gw::Ref<gw::SceneObject> scoop;     // bucket
    gw::Ref<gw::Scrollbar> holeArmControls;
    gw::Ref<gw::Scrollbar> smallArmControls;
    gw::Ref<gw::Scrollbar> scoopControls;
    gw::Ref<gw::SceneObject> tower;
    gw::Ref<gw::MeshRenderer> leftTrack;  // their materials' texture offsets scroll
    gw::Ref<gw::MeshRenderer> rightTrack;
    float speedOfExcavator = 10.0f;  // degrees/s of slewing at full stick
    float speedOfArm = 10.0f;        // degrees/s, boom and stick
    float speedOfScoop = 50.0f;      // degrees/s
    float holeArmMaxAngle = 30.0f;   // degrees of local Z, plus the start offset
    float holeArmMinAngle = -30.0f;
    float smallArmMaxAngle = 30.0f;
    float smallArmMinAngle = -30.0f;
    float scoopMaxAngle = 30.0f;
    float scoopMinAngle = -30.0f;
    gw::Ref<gw::AudioSource> hydraulicSound;
    // Each joint's world rotation Z (quaternion component, -1..1) on the first frame.
    float initialHoleArmAngle = 0.0f;
    float initialSmallArmAngle = 0.0f;
    float initialScoopAngle = 0.0f;
    bool playHydraulicSound = false;      // something moved this frame
    bool currentHydraulicStatus = false;  // the noise was last started (true) or stopped
    gw::Ref<Construction::GUIController> guiController;

    // One joint's step: turns it about local Z while its lever is pushed to an end and it is
    // short of the limit that way. Limits are degrees of local Z taken into -180..180.
    void ApllyRotationTransform(gw::SceneObject* joint, const gw::Scrollbar* lever, float minAngle,
                                float maxAngle, float speed);

protected:
    void onStart() override;
    void onFrame() override;

private:
    void animateTracks(float dt);
};
