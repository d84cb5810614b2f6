// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text of a replay file, shared by its writer and its reader. One record a line, words
// split by single spaces; free text is escaped so that it is one word. The last line holds a
// checksum of every byte before it.
namespace gw::replay_format {

inline constexpr std::string_view magic = "groundworks-replay";
inline constexpr int formatVersion = 1;

// Bytes below '!', '%' and DEL become %XX; the empty text is "%".
std::string escape(std::string_view text);
std::optional<std::string> unescape(std::string_view word);

// Shortest text that reads back to the same float.
std::string number(float value);

// 64-bit FNV-1a, continued from `hash`.
inline constexpr std::uint64_t checksumStart = 14695981039346656037ull;
std::uint64_t checksum(std::string_view bytes, std::uint64_t hash = checksumStart);
std::string hex(std::uint64_t value);

}  // namespace gw::replay_format
