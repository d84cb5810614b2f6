// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/audio/AudioDevice.h"

#include <span>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioMixer.h"

namespace gw {

namespace {

constexpr Uint16 kBufferFrames = 1024;  // about 23 ms at 44.1 kHz

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioFormat::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioFormat::channels;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioDevice::fill;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts, so the mixer always writes its own format.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(id));
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL AudioDevice::fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(mixer)->mix(std::span(
        reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace gw
