// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gw {

// A sound held in memory in the mixer's layout (AudioFormat) as 16-bit samples: half the memory
// of floats, and no coarser than the game's WAV files. Shared and immutable, so a voice can keep
// playing a clip whose owner has let go of it.
class AudioClip {
public:
    struct LoadResult {
        std::shared_ptr<const AudioClip> clip;  // null on failure
        std::string error;                      // names the file and what is wrong
    };

    // Any WAV that SDL reads (8/16/32-bit PCM, float, ADPCM; any rate, mono to 7.1), converted
    // and resampled on load.
    [[nodiscard]] static LoadResult load(const std::filesystem::path& path);

    // samples: interleaved stereo at AudioFormat::sampleRate, -1..1 (clamped); an odd last
    // sample is dropped.
    AudioClip(std::string name, const std::vector<float>& samples);

    const std::string& name() const { return name_; }
    std::size_t sampleCount() const { return samples_.size(); }
    // -1..1, within 16-bit precision of what the clip was made from.
    float sample(std::size_t index) const { return static_cast<float>(samples_[index]) / kScale; }
    std::size_t frameCount() const { return samples_.size() / 2; }
    double durationSeconds() const;

private:
    static constexpr float kScale = 32768.0f;

    std::string name_;
    std::vector<std::int16_t> samples_;
};

}  // namespace gw
