// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace gw {

// A sound held in memory as its file has it, mono or stereo at the file's rate, in 16-bit
// samples: the game's files are mono 22 kHz, a quarter of the mixer's stereo 44.1 kHz. The mixer
// converts as it reads. Shared and immutable, so a voice can keep playing a clip whose owner has
// let go of it.
class AudioClip {
public:
    struct LoadResult {
        std::shared_ptr<const AudioClip> clip;  // null on failure
        std::string error;                      // names the file and what is wrong
    };

    // Any WAV that SDL reads (8/16/32-bit PCM, float, ADPCM; any rate, mono to 7.1); more than
    // two channels are mixed down to stereo on load.
    [[nodiscard]] static LoadResult load(const std::filesystem::path& path);

    // samples: interleaved, channels (1 or 2) per frame, -1..1 (clamped); a last frame short of
    // samples is dropped. sampleRate: frames per second, at least 1.
    AudioClip(std::string name, const std::vector<float>& samples, int channels = 2,
              int sampleRate = AudioFormat::sampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // channel 0 is left, 1 right; a mono clip plays both from its one channel. -1..1, within
    // 16-bit precision of what the clip was made from.
    float sample(std::size_t frame, int channel) const {
        const std::size_t at = frame * static_cast<std::size_t>(channels_) +
                               static_cast<std::size_t>(std::min(channel, channels_ - 1));
        return static_cast<float>(samples_[at]) / kScale;
    }
    double durationSeconds() const;

private:
    static constexpr float kScale = 32768.0f;

    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

}  // namespace gw
