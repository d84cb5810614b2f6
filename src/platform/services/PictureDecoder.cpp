// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/PictureDecoder.h"

#include <stb_image.h>

#include <climits>
#include <memory>

namespace gw {

// Turns encoded picture bytes into a Sprite in two passes: the header gives the size, and only a
// size within `maxSide` goes on to the full decode. Each refusal fills `error` and returns
// nothing; on success `error` is left as it was.
std::optional<Sprite> decodePicture(std::string_view bytes, std::string& error, int maxSide) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "no picture data";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // The INT_MAX test above keeps this narrowing exact.
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        error = "not a picture";
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
        error = "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                " px is larger than " + std::to_string(maxSide) + " px a side";
        return std::nullopt;
    }
    // The 4 asks for RGBA whatever the source holds, while `channels` still reports the source's
    // own count. So the byte count below multiplies by 4: 100 x 50 px give 20000 bytes.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) {
        error = std::string("cannot decode the picture: ") + stbi_failure_reason();
        return std::nullopt;
    }
    Sprite sprite;
    sprite.width = width;
    sprite.height = height;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    sprite.rgba.assign(pixels.get(), pixels.get() + size);
    return sprite;
}

}  // namespace gw
