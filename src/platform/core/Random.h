// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

#include <glm/vec3.hpp>

namespace gw {

// The world's random numbers: a fixed generator, so a seed replays a run exactly.
class Random {
public:
    explicit Random(std::uint32_t seed = 12345u) : engine_(seed), seed_(seed) {}
    // Starts the sequence of `seed` afresh.
    void seed(std::uint32_t seed) {
        engine_.seed(seed);
        seed_ = seed;
    }
    // The seed the sequence last started from.
    std::uint32_t seed() const { return seed_; }
    // [min, max] for floats.
    float range(float min, float max);
    // [min, max) for integers, like an index range; min when the range is empty.
    int range(int min, int max);
    float value() { return range(0.0f, 1.0f); }
    // A point of the ball of radius 1 about the origin, every point as likely.
    glm::vec3 insideUnitSphere();

private:
    std::mt19937 engine_;
    std::uint32_t seed_;
};

}  // namespace gw
