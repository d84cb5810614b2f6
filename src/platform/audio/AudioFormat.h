// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// The sample format the mixer writes: interleaved stereo (left, right) 32-bit float in -1..1, at a
// fixed rate. Clips keep their files' rate and channels and are converted as they are mixed.
struct AudioFormat {
    static constexpr int sampleRate = 44100;  // frames per second
    static constexpr int channels = 2;
};

}  // namespace gw
