// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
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
    // Sounds of objects that are switched on later (an explosion) would otherwise be read in
    // the frame that first plays them.
    world.addSceneLoadedHook([&world, audio = system](const Scene& scene) {
        for (SceneObject* root : scene.roots()) {
            for (const AudioSource* source : root->getComponentsInChildren<AudioSource>(true)) {
                if (const auto file = world.catalog().resolve(source->clip()))
                    audio->clip(*file);
            }
        }
    });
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
