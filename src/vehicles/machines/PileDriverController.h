// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "framework/screens/GUIController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "vehicles/IGroundDeformer.h"
#include "vehicles/VehicleControl.h"

// The pile driver. Driving, its tracks scroll. Working, the stick "PileDriverMovingHorizontal"
// slews the tower, and three levers lower and raise the spinning drill, the casing tube that
// follows it and the hoist rope. While the drill is below the terrain mark the tower is locked
// and the drill button is unavailable; inside a dig zone the lowered drill deforms the ground.
class PileDriverController : public Construction::VehicleControl {
public:
    using Base = Construction::VehicleControl;
    static void describe(gw::TypeBuilder<PileDriverController>& t);

    static constexpr float kTerrainMark = 145.0f;  // drill local Y below which it is in the ground
    static constexpr float kShortestRope = 7.0f;   // m: the rope is not hauled in closer

    gw::Ref<gw::SceneObject> tower;
    gw::Ref<gw::SceneObject> drill;  // moves along and spins about its local Y
    gw::Ref<gw::SceneObject> tube;   // moves along its local Y
    gw::Ref<gw::MeshRenderer> leftTrack;
    gw::Ref<gw::MeshRenderer> rightTrack;
    gw::Ref<gw::SceneObject> hook;
    gw::Ref<gw::SceneObject> trossAnchor;
    gw::Ref<gw::SceneObject> tross;  // local Y scale is its length; first child: its lower end
    float speedTower = 0.0f;         // degrees/s at full stick
    float speedDrill = 0.0f;         // units/s of local Y
    float speedRotDrill = 0.0f;      // degrees/s
    float speedHook = 0.0f;          // rope scale per second
    float minDrillPosition = 0.0f;   // local Y
    float maxDrillPosition = 0.0f;   // local Y
    float maxTrosLength = 0.0f;      // m, signed hook distance
    float minTubePosition = 0.0f;    // local Y
    float maxTubePosition = 0.0f;    // local Y
    float speedMovTubing = 0.0f;     // units/s of local Y
    gw::Ref<gw::Scrollbar> drillControls;
    gw::Ref<gw::Scrollbar> tubeControls;
    gw::Ref<gw::Scrollbar> hookCraneControl;
    gw::Ref<gw::AudioSource> hydraulicSound;
    std::string keyInCorrectZone;  // the message that means the drill is inside a dig zone
    gw::Ref<gw::Button> DrillButton;

    gw::Ref<Construction::GUIController> guiController;
    gw::Ref<gw::Component> deformer;  // the first ground deformer among the descendants
    float drillTubeOffset = 0.0f;     // tube local Y minus drill local Y at the start
    bool inCorrectZone = false;
    bool drillUnderTerrain = false;
    bool currentDrillTerrainStatus = false;
    bool playHydraulicSound = false;
    bool currentHydraulicStatus = false;

    void CorrectZoneHandler(std::string message);

protected:
    void onStart() override;
    void onFrame() override;

private:
    void slewTower(float dt);
    void moveDrill(float dt);
    void moveTube(float dt);
    void moveHoist(float dt);
    // Raises the node at lever 1 up to `upper`, lowers it at lever 0 down to `lower`; the
    // bounds are tested before the step.
    void moveVertically(gw::SceneObject& part, const gw::Scrollbar* lever, float lower, float upper,
                        float speed, float dt, bool deforms);
    void showDrillButton();
    void setDigWindow(bool open);
};
