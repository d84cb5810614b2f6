// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace gw {

// Replaces the file at `path` with `text` so that a write cut off at any point leaves either
// the old or the new file: a fresh temporary file of our own (never one someone placed there),
// flushed, renamed over the target, then the folder flushed. Creates missing folders. False,
// with `error` saying why, when the file could not be written; the old file is then unchanged.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view text,
                                       std::string& error);

}  // namespace gw
