// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/core/Mesh.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsEventListener.h"
#include "platform/physics/PhysicsWorld.h"

namespace gw::test {

inline constexpr float kStep = 0.02f;  // s, the game's fixed step

// Names a collider through its user key.
inline void* key(const char* name) {
    return const_cast<char*>(name);
}
inline std::string nameOf(const PhysicsCollider& c) {
    return c.userKey() ? static_cast<const char*>(c.userKey()) : "?";
}

// Writes every event as "kind first second", one string per event.
class EventLog : public PhysicsEventListener {
public:
    void onTriggerEnter(PhysicsCollider& trigger, PhysicsCollider& other) override {
        lines.push_back("enter " + nameOf(trigger) + " " + nameOf(other));
    }
    void onTriggerStay(PhysicsCollider& trigger, PhysicsCollider& other) override {
        lines.push_back("stay " + nameOf(trigger) + " " + nameOf(other));
    }
    void onTriggerExit(PhysicsCollider& trigger, PhysicsCollider& other) override {
        lines.push_back("exit " + nameOf(trigger) + " " + nameOf(other));
    }
    void onCollisionEnter(const PhysicsCollision& c) override {
        lines.push_back("hit " + nameOf(*c.collider) + " " + nameOf(*c.other));
        collisions.push_back(c);
    }
    void onCollisionExit(const PhysicsCollision& c) override {
        lines.push_back("part " + nameOf(*c.collider) + " " + nameOf(*c.other));
    }

    std::vector<std::string> lines;
    std::vector<PhysicsCollision> collisions;
};

// One step followed by its events.
inline void stepAndDispatch(PhysicsWorld& world, PhysicsEventListener& listener) {
    world.step(kStep);
    world.dispatchEvents(listener);
}

inline void run(PhysicsWorld& world, float seconds) {
    const int steps = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < steps; ++i)
        world.step(kStep);
}

// A flat square grid of (n + 1) x (n + 1) vertices in the xz plane, starting at the origin.
inline Mesh gridMesh(int n, float spacing) {
    Mesh mesh;
    for (int z = 0; z <= n; ++z) {
        for (int x = 0; x <= n; ++x) {
            mesh.vertices.emplace_back(static_cast<float>(x) * spacing, 0.0f,
                                       static_cast<float>(z) * spacing);
        }
    }
    const auto at = [n](int x, int z) { return static_cast<std::uint32_t>(z * (n + 1) + x); };
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            mesh.triangles.insert(mesh.triangles.end(), {at(x, z), at(x, z + 1), at(x + 1, z)});
            mesh.triangles.insert(mesh.triangles.end(),
                                  {at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
        }
    }
    return mesh;
}

}  // namespace gw::test
