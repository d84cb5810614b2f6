// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/parts/ParticlesOn.h"

#include "platform/core/SceneObject.h"
#include "vehicles/MachineInput.h"

void ParticlesOn::describe(gw::TypeBuilder<ParticlesOn>& t) {
    t.field("axisName", &ParticlesOn::axisName);
    t.field("particles", &ParticlesOn::particles);
}

void ParticlesOn::onFrame() {
    setEmitting(inputAxis(world(), axisName) != 0.0f);
}

void ParticlesOn::setEmitting(bool emitting) {
    for (const gw::Ref<gw::ParticleEffect>& ref : particles) {
        gw::ParticleEffect* effect = ref.get();
        if (!effect)
            continue;
        effect->object().setActive(true);
        effect->setEmission(emitting);
        // An effect that is not set to play on its own, or whose single cycle ended, must be
        // started for emission to show.
        if (emitting && !effect->isPlaying())
            effect->play();
    }
}
