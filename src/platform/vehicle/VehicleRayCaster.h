// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include "platform/physics/LayerMask.h"

namespace gw {

class PhysicsBody;
class PhysicsWorld;

// Casts the wheels' suspension rays through the physics world: past the vehicle's own
// colliders and every trigger volume, onto the ground layers only.
class VehicleRayCaster : public btVehicleRaycaster {
public:
    VehicleRayCaster(const PhysicsWorld& world, const PhysicsBody& chassis, LayerMask ground);

    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;

private:
    const PhysicsWorld& world_;
    const PhysicsBody& chassis_;
    LayerMask ground_;
};

}  // namespace gw
