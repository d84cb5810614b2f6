// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioFormat.h"

namespace gw {

// Keeps the list of playing voices and sums them into the output buffer, reading each clip at a
// fractional position that moves on by the voice's pitch. Starting a sound appends a voice;
// mixing, or the clock that stands in for it without a device, moves positions on and drops
// finished one-shots through the same step. Setters only store new values under the lock, and the
// next buffer picks them up.
float AudioMixer::clampedVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

// NaN is tested first because it compares false with both limits, so std::clamp would hand it
// back. The lower limit is above zero, so a voice keeps moving and a one-shot ends.
float AudioMixer::clampedPitch(float pitch) {
    return std::isnan(pitch) ? 1.0f : std::clamp(pitch, minPitch, maxPitch);
}

AudioMixer::AudioMixer() {
    // play() refuses a voice beyond maxVoices, so with this capacity push_back never reallocates
    // while the audio thread waits for the lock.
    voices_.reserve(maxVoices);
}

AudioMixer::~AudioMixer() {
    // Must run without mutex_ held: closing waits for the device's callback, and that callback
    // takes mutex_ in mix().
    device_.reset();
}

bool AudioMixer::openDevice() {
    if (!device_) {
        device_ = AudioDevice::open(*this);
    }
    return device_ != nullptr;
}

// The caller must hold mutex_ and drop the pointer before releasing it, since erasing a voice
// moves those behind it. An id of 0 matches nothing because nextVoice_ starts at 1.
template <typename Voices>
auto* AudioMixer::find(Voices& voices, AudioVoiceId voice) {
    auto found = std::find_if(voices.begin(), voices.end(),
                              [voice](const Voice& v) { return v.id == voice; });
    return found == voices.end() ? nullptr : &*found;
}

AudioVoiceId AudioMixer::play(std::shared_ptr<const AudioClip> clip, AudioPlayback playback) {
    // A loop over an empty clip would wrap its position by fmod with a length of 0, which yields
    // NaN.
    if (!clip || clip->frameCount() == 0) {
        return {};
    }
    std::lock_guard lock(mutex_);
    if (voices_.size() >= maxVoices) {
        return {};
    }
    Voice voice;
    voice.id = AudioVoiceId{nextVoice_++};
    voice.clip = std::move(clip);
    voice.volume = clampedVolume(playback.volume);
    voice.pitch = clampedPitch(playback.pitch);
    voice.loop = playback.loop;
    // Starts at its gain: a sound that begins at half volume must not fade in from full.
    voice.appliedGain = voice.volume * masterVolume_;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void AudioMixer::stop(AudioVoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::stopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool AudioMixer::isPlaying(AudioVoiceId voice) const {
    std::lock_guard lock(mutex_);
    return find(voices_, voice) != nullptr;
}

std::size_t AudioMixer::playingCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::setVolume(AudioVoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(voices_, voice)) {
        v->volume = clampedVolume(volume);
    }
}

void AudioMixer::setPitch(AudioVoiceId voice, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(voices_, voice)) {
        v->pitch = clampedPitch(pitch);
    }
}

void AudioMixer::setLooping(AudioVoiceId voice, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(voices_, voice)) {
        v->loop = loop;
    }
}

void AudioMixer::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = clampedVolume(volume);
}

bool AudioMixer::advance(Voice& voice, double frames) {
    voice.position += frames;
    const auto length = static_cast<double>(voice.clip->frameCount());
    if (voice.position < length) {
        return true;
    }
    if (!voice.loop) {
        return false;
    }
    // One step can pass the end several times, so the remainder is taken rather than one length
    // subtracted: position 250 in a clip of 100 frames becomes 50.
    voice.position = std::fmod(voice.position, length);
    return true;
}

bool AudioMixer::mixVoice(Voice& voice, float targetGain, std::span<float> out) {
    const AudioClip& clip = *voice.clip;
    const std::size_t length = clip.frameCount();
    const std::size_t frames = out.size() / 2;
    const float startGain = voice.appliedGain;
    voice.appliedGain = targetGain;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // advance() leaves every surviving voice below length, so i is a valid frame.
        const auto i = static_cast<std::size_t>(voice.position);
        const auto t = static_cast<float>(voice.position - static_cast<double>(i));
        // The sample after the last one is the first again for a loop, the last one held for a
        // one-shot.
        const std::size_t j = i + 1 < length ? i + 1 : (voice.loop ? 0 : i);
        // Counting from frame + 1 lands on the target in the last frame, where the next buffer
        // starts: four frames from 1 to 0.5 get 0.875, 0.75, 0.625 and 0.5.
        const float gain =
            startGain + (targetGain - startGain) * static_cast<float>(frame + 1) / frames;
        for (std::size_t channel = 0; channel < 2; ++channel) {
            const float a = clip.sample(i * 2 + channel);
            const float b = clip.sample(j * 2 + channel);
            out[frame * 2 + channel] += (a + (b - a) * t) * gain;
        }
        if (!advance(voice, voice.pitch)) {
            return false;
        }
    }
    return true;
}

void AudioMixer::mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [this, out](Voice& voice) {
        return !mixVoice(voice, voice.volume * masterVolume_, out);
    });
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

void AudioMixer::update(double seconds) {
    // With a device, mix() already moves the voices, and doing it here too would run them ahead.
    // The negated comparison also turns away NaN.
    if (device_ || !(seconds > 0.0)) {
        return;
    }
    std::lock_guard lock(mutex_);
    const double frames = seconds * AudioFormat::sampleRate;
    std::erase_if(voices_, [this, frames](Voice& voice) {
        // Keeps the gain current, so a device opened later does not glide from an outdated one.
        voice.appliedGain = voice.volume * masterVolume_;
        return !advance(voice, frames * voice.pitch);
    });
}

}  // namespace gw
