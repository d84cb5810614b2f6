// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gw {

// The project's table of 32 named layers. Unnamed layers have an empty name.
class Layers {
public:
    static constexpr int count = 32;

    // -1 when no layer has that name.
    static int nameToLayer(std::string_view name);
    static const std::string& layerToName(int layer);
    static void setName(int layer, std::string name);
    // Bit mask of the named layers; unknown names add nothing.
    static std::uint32_t mask(std::initializer_list<std::string_view> names);
    static void resetToDefaults();

private:
    static std::array<std::string, count>& names();
};

}  // namespace gw
