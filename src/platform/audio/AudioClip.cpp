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

// Turns a WAV file on disk into a 16-bit stereo clip at the mixer's rate. SDL decodes the file, an
// SDL stream makes stereo floats at the file's own rate, linear interpolation then changes the
// rate, and the constructor rounds to 16 bits. A stage that fails returns a null clip with an
// error text, and the deleters free SDL's buffer and stream on whichever return is taken.
struct WavBufferFree {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
struct StreamFree {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// SDL's stream converts sample format and channel layout exactly, but after a flush its resampler
// returns fewer frames than a short clip holds, so the rate is changed here instead.
std::vector<float> resampled(const std::vector<float>& stereo, int fromRate) {
    if (fromRate == AudioFormat::sampleRate) {
        return stereo;
    }
    const std::size_t inFrames = stereo.size() / 2;
    // Input frames per output frame: 100 frames at 22050 Hz give a step of 0.5 and so 200 output
    // frames.
    const double step = static_cast<double>(fromRate) / AudioFormat::sampleRate;
    const auto outFrames =
        static_cast<std::size_t>(std::llround(static_cast<double>(inFrames) / step));
    std::vector<float> out(outFrames * 2);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * step;
        const auto i = std::min(static_cast<std::size_t>(at), inFrames - 1);
        // The last input frame has no successor to blend towards, so it is held: with 100 frames
        // and a step of 0.5, output frame 199 reads at 99.5, where i and j are both 99.
        const std::size_t j = std::min(i + 1, inFrames - 1);
        const auto t = static_cast<float>(at - static_cast<double>(i));
        for (std::size_t channel = 0; channel < 2; ++channel) {
            const float a = stereo[i * 2 + channel];
            const float b = stereo[j * 2 + channel];
            out[frame * 2 + channel] = a + (b - a) * t;
        }
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, const std::vector<float>& samples)
    : name_(std::move(name)), samples_(samples.size() / 2 * 2) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // A float WAV may hold NaN: silence, not an undefined conversion.
        const float scaled = std::isnan(samples[i]) ? 0.0f : std::round(samples[i] * kScale);
        // The top stops one short because 1.0 scales to 32768, which 16 bits cannot hold, while
        // -1.0 gives -32768, which fits. The clamp comes before the cast because converting an
        // out-of-range float to an integer is undefined.
        samples_[i] = static_cast<std::int16_t>(std::clamp(scaled, -kScale, kScale - 1.0f));
    }
}

double AudioClip::durationSeconds() const {
    return static_cast<double>(frameCount()) / AudioFormat::sampleRate;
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

    std::unique_ptr<SDL_AudioStream, StreamFree> stream(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS,
                           AudioFormat::channels, format.freq));
    // The tests run left to right, so a null stream is never written to. The flush tells SDL that
    // no more input follows, which releases samples it still holds back.
    if (!stream ||
        SDL_AudioStreamPut(stream.get(), buffer.get(), static_cast<int>(rawLength)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        return {nullptr, "Sound file " + where + " cannot be converted: " + SDL_GetError()};
    }
    std::vector<float> stereo(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) /
                              sizeof(float));
    const int got = SDL_AudioStreamGet(stream.get(), stereo.data(),
                                       static_cast<int>(stereo.size() * sizeof(float)));
    if (got < 0) {
        return {nullptr, "Sound file " + where + " cannot be converted: " + SDL_GetError()};
    }
    stereo.resize(static_cast<std::size_t>(got) / sizeof(float));
    // Two floats make one stereo frame, so anything less is reported as an empty file.
    if (stereo.size() < 2) {
        return {nullptr, "Sound file " + where + " holds no samples"};
    }
    return {std::make_shared<const AudioClip>(where, resampled(stereo, format.freq)), ""};
}

}  // namespace gw
