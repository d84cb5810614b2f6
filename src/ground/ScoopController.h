// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/screens/CarType.h"
#include "ground/Deformer.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/ParticleEffect.h"

// Watches an excavator bucket: in a dig zone and under ground an empty bucket digs a load,
// tipped far enough (or with its door open) it dumps it, into the truck bed when over one.
class ScoopController : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ScoopController>& t);

    gw::Ref<gw::SceneObject> scoop;            // the bucket
    gw::Ref<gw::SceneObject> excavator;        // the machine's root, with its Vehicle
    gw::Ref<gw::SceneObject> ground;           // the soil shown in the bucket, normally off
    gw::Ref<gw::ParticleEffect> groundEffect;  // played when soil is dumped
    gw::Ref<gw::SceneObject> scoopDoor;        // the bucket's door
    bool isScoopClose = true;                  // the door is closed
    gw::Ref<Deformer> deformer;                // on the bucket or its nearest ancestor
    float maxAngleToEmptyScoop = 0.0f;         // degrees; 20 more and the bucket dumps
    bool correctZone = false;                  // inside a dig zone
    bool underGround = false;                  // inside soil or terrain
    bool scoopOverTruck = false;               // over the bed of the fill task
    bool scoopOpen = false;                    // tipped far enough to dump
    gw::Ref<gw::SceneObject> scoopTransform;   // the bucket's node
    gw::Ref<gw::SceneObject> inScoop;          // what the bucket holds
    float angleFromNormal = 0.0f;              // degrees, signed towards the machine

    void OnOpenScoopDoorButton();
    float GetAngleFromNormal() const { return angleFromNormal; }
    // The machines whose bucket tips its load out with the door shut and loads a truck: the
    // standard and the quarry excavator.
    static bool isExcavator(CarType type);

protected:
    void onStart() override;
    void onFrame() override;

private:
    void measureAngle();
    void checkDig();
    void checkDump();
    bool mayDump() const;
};
