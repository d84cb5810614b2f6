// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <SDL.h>

#include "platform/audio/AudioFormat.h"

namespace gw {

namespace {

struct WavBufferFree {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
struct StreamFree {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

}  // namespace

AudioClip::AudioClip(std::string name, const std::vector<float>& samples, int channels,
                     int sampleRate)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(sampleRate, 1)),
      samples_(samples.size() / static_cast<std::size_t>(channels_) *
               static_cast<std::size_t>(channels_)) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // A float WAV may hold NaN: silence, not an undefined conversion.
        const float scaled = std::isnan(samples[i]) ? 0.0f : std::round(samples[i] * kScale);
        samples_[i] = static_cast<std::int16_t>(std::clamp(scaled, -kScale, kScale - 1.0f));
    }
}

double AudioClip::durationSeconds() const {
    return static_cast<double>(frameCount()) / sampleRate_;
}

AudioClip::LoadResult AudioClip::load(const std::filesystem::path& path) {
    const std::string where = path.string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {nullptr, "Sound file " + where + " does not exist"};
    }
    SDL_AudioSpec format{};
    Uint8* rawBuffer = nullptr;
    Uint32 rawLength = 0;
    if (SDL_LoadWAV(where.c_str(), &format, &rawBuffer, &rawLength) == nullptr) {
        return {nullptr,
                "Sound file " + where + " is not a WAV file SDL can read: " + SDL_GetError()};
    }
    std::unique_ptr<Uint8, WavBufferFree> buffer(rawBuffer);
    if (rawLength == 0) {
        return {nullptr, "Sound file " + where + " holds no samples"};
    }

    // SDL converts the sample format and the channel layout exactly; the rate is kept.
    const int channels = format.channels >= 2 ? 2 : 1;
    std::unique_ptr<SDL_AudioStream, StreamFree> stream(SDL_NewAudioStream(
        format.format, format.channels, format.freq, AUDIO_F32SYS, channels, format.freq));
    if (!stream ||
        SDL_AudioStreamPut(stream.get(), buffer.get(), static_cast<int>(rawLength)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        return {nullptr, "Sound file " + where + " cannot be converted: " + SDL_GetError()};
    }
    std::vector<float> samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) /
                               sizeof(float));
    const int got = SDL_AudioStreamGet(stream.get(), samples.data(),
                                       static_cast<int>(samples.size() * sizeof(float)));
    if (got < 0) {
        return {nullptr, "Sound file " + where + " cannot be converted: " + SDL_GetError()};
    }
    samples.resize(static_cast<std::size_t>(got) / sizeof(float));
    if (samples.size() < static_cast<std::size_t>(channels)) {
        return {nullptr, "Sound file " + where + " holds no samples"};
    }
    return {std::make_shared<const AudioClip>(where, samples, channels, format.freq), ""};
}

}  // namespace gw
