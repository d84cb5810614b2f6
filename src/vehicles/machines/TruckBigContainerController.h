// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/ui/Scrollbar.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleControl.h"

// The tipping body of the big dump trucks (TruckBig and Belaz): one lever tips the body and its
// tailgate about their local X, eased by short value animations; tipped far enough, the body
// dumps its load once. While the game is paused the truck's body is held kinematic.
class TruckBigContainerController : public Construction::VehicleControl {
public:
    using Base = Construction::VehicleControl;
    static void describe(gw::TypeBuilder<TruckBigContainerController>& t);

    static constexpr float kEaseSeconds = 0.1f;         // s, each frame's value animation
    static constexpr float kTruckBigDumpAngle = 70.0f;  // degrees: below it the body dumps
    static constexpr float kBelazDumpAngle = 325.0f;
    static constexpr float kLoadVanishSeconds = 1.2f;  // s from the dump to the load's hiding

    gw::Ref<gw::Scrollbar> ContainerControls;
    gw::Ref<gw::SceneObject> Container_t;       // the body
    gw::Ref<gw::SceneObject> Container_door_t;  // the tailgate; a Belaz may have none
    float speedRotation = 10.0f;                // degrees/s, body and tailgate
    float speedRotationDoor = 7.0f;             // degrees/s; not read: the tailgate keeps pace
    float minAngle = 45.0f;                     // bounds of the body's local X, degrees
    float maxAngle = 90.0f;
    gw::Ref<gw::SceneObject> AnchorOnContainer;  // ends of the tipping cylinder
    gw::Ref<gw::SceneObject> AnchorOnCar;
    gw::Ref<gw::LineRenderer> line;     // the tipping cylinder
    gw::Ref<gw::SceneObject> Contains;  // the load; its children are the load variants
    glm::vec3 curRotation{0.0f};        // commanded local Euler angles, degrees
    glm::vec3 curRotationDoor{0.0f};
    float rotateModificator = 0.0f;              // the lever's latest direction: -1, 0 or +1
    gw::Ref<gw::ParticleEffect> groundParticle;  // the dumping effect
    bool isConteinerFull = false;
    bool isUnderPlaceToDrop =
        false;  // set by the drop spot's trigger while a tagged collider is in it
    gw::Ref<gw::Rigidbody> carRigidbody;
    gw::Ref<Construction::Vehicle> vehicle;

    void EmptyContainer();
    void DeactiveGround();

protected:
    void onStart() override;
    void onFrame() override;

private:
    float leverDirection(bool tipsUpwards) const;
    void holdWhilePaused();
};
