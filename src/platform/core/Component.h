// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "platform/core/Argument.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"
#include "platform/core/Sequence.h"

namespace gw {

class Node;
class SceneObject;
class World;
class Collider;
struct Collision;

// Base of every behaviour attached to a scene object. Life cycle, in this order:
// onCreate (fields already filled), onEnable, onStart (before its first frame), then every
// physics step / frame / late frame while enabled, onDisable, onDestroy.
class Component : public Trackable {
public:
    using Base = Component;
    static void describe(TypeBuilder<Component>&) {}

    Component() = default;
    ~Component() override;

    SceneObject& object() const { return *object_; }
    Node& node() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }

    // Runs a timed sequence owned by this component; it stops when the component is disabled,
    // its object switched off, or it is destroyed. Runs at once up to its first wait.
    void startSequence(Sequence sequence);
    void stopAllSequences();

    // Calls an operation of this component by name after `delaySeconds` of scaled time.
    void invoke(std::string_view operation, float delaySeconds, Argument argument = {});
    void cancelInvoke(std::string_view operation = {});
    bool isInvoking(std::string_view operation) const;

    // Calls an operation of this component by name now; false when the class has none.
    bool call(std::string_view operation, const Argument& argument = {});

    // The reflection table of this component's class, nullptr for unregistered classes.
    const TypeInfo* typeInfo() const;

    // Lower runs earlier among first-frame steps of one frame.
    virtual int startOrder() const { return 0; }

    // Physics notifications, called by the physics system after each step.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // The base versions tell the world that the class has no such step, and it stops calling
    // them; an override therefore never calls them.
    virtual void onFrame();
    virtual void onLateFrame();
    virtual void onPhysicsStep();
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class SceneLoader;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;   // the component's own flag
    bool live_ = false;     // enabled and its object active: onEnable ran, onDisable not yet
    bool created_ = false;  // onCreate ran
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    std::size_t behaviourSlot_ = 0;  // index in the world's list of frame callbacks
    static constexpr unsigned kFrameStep = 1, kLateFrameStep = 2, kPhysicsStep = 4;
    unsigned missingSteps_ = 0;  // steps of the above the class turned out not to have
    mutable const TypeInfo* typeInfo_ = nullptr;
};

}  // namespace gw
