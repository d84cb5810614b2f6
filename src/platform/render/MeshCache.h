// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Mesh.h"
#include "platform/render/GpuMesh.h"

namespace gw {

// GPU copies of the meshes a frame draws, uploaded again when Mesh::version() moves on.
class MeshCache {
public:
    const GpuMesh& get(const Mesh& mesh);
    // Uploads a scene's meshes ahead of its frames and keeps them, drawn or not, until the next
    // call; the meshes kept before are freed like any other once no frame draws them.
    void keep(const std::vector<const Mesh*>& meshes);
    // Frees the copies of meshes that no frame has drawn for a while (they may be gone), unless
    // they are kept.
    void endFrame();
    // Meshes copied to the GPU so far, again after a change included.
    std::uint64_t uploads() const { return uploads_; }

private:
    static constexpr std::uint64_t kFramesKept = 120;

    // Besides the version, the sizes and the array address tell a mesh that was destroyed
    // from a new one that took its place in memory.
    struct Entry {
        std::unique_ptr<GpuMesh> gpu;
        std::uint64_t version = 0;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
        const void* vertexData = nullptr;
        std::uint64_t lastUsedFrame = 0;
        bool kept = false;
    };

    std::unordered_map<const Mesh*, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace gw
