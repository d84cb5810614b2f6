// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/screens/GUIController.h"
#include "platform/audio/AudioSource.h"
#include "vehicles/VehicleControl.h"
#include "vehicles/machines/ArmInput.h"

// The tower crane: the stick "CraneTowerHorizontal" turns the tower, one lever runs the trolley
// along the jib, another (in the physics step) scales the rope longer or shorter; the visible
// hook follows the rope's end.
class CraneTowerController : public Construction::VehicleControl {
public:
    using Base = Construction::VehicleControl;
    static void describe(gw::TypeBuilder<CraneTowerController>& t);

    gw::Ref<gw::SceneObject> tower;
    gw::Ref<gw::SceneObject> hookModel;    // the visible hook
    gw::Ref<gw::SceneObject> tross;        // the rope, scaled along its local Y
    gw::Ref<gw::SceneObject> trossAnchor;  // the rope's top end
    ArmInput hookBase;                     // the trolley: slides between minLength and maxLength
    ArmInput hook;                         // the rope: its arm is the rope's lower end
    float speedTower = 0.0f;               // degrees/s at full stick
    gw::Ref<gw::AudioSource> hydraulicSound;
    bool playHydraulicSound = false;
    bool currentHydraulicStatus = false;
    gw::Ref<Construction::GUIController> guiControler;

protected:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

private:
    bool controlsThisCrane() const;
    void moveTrolley(float dt);
};
