// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/ColliderId.h"
#include "platform/physics/PhysicsCollision.h"

namespace gw {

using ColliderPair = std::pair<ColliderId, ColliderId>;

// Which colliders touch after a step.
struct TouchingPairs {
    std::set<ColliderPair> triggers;  // (trigger, other); both orders when both are triggers
    std::map<ColliderPair, std::vector<ContactPoint>> collisions;  // (lower id, higher id);
                                                                   // normals towards the first
};

// Turns the pairs touching after each step into enter, stay and exit events by comparing them
// with the pairs of the step before.
class ContactTracker {
public:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

    struct Event {
        Kind kind = Kind::TriggerEnter;
        ColliderId first = 0;                // the trigger, or the lower id of a solid pair
        ColliderId second = 0;               // the other collider
        std::vector<ContactPoint> contacts;  // collision enters only
    };

    // The events of this step, in the fixed order (kind, then first, then second).
    std::vector<Event> update(TouchingPairs current);

    // Forgets every pair with this collider, so no exit will be raised for it.
    void forget(ColliderId id);

private:
    std::set<ColliderPair> triggers_;
    std::set<ColliderPair> collisions_;
};

}  // namespace gw
