// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/TextureMips.h"

#include <algorithm>

namespace gw {

// Box-filters an image into its next mipmap level, averaging four source pixels per channel. The
// source must have sides of at least 1 and hold width x height x 4 bytes, as the lookup does not
// check its index.
MipLevel halved(int width, int height, std::span<const std::uint8_t> rgba) {
    MipLevel out;
    out.width = std::max(1, width / 2);
    out.height = std::max(1, height / 2);
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    const auto at = [&](int x, int y, int channel) -> unsigned {
        return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                        4 +
                    static_cast<std::size_t>(channel)];
    };
    for (int y = 0; y < out.height; ++y) {
        const int y0 = 2 * y;
        // The clamp matters when height is 1: y0 and y1 are both 0 and the row counts twice.
        const int y1 = std::min(y0 + 1, height - 1);
        for (int x = 0; x < out.width; ++x) {
            const int x0 = 2 * x;
            const int x1 = std::min(x0 + 1, width - 1);
            for (int c = 0; c < 4; ++c) {
                // Adding 2 before dividing rounds to nearest: 10, 10, 11 and 11 sum to 42 and give
                // 11, not 10.
                const unsigned sum = at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c);
                out.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                          static_cast<std::size_t>(x)) *
                             4 +
                         static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return out;
}

}  // namespace gw
