// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <SDL.h>

namespace gw {

class AudioMixer;

// SDL's default audio output, pulling its buffers from a mixer on SDL's audio thread. SDL
// converts from the mixer's format to whatever the hardware wants.
class AudioDevice {
public:
    // Null when this machine has no usable audio output; the caller then plays silent.
    static std::unique_ptr<AudioDevice> open(AudioMixer& mixer);
    // Returns only once the audio thread has stopped calling the mixer.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    explicit AudioDevice(SDL_AudioDeviceID id) : id_(id) {}
    static void SDLCALL fill(void* mixer, Uint8* stream, int bytes);

    SDL_AudioDeviceID id_;
};

}  // namespace gw
