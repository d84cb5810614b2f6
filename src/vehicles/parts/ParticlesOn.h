// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/ParticleEffect.h"

// Particle effects that emit while an input axis is deflected (exhaust while a boom moves).
class ParticlesOn : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ParticlesOn>& t);

    std::string axisName;
    std::vector<gw::Ref<gw::ParticleEffect>> particles;

protected:
    void onCreate() override { setEmitting(false); }
    void onFrame() override;

private:
    // Particles already in the air live out their time either way.
    void setEmitting(bool emitting);
};
