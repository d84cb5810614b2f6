// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// How the local ads provider behaves, so every path of an ads client can be seen on a desk.
struct LocalAdsSettings {
    float fillRate = 1.0f;          // 0..1: share of loads that find an ad
    float loadDelaySeconds = 1.0f;  // s of real time from a load request to its answer
    int failures = 0;               // the first this many loads fail, whatever the fill rate
    unsigned int randomSeed = 7u;   // for the fill rate, so a run replays
};

}  // namespace gw
