// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/VehicleRayCaster.h"

#include "platform/physics/BulletConversions.h"
#include "platform/physics/PhysicsWorld.h"

namespace gw {

VehicleRayCaster::VehicleRayCaster(const PhysicsWorld& world, const PhysicsBody& chassis,
                                   LayerMask ground)
    : world_(world), chassis_(chassis), ground_(ground) {}

void* VehicleRayCaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    const btVector3 along = to - from;
    const float length = along.length();
    const std::optional<RaycastHit> hit =
        world_.raycast(Ray{bullet::toGlm(from), bullet::toGlm(along), length},
                       RaycastFilter{.layers = ground_, .ignoredBody = &chassis_});
    if (!hit)
        return nullptr;
    result.m_hitPointInWorld = bullet::toBt(hit->point);
    result.m_hitNormalInWorld = bullet::toBt(hit->normal);
    result.m_distFraction = hit->distance / length;
    // Bullet only asks whether something was hit; the wheels always push on a fixed ground.
    return hit->collider;
}

}  // namespace gw
