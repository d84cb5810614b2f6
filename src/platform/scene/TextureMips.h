// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace gw {

// One level of a texture's mipmap chain: RGBA8 rows in the order of the level above it.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The next level down: each side halved (at least 1 px), each pixel the rounded mean of the
// 2 x 2 pixels it covers; on an odd side the last row or column is left out. Made on the CPU
// because a software GL driver compiles a shader to make mipmaps the first time it is asked.
MipLevel halved(int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace gw
