// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/audio/AudioSystem.h"

#include "platform/core/World.h"

namespace gw {

AudioSystem::AudioSystem(bool withDevice) {
    if (withDevice) {
        mixer_.openDevice();
    }
}

AudioSystem& AudioSystem::install(World& world, bool withDevice) {
    auto system = std::make_shared<AudioSystem>(withDevice);
    world.setService(system);
    return *system;
}

const AudioClip::LoadResult& AudioSystem::clip(const std::string& file) {
    auto found = clips_.find(file);
    if (found == clips_.end()) {
        found = clips_.emplace(file, AudioClip::load(file)).first;
    }
    return found->second;
}

}  // namespace gw
