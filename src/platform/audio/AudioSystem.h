// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace gw {

class World;

// The world's audio service: the mixer and the clips loaded so far, each file loaded once however
// many sources play it. The app ticks it once per frame with real (unscaled) time, so sounds
// play on through a paused game just as they do on the device.
class AudioSystem {
public:
    // withDevice false (headless runs, tests) never touches SDL audio; true tries the default
    // output and stays silent without one.
    explicit AudioSystem(bool withDevice);

    // Makes the service and installs it in the world.
    static AudioSystem& install(World& world, bool withDevice);

    AudioMixer& mixer() { return mixer_; }
    // file: a path as the catalog resolves it. A file that failed keeps its error, so a broken
    // sound is read once, not on every play.
    const AudioClip::LoadResult& clip(const std::string& file);

    // Seconds of real time since the last frame.
    void update(double seconds) { mixer_.update(seconds); }

private:
    AudioMixer mixer_;
    std::map<std::string, AudioClip::LoadResult> clips_;
};

}  // namespace gw
