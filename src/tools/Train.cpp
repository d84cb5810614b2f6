// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/Train.h"

#include "platform/core/Math.h"
#include "platform/core/World.h"

namespace {

constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};  // N·s pressing a body onto the rails
constexpr int kCycle = 10;                     // physics steps per carriage press

}  // namespace

void Train::describe(gw::TypeBuilder<Train>& t) {
    t.field("startMove", &Train::startMove);
    t.field("hornReady", &Train::hornReady);
    t.field("train", &Train::train);
    t.field("carriages", &Train::carriages);
    t.field("speed", &Train::speed);
    t.field("counter", &Train::counter);
    t.field("horn", &Train::horn);
}

void Train::onEnable() {
    startMove = true;
}

void Train::onDisable() {
    // Switching the train off stops a horn wait half-way; without this the horn never sounded
    // again once it was back on.
    if (hornWaiting_) {
        hornWaiting_ = false;
        hornReady = true;
    }
}

void Train::onFrame() {
    if (hornReady)
        startSequence(cr_horn());
}

gw::Sequence Train::cr_horn() {
    hornReady = false;
    hornWaiting_ = true;
    co_await gw::waitSeconds(static_cast<float>(world().random().range(3, 5)));
    if (horn)
        horn->play();
    hornWaiting_ = false;
    hornReady = true;
}

void Train::onPhysicsStep() {
    gw::Rigidbody* locomotive = train.get();
    if (!startMove || !locomotive)
        return;
    const glm::vec3 push = gw::axes::forward * speed;
    locomotive->addImpulse(push);
    locomotive->addImpulse(kDown);
    const bool press = counter == kCycle - 1;
    for (const gw::Ref<gw::Rigidbody>& carriage : carriages) {
        if (!carriage)
            continue;
        carriage->addImpulse(push);
        if (press)
            carriage->addImpulse(kDown);
    }
    counter = (counter + 1) % kCycle;
}
