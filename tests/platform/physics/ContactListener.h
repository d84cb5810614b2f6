// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace gw::test {

// Writes "<own object> <event> <other object>" for every physics notification it receives.
class ContactListener : public Component {
public:
    using Base = Component;
    // Nothing is added to the builder, so hearStays stays out of the described fields and is set
    // from code.
    static void describe(TypeBuilder<ContactListener>&) {}
    // One journal is shared by every listener, so lines from several objects stand in the order
    // they were notified. It outlives any world.
    static std::vector<std::string>& journal() {
        static std::vector<std::string> lines;
        return lines;
    }
    // Holds copies taken on enter; exits add none.
    static std::vector<Collision>& collisions() {
        static std::vector<Collision> heard;
        return heard;
    }
    // Call this before a scenario, or entries from an earlier one remain.
    static void clear() {
        journal().clear();
        collisions().clear();
    }

    void onTriggerEnter(Collider& other) override { note("enter", other); }
    // Off by default, since a lasting contact can repeat this notification.
    void onTriggerStay(Collider& other) override {
        if (hearStays)
            note("stay", other);
    }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void onCollisionEnter(const Collision& c) override {
        note("hit", *c.collider);
        collisions().push_back(c);
    }
    void onCollisionExit(const Collision& c) override { note("part", *c.collider); }

    bool hearStays = false;

private:
    // With own object "Crate" and other object "Zone", an enter becomes "Crate enter Zone".
    void note(const char* what, const Collider& other) {
        journal().push_back(object().name() + " " + what + " " + other.object().name());
    }
};

inline void registerContactListener() {
    ComponentRegistry::global().add<ContactListener>("ContactListener");
}

}  // namespace gw::test
