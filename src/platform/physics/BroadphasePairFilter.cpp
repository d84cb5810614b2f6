// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/BroadphasePairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/BulletObjectTag.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsCollider.h"

namespace gw {
namespace {

// Tells Bullet which pairs of collision objects deserve a closer test. roleOf() follows a proxy to
// its object, reads the tag to learn what the user pointer points at, and reduces it to a body, a
// trigger flag and a motion; the filter then decides from the two roles alone.
enum class Motion { Static, Kinematic, Dynamic };

struct Role {
    const PhysicsBody* body = nullptr;
    bool trigger = false;
    Motion motion = Motion::Static;
};

Role roleOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    Role role;
    switch (static_cast<BulletObjectTag>(object->getUserIndex())) {
        case BulletObjectTag::Body:
            role.body = static_cast<const PhysicsBody*>(object->getUserPointer());
            break;
        case BulletObjectTag::Collider: {
            const auto* collider = static_cast<const PhysicsCollider*>(object->getUserPointer());
            role.body = collider->body();
            role.trigger = collider->isTrigger();
            break;
        }
    }
    // A collider without a body keeps the default, Static.
    if (role.body)
        role.motion = role.body->isKinematic() ? Motion::Kinematic : Motion::Dynamic;
    return role;
}

}  // namespace

bool BroadphasePairFilter::needBroadphaseCollision(btBroadphaseProxy* first,
                                                   btBroadphaseProxy* second) const {
    const Role a = roleOf(first);
    const Role b = roleOf(second);
    // This keeps a trigger volume from meeting the solid shape of the body that carries it.
    if (a.body && a.body == b.body)
        return false;
    // Tested before the solid rule because a kinematic body is enough here: it pairs with a static
    // trigger but not with a static wall.
    if (a.trigger || b.trigger)
        return a.motion != Motion::Static || b.motion != Motion::Static;
    return a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
}

}  // namespace gw
