// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// The one sample format clips are converted to and the mixer writes: interleaved stereo
// (left, right) 32-bit float in -1..1, at a fixed rate.
struct AudioFormat {
    static constexpr int sampleRate = 44100;  // frames per second
    static constexpr int channels = 2;
};

}  // namespace gw
