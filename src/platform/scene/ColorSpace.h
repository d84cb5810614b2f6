// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace gw {

// Authored colours are sRGB; light adds up in linear space. The same conversions exist in
// GLSL as kColorSpaceGlsl for the shaders.
class ColorSpace {
public:
    static float toLinear(float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    }
    static float toSrgb(float c) {
        c = c < 0.0f ? 0.0f : (c > 1.0f ? 1.0f : c);
        return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    }
    static glm::vec3 toLinear(const glm::vec3& c) {
        return {toLinear(c.x), toLinear(c.y), toLinear(c.z)};
    }
    static glm::vec4 toLinear(const glm::vec4& c) { return {toLinear(glm::vec3(c)), c.w}; }

    static constexpr const char* kColorSpaceGlsl = R"(
// Square roots stand in for the power, which software rasterisers pay dearly for on every
// pixel: within 0.4 of an 8-bit step of the exact curve.
vec3 toSrgb(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 s1 = sqrt(c);
    vec3 s2 = sqrt(s1);
    vec3 curve = 0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * sqrt(s2);
    return mix(c * 12.92, curve, step(0.0031308, c));
}
vec3 toLinear(vec3 c) {
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c));
}
)";
};

}  // namespace gw
