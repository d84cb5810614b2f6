// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Sprite.h"

namespace gw {

// Largest downloaded picture accepted, px per side; the size is read before anything is decoded.
inline constexpr int kMaxPictureSide = 2048;

// Decodes PNG, JPEG, BMP or GIF bytes from outside the game into RGBA pixels. Nothing, with
// `error` filled, for bytes that are no picture or a picture larger than `maxSide` on a side.
[[nodiscard]] std::optional<Sprite> decodePicture(std::string_view bytes, std::string& error,
                                                  int maxSide = kMaxPictureSide);

}  // namespace gw
