// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "framework/buttons/CheckerControl.h"
#include "framework/buttons/CheckerState.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ParticleEffect.h"

namespace Construction {

// The tunnel boring machine: its cutter head spins with the machine's speed, and while the
// hold-to-bore lever is held the dust flies and the machine is pushed on.
class BoringMachineControl : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<BoringMachineControl>& t);

    static constexpr float ROTATION_SPEED_FACTOR = 200.0f;  // degrees per (m/s)^2 per second
    static constexpr float POWER_BORING = 2.0f;             // N, towards world -Z

    gw::Ref<gw::SceneObject> digger;  // the cutter head, turned about its local Z
    gw::Ref<CheckerControl> boringGUIControl;
    std::vector<gw::Ref<gw::ParticleEffect>> particlesBoring;
    gw::Ref<gw::AudioSource> audioBoring;
    gw::Ref<gw::Rigidbody> rigidBody;  // found when created
    CheckerState boringState = CheckerState::None;

    void OnBoringStateChanged(CheckerState state);

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace Construction
