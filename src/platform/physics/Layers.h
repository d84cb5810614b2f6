// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

// One bit per layer; ray casts hit colliders whose layer bit is set.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

// The project's table of layer names. Layer 0 is "Default"; the others are unnamed until set.
class Layers {
public:
    Layers();

    // Refuses (returns false and says why in `problem`) a layer outside 0-31, an empty name,
    // or a name another layer already has.
    bool setName(int layer, std::string_view name, std::string* problem = nullptr);

    // The layer carrying this name (exact, case-sensitive), if any.
    std::optional<int> indexOf(std::string_view name) const;

    // The layer's name; empty for an unnamed layer or an index outside 0-31.
    const std::string& name(int layer) const;

    // Mask of the named layers; names no layer carries add nothing.
    LayerMask mask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, kLayerCount> names_;
};

}  // namespace gw
