// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gw::test {

// Little-endian bytes of plain values, for a model's binary chunk.
class BinaryBlob {
public:
    template <typename T>
    std::size_t add(const std::vector<T>& values) {
        const std::size_t at = bytes.size();
        bytes.resize(at + values.size() * sizeof(T));
        std::memcpy(bytes.data() + at, values.data(), values.size() * sizeof(T));
        while (bytes.size() % 4 != 0)
            bytes.push_back(0);
        return at;
    }
    std::vector<std::uint8_t> bytes;
};

inline void appendU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A glTF binary file of this JSON and binary chunk (left out when empty), padded as the format
// asks; the JSON's "buffers" entry for the chunk is the caller's.
inline std::vector<std::uint8_t> glbFile(const nlohmann::json& gltf,
                                         const std::vector<std::uint8_t>& bin = {}) {
    std::string text = gltf.dump();
    while (text.size() % 4 != 0)
        text.push_back(' ');
    std::vector<std::uint8_t> padded = bin;
    while (padded.size() % 4 != 0)
        padded.push_back(0);
    const std::size_t length = 12 + 8 + text.size() + (padded.empty() ? 0 : 8 + padded.size());
    std::vector<std::uint8_t> out;
    appendU32(out, 0x46546C67);
    appendU32(out, 2);
    appendU32(out, static_cast<std::uint32_t>(length));
    appendU32(out, static_cast<std::uint32_t>(text.size()));
    appendU32(out, 0x4E4F534A);
    out.insert(out.end(), text.begin(), text.end());
    if (!padded.empty()) {
        appendU32(out, static_cast<std::uint32_t>(padded.size()));
        appendU32(out, 0x004E4942);
        out.insert(out.end(), padded.begin(), padded.end());
    }
    return out;
}

}  // namespace gw::test
