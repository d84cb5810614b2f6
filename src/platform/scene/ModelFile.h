// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/scene/ModelData.h"

namespace gw {

// Reads glTF 2.0 binary files (.glb): the default scene's node tree with names and poses, and
// each node's triangle meshes with their materials (base colour factor and texture, vertex
// colours, alpha). glTF is right-handed; the engine is left-handed with the same up and
// forward, so X is mirrored on the way in and a model keeps its look, its left and its right.
// The file must hold everything itself: references to other files are refused.
class ModelFile {
public:
    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    static constexpr std::size_t kMaxNodes = 4096;
    static constexpr std::size_t kMaxNodeDepth = 100;
    static constexpr std::size_t kMaxVertices = 1u << 20;  // over all parts
    static constexpr int kMaxTextureSide = 2048;           // px

    // Nothing, with `error` saying what is wrong and where ("meshes[2].primitives[0]: ..."),
    // for a file that is no glb, is damaged, too large or uses what the engine cannot draw.
    [[nodiscard]] static std::optional<ModelData> decode(std::span<const std::uint8_t> bytes,
                                                         std::string& error);
    [[nodiscard]] static std::optional<ModelData> load(const std::string& path, std::string& error);
};

}  // namespace gw
