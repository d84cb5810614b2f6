// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Random.h"

namespace gw {

float Random::range(float min, float max) {
    if (max < min)
        std::swap(min, max);
    // Not uniform_real_distribution: its output is not the same across standard libraries.
    const double unit = static_cast<double>(engine_()) / static_cast<double>(engine_.max());
    return static_cast<float>(min + (max - min) * unit);
}

int Random::range(int min, int max) {
    if (max <= min)
        return min;
    const std::uint32_t span = static_cast<std::uint32_t>(max - min);
    return min + static_cast<int>(engine_() % span);
}

glm::vec3 Random::insideUnitSphere() {
    // Points of the cube that fall outside the ball are drawn again.
    for (;;) {
        const glm::vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f)
            return p;
    }
}

}  // namespace gw
