// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/PhysicsComponents.h"

#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace gw {

// Pairs each component type with a string equal to its class name in the global ComponentRegistry;
// the entries are made when this function is called, not during static initialisation, so it has
// to run before anything looks these types up in the registry by name.
void registerPhysicsComponents() {
    ComponentRegistry& r = ComponentRegistry::global();
    r.add<Rigidbody>("Rigidbody");
    r.add<Collider>("Collider");
    r.add<BoxCollider>("BoxCollider");
    r.add<SphereCollider>("SphereCollider");
    r.add<CapsuleCollider>("CapsuleCollider");
    r.add<MeshCollider>("MeshCollider");
    r.add<TerrainCollider>("TerrainCollider");
    r.add<Joint>("Joint");
    r.add<FixedJoint>("FixedJoint");
    r.add<HingeJoint>("HingeJoint");
}

}  // namespace gw
