// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/GroundDetail.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gw {
namespace {

// Packs up to four tiling pictures into the channels of one, each as a tint times a varying
// brightness. The first pass settles the repeats and the common size, which the second needs to
// resample each layer into its channel. Sampling wraps at the edges, so whole repeats join without
// seams.
float luminance(const glm::vec3& c) {
    return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z;
}

glm::vec3 texelAt(const Texture& t, int x, int y) {
    // The remainder keeps the sign in C++, so -1 in a width of 4 becomes -1 + 4 = 3, the last
    // texel.
    const auto wrap = [](int i, int n) { return ((i % n) + n) % n; };
    const glm::u8vec4 p = t.pixel(wrap(x, t.width()), wrap(y, t.height()));
    return glm::vec3(p) / 255.0f;
}

// Bilinear, repeating across the edges; x and y in texels from the top left corner.
glm::vec3 sampleRepeating(const Texture& t, float x, float y) {
    // Texel centres lie at halves: x = 0.5 reads texel 0 alone, while x = 0 blends the last and
    // first texels equally. That needs floor below, as a cast would round -0.5 to 0.
    x -= 0.5f;
    y -= 0.5f;
    const float x0 = std::floor(x);
    const float y0 = std::floor(y);
    const float fx = x - x0;
    const float fy = y - y0;
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(y0);
    const glm::vec3 top = glm::mix(texelAt(t, ix, iy), texelAt(t, ix + 1, iy), fx);
    const glm::vec3 bottom = glm::mix(texelAt(t, ix, iy + 1), texelAt(t, ix + 1, iy + 1), fx);
    return glm::mix(top, bottom, fy);
}

}  // namespace

GroundDetail GroundDetail::pack(const std::array<const Texture*, kLayers>& layers,
                                const glm::vec4& tileSizes) {
    GroundDetail detail;
    const glm::vec4 tiles = glm::max(tileSizes, glm::vec4(0.01f));
    detail.tileSize = std::max({tiles.x, tiles.y, tiles.z, tiles.w});
    std::array<int, kLayers> repeats{};
    glm::ivec2 size(1);
    for (std::size_t i = 0; i < kLayers; ++i) {
        const int index = static_cast<int>(i);
        // With a largest tile of 8 m, a 3 m layer repeats lround(2.67) = 3 times, so each repeat
        // covers 2.67 m.
        repeats[i] = std::max(1, static_cast<int>(std::lround(detail.tileSize / tiles[index])));
        if (layers[i] != nullptr && !layers[i]->empty()) {
            size = glm::max(size, glm::ivec2(layers[i]->width(), layers[i]->height()) * repeats[i]);
        }
    }
    // Three repeats of a 512 px picture ask for 1536 px and are cut to 1024, which costs sharpness
    // but not the repeat count.
    size = glm::min(size, glm::ivec2(kMaxSize));

    // Filled with 255 so that a skipped layer, whose tint stays 1, draws white.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4, 255);
    for (std::size_t i = 0; i < kLayers; ++i) {
        const Texture* layer = layers[i];
        if (layer == nullptr || layer->empty())
            continue;
        glm::vec3 sum(0.0f);
        float brightest = 0.0f;
        for (int y = 0; y < layer->height(); ++y) {
            for (int x = 0; x < layer->width(); ++x) {
                const glm::vec3 c = texelAt(*layer, x, y);
                sum += c;
                brightest = std::max(brightest, luminance(c));
            }
        }
        const glm::vec3 mean = sum / static_cast<float>(layer->width() * layer->height());
        // A black layer has no brightness to keep: its tint is black too.
        detail.tints[i] = brightest > 0.0f ? mean * (brightest / luminance(mean)) : glm::vec3(0.0f);
        // Layer texels per packed pixel: 512 px repeated 3 times over 1024 px steps 1.5 texels,
        // running past the layer's edge where sampling wraps.
        const glm::vec2 scale = glm::vec2(layer->width(), layer->height()) *
                                static_cast<float>(repeats[i]) / glm::vec2(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const glm::vec3 c =
                    sampleRepeating(*layer, (static_cast<float>(x) + 0.5f) * scale.x,
                                    (static_cast<float>(y) + 0.5f) * scale.y);
                const float share = brightest > 0.0f ? luminance(c) / brightest : 0.0f;
                rgba[(static_cast<std::size_t>(y) * size.x + x) * 4 + i] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255.0f));
            }
        }
    }
    detail.texture = Texture(size.x, size.y, std::move(rgba));
    return detail;
}

}  // namespace gw
