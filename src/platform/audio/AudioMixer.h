// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace gw {

class AudioDevice;

// Names one playing sound. Ids are never reused, so an id kept after its sound ended simply reads
// as not playing.
struct AudioVoiceId {
    std::uint64_t value = 0;  // 0: no voice
    explicit operator bool() const { return value != 0; }
    friend bool operator==(AudioVoiceId, AudioVoiceId) = default;
};

struct AudioPlayback {
    float volume = 1.0f;  // 0..1, linear gain
    float pitch = 1.0f;   // playback rate, 0.125..8; 1 plays as recorded
    bool loop = false;
};

// Mixes playing clips into SDL's audio device. Every call may come from the game thread while the
// device's thread mixes, so the voices sit behind one lock.
//
// Without a device (none present, or SDL audio unavailable) the game plays silent and the mixer
// keeps time instead: update() moves every voice on by the frame's real time, as mixing would, so
// isPlaying() turns false when a one-shot's length has passed and a loop plays until stopped.
class AudioMixer {
public:
    static constexpr std::size_t maxVoices = 64;
    static constexpr float minPitch = 0.125f;
    static constexpr float maxPitch = 8.0f;
    // What the mixer plays for an authored value: NaN falls back to silence and normal pitch.
    static float clampedVolume(float volume);
    static float clampedPitch(float pitch);

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens the default output. False when there is none; the mixer then stays silent, which is
    // no error.
    bool openDevice();
    bool hasDevice() const { return device_ != nullptr; }

    // No voice (an id that is false) when clip is null or empty, or all maxVoices are busy.
    AudioVoiceId play(std::shared_ptr<const AudioClip> clip, AudioPlayback playback = {});
    void stop(AudioVoiceId voice);
    void stopAll();
    bool isPlaying(AudioVoiceId voice) const;
    std::size_t playingCount() const;

    void setVolume(AudioVoiceId voice, float volume);  // 0..1
    void setPitch(AudioVoiceId voice, float pitch);    // 0.125..8
    void setLooping(AudioVoiceId voice, bool loop);
    void setMasterVolume(float volume);  // 0..1, applied on top of every voice

    // Writes the mix over out (interleaved stereo, AudioFormat), clipped to -1..1. Gain changes
    // glide across the buffer instead of stepping, which would click.
    void mix(std::span<float> out);
    // Seconds of real time since the last call; moves the voices on only when no device does.
    void update(double seconds);

private:
    struct Voice {
        AudioVoiceId id;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // frames into the clip
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        float appliedGain = 0.0f;  // gain at the end of the last mixed buffer
    };

    template <typename Voices>
    static auto* find(Voices& voices, AudioVoiceId voice);
    // False when the voice has run off the end of a one-shot.
    static bool mixVoice(Voice& voice, float targetGain, std::span<float> out);
    static bool advance(Voice& voice, double frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::uint64_t nextVoice_ = 1;
    float masterVolume_ = 1.0f;
    // Last member: destroyed first, so the device thread stops before the voices go.
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace gw
