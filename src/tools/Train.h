// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

// A scenery train: pushes its locomotive and carriages along the world's forward axis on every
// physics step, pressing them onto the rails, and sounds its horn every 3 or 4 seconds.
class Train : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Train>& t);

    bool startMove = false;  // the train is being pushed
    bool hornReady = true;   // a new horn wait may begin
    gw::Ref<gw::Rigidbody> train;
    std::vector<gw::Ref<gw::Rigidbody>> carriages;
    float speed = 0.0f;  // N·s of forward impulse on each physics step
    int counter = 0;     // physics steps, cycling through 0 to 9
    gw::Ref<gw::AudioSource> horn;

protected:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onPhysicsStep() override;

private:
    gw::Sequence cr_horn();

    bool hornWaiting_ = false;  // a horn wait runs
};
