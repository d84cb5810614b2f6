// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/KostilBody.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/SceneObject.h"

// Damps velocity jumps of a rigid body and caps its vertical spin in one endless sequence started
// by onEnable. updte samples the velocity, waits a physics step, has correct compare the sample
// with oldVelosVector3, then waits again. The velocity left by correct becomes the base for the
// next comparison.
void KostilBody::describe(gw::TypeBuilder<KostilBody>& t) {
    t.field("curentVelosVector3", &KostilBody::curentVelosVector3);
    t.field("oldVelosVector3", &KostilBody::oldVelosVector3);
    t.field("SelfRigidbody", &KostilBody::SelfRigidbody);
    t.field("RangeLimitChange", &KostilBody::RangeLimitChange);
    t.field("downChange", &KostilBody::downChange);
    t.field("angularChange", &KostilBody::angularChange);
}

void KostilBody::onEnable() {
    if (!SelfRigidbody) {
        gw::logError("KostilBody on \"", object().path(),
                     "\" has no SelfRigidbody to steady; set it in the scene");
        return;
    }
    startSequence(updte());
}

gw::Sequence KostilBody::updte() {
    for (;;) {
        gw::Rigidbody* body = SelfRigidbody.get();
        if (!body)
            co_return;
        curentVelosVector3 = body->velocity();
        co_await gw::nextPhysicsStep();

        // The body may have gone during the wait, so the reference is resolved again instead of
        // reusing the earlier pointer.
        body = SelfRigidbody.get();
        if (!body)
            co_return;
        correct(*body);
        co_await gw::nextPhysicsStep();
    }
}

void KostilBody::correct(gw::Rigidbody& body) {
    const float change = glm::distance(oldVelosVector3, curentVelosVector3);
    if (change > RangeLimitChange) {
        // With the defaults, a change of 0.7 gives the factor 0.9, and 1.0 or more gives 0.9 * 0.9
        // = 0.81.
        const float factor =
            change < 2.0f * RangeLimitChange ? downChange : downChange * downChange;
        body.setVelocity(oldVelosVector3 * factor);
    }
    oldVelosVector3 = body.velocity();

    // The body speaks degrees per second.
    const float limit = glm::degrees(angularChange);
    glm::vec3 spin = body.angularVelocity();
    // An angularChange of 0.1 gives about 5.73 degrees per second. It must not be negative,
    // because std::clamp needs its lower bound no higher than its upper one.
    const float limited = std::clamp(spin.y, -limit, limit);
    if (limited != spin.y) {
        spin.y = limited;
        body.setAngularVelocity(spin);
    }
}
