// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gw {

// A sound held in memory in the mixer's format (AudioFormat). Shared and immutable, so a voice can
// keep playing a clip whose owner has let go of it.
class AudioClip {
public:
    struct LoadResult {
        std::shared_ptr<const AudioClip> clip;  // null on failure
        std::string error;                      // names the file and what is wrong
    };

    // Any WAV that SDL reads (8/16/32-bit PCM, float, ADPCM; any rate, mono to 7.1), converted
    // and resampled on load.
    [[nodiscard]] static LoadResult load(const std::filesystem::path& path);

    // samples: interleaved stereo at AudioFormat::sampleRate, -1..1; an odd last sample is
    // dropped.
    AudioClip(std::string name, std::vector<float> samples);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t frameCount() const { return samples_.size() / 2; }
    double durationSeconds() const;

private:
    std::string name_;
    std::vector<float> samples_;
};

}  // namespace gw
