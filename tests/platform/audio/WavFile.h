// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Writes small WAV files of any layout, so loading can be checked against known sample values.
namespace gw::test {

// Builds WAV files in memory and writes them to disk. Sample values are first turned into
// little-endian bytes by int16Samples() or floatSamples(), then wavBytes() puts a 44-byte header
// in front, and writeFile() stores the result. The caller must pass an encoding and bit depth that
// match the sample bytes, as nothing checks them. The enum values are the format codes written to
// the header.
enum class WavEncoding : std::uint16_t { Pcm = 1, Float = 3 };

inline void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// data: the raw sample bytes, already in the layout the header announces.
inline std::string wavBytes(WavEncoding encoding, int channels, int rate, int bitsPerSample,
                            const std::string& data) {
    const int blockAlign = channels * bitsPerSample / 8;
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    appendLittleEndian(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    appendLittleEndian(out, 16, 4);
    appendLittleEndian(out, static_cast<std::uint32_t>(encoding), 2);
    appendLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    appendLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
    appendLittleEndian(out, static_cast<std::uint32_t>(rate * blockAlign), 4);
    appendLittleEndian(out, static_cast<std::uint32_t>(blockAlign), 2);
    appendLittleEndian(out, static_cast<std::uint32_t>(bitsPerSample), 2);
    out += "data";
    appendLittleEndian(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

inline std::string int16Samples(const std::vector<std::int16_t>& samples) {
    std::string out;
    for (std::int16_t s : samples) {
        appendLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

inline std::string floatSamples(const std::vector<float>& samples) {
    std::string out;
    for (float s : samples) {
        std::uint32_t bits = 0;
        // Copies the float's bit pattern; a cast would convert the value instead.
        std::memcpy(&bits, &s, sizeof bits);
        appendLittleEndian(out, bits, 4);
    }
    return out;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace gw::test
