// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Layers.h"

namespace gw {

namespace {
// Keeps a single table of layer names for the whole program and looks layers up by name or by
// index. names() fills the table from defaultNames() on first use, and the other methods read or
// overwrite that same copy. Index 3 and those above 5 start out unnamed.
std::array<std::string, Layers::count> defaultNames() {
    std::array<std::string, Layers::count> t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
}
}  // namespace

std::array<std::string, Layers::count>& Layers::names() {
    static std::array<std::string, count> table = defaultNames();
    return table;
}

int Layers::nameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
    // index 3 by default.
    if (name.empty())
        return -1;
    const auto& table = names();
    // The search runs upwards, so the lowest index wins when layers share a name.
    for (int i = 0; i < count; ++i) {
        if (table[static_cast<std::size_t>(i)] == name)
            return i;
    }
    return -1;
}

const std::string& Layers::layerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= count)
        return none;
    return names()[static_cast<std::size_t>(layer)];
}

void Layers::setName(int layer, std::string name) {
    if (layer < 0 || layer >= count)
        return;
    names()[static_cast<std::size_t>(layer)] = std::move(name);
}

std::uint32_t Layers::mask(std::initializer_list<std::string_view> layerNames) {
    std::uint32_t m = 0;
    for (std::string_view n : layerNames) {
        const int layer = nameToLayer(n);
        // With the default names, "Water" and "UI" give 1 << 4 | 1 << 5 = 48.
        if (layer >= 0)
            m |= 1u << layer;
    }
    return m;
}

void Layers::resetToDefaults() {
    names() = defaultNames();
}

}  // namespace gw
