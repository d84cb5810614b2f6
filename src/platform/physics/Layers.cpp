// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/Layers.h"

namespace gw {

// Stores one name per layer index and finds layers by linear search. setName() and mask() both go
// through indexOf(), so uniqueness and lookup follow the same exact match.
Layers::Layers() {
    names_[0] = "Default";
}

bool Layers::setName(int layer, std::string_view name, std::string* problem) {
    auto refuse = [&](std::string why) {
        if (problem)
            *problem = std::move(why);
        return false;
    };
    if (layer < 0 || layer >= kLayerCount) {
        return refuse("layer " + std::to_string(layer) + " is outside 0-31");
    }
    if (name.empty())
        return refuse("layer " + std::to_string(layer) + " needs a non-empty name");
    const std::optional<int> owner = indexOf(name);
    // Giving a layer the name it already has passes, as the owner found is the layer itself.
    if (owner && *owner != layer) {
        return refuse("layer name \"" + std::string(name) + "\" is already used by layer " +
                      std::to_string(*owner));
    }
    names_[static_cast<std::size_t>(layer)] = std::string(name);
    return true;
}

std::optional<int> Layers::indexOf(std::string_view name) const {
    // Unnamed layers hold empty strings, so the search would otherwise return the first of them.
    if (name.empty())
        return std::nullopt;
    for (int i = 0; i < kLayerCount; ++i) {
        if (names_[static_cast<std::size_t>(i)] == name)
            return i;
    }
    return std::nullopt;
}

const std::string& Layers::name(int layer) const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    if (layer < 0 || layer >= kLayerCount)
        return none;
    return names_[static_cast<std::size_t>(layer)];
}

LayerMask Layers::mask(std::initializer_list<std::string_view> names) const {
    LayerMask result = 0;
    for (std::string_view n : names) {
        // With "Default" on 0 and another name on 5, asking for both gives 1 | 32 = 33.
        if (std::optional<int> layer = indexOf(n))
            result |= layerBit(*layer);
    }
    return result;
}

}  // namespace gw
