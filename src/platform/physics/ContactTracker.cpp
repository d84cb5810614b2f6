// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/ContactTracker.h"

namespace gw {

// Turns successive sets of touching pairs into events by comparing each new set with the one kept
// from the previous update. Trigger events come first, as enters, stays and exits; collisions
// follow with enters and exits only. The new set then replaces the old, so a second call with the
// same pairs reports no further enters.
std::vector<ContactTracker::Event> ContactTracker::update(TouchingPairs current) {
    std::vector<Event> events;
    auto emit = [&](Kind kind, const ColliderPair& pair) {
        events.push_back(Event{kind, pair.first, pair.second, {}});
    };

    for (const ColliderPair& pair : current.triggers) {
        if (!triggers_.contains(pair))
            emit(Kind::TriggerEnter, pair);
    }
    for (const ColliderPair& pair : current.triggers) {
        if (triggers_.contains(pair))
            emit(Kind::TriggerStay, pair);
    }
    for (const ColliderPair& pair : triggers_) {
        if (!current.triggers.contains(pair))
            emit(Kind::TriggerExit, pair);
    }

    std::set<ColliderPair> touching;
    for (auto& [pair, contacts] : current.collisions) {
        // Recorded before the skip below, or a lasting contact would be reported as an exit.
        touching.insert(pair);
        if (collisions_.contains(pair))
            continue;
        emit(Kind::CollisionEnter, pair);
        // Fills the event emit() has just appended; only a collision enter carries contacts.
        events.back().contacts = std::move(contacts);
    }
    for (const ColliderPair& pair : collisions_) {
        if (!touching.contains(pair))
            emit(Kind::CollisionExit, pair);
    }

    triggers_ = std::move(current.triggers);
    collisions_ = std::move(touching);
    return events;
}

void ContactTracker::forget(ColliderId id) {
    auto involves = [id](const ColliderPair& pair) {
        return pair.first == id || pair.second == id;
    };
    // Pairs go without an exit event, and the next update() raises none for them either.
    std::erase_if(triggers_, involves);
    std::erase_if(collisions_, involves);
}

}  // namespace gw
