// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace gw {

Component::~Component() {
    expire();
}

Node& Component::node() const {
    return object_->node();
}
World& Component::world() const {
    return object_->world();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    // Kept even when nothing else happens below, as for an inactive object or before onCreate has
    // run; only the callbacks are held back.
    enabled_ = enabled;
    if (!object_ || !object_->activeInHierarchy() || destroyed_ || !created_)
        return;
    if (enabled && !live_) {
        // Set before onEnable, so that the callback can already start sequences, which
        // startSequence refuses while this is false.
        live_ = true;
        world().refreshDispatch(*this);
        onEnable();
        world().queueStart(*this);
    } else if (!enabled && live_) {
        // Cleared first and the sequences stopped before onDisable, so the callback finds none
        // running and cannot start a new one.
        live_ = false;
        world().refreshDispatch(*this);
        world().sequences().stopAll(*this);
        onDisable();
    }
}

void Component::startSequence(Sequence sequence) {
    // A refused sequence is dropped, not kept until the component is enabled.
    if (!live_) {
        logWarning("Sequence not started: ", object_->path(), " is inactive or disabled");
        return;
    }
    world().sequences().start(world(), *this, std::move(sequence));
}

void Component::stopAllSequences() {
    world().sequences().stopAll(*this);
}

void Component::invoke(std::string_view operation, float delaySeconds, Argument argument) {
    world().scheduleCall(*this, operation, delaySeconds, std::move(argument));
}

void Component::cancelInvoke(std::string_view operation) {
    world().cancelCalls(*this, operation);
}

bool Component::isInvoking(std::string_view operation) const {
    return world().hasScheduledCall(*this, operation);
}

bool Component::call(std::string_view operation, const Argument& argument) {
    const TypeInfo* type = typeInfo();
    if (!type)
        return false;
    const OperationInfo* op = type->findOperation(operation);
    if (!op)
        return false;
    // The operation's own result is not passed on; true only says that it was found and called.
    op->call(*this, argument);
    return true;
}

void Component::onFrame() {
    // The bits add up: a class that overrides only onLateFrame ends with 1 | 4 = 5 once the other
    // two base versions have run.
    missingSteps_ |= kFrameStep;
    world().refreshDispatch(*this);
}
void Component::onLateFrame() {
    missingSteps_ |= kLateFrameStep;
    world().refreshDispatch(*this);
}
void Component::onPhysicsStep() {
    missingSteps_ |= kPhysicsStep;
    world().refreshDispatch(*this);
}

const TypeInfo* Component::typeInfo() const {
    // Looked up by the object's dynamic type and then cached. Within a constructor or destructor
    // that type is still the base's, so ask only a fully built component. An unregistered class is
    // searched for again on each call.
    if (!typeInfo_)
        typeInfo_ = ComponentRegistry::global().find(typeid(*this));
    return typeInfo_;
}

}  // namespace gw
