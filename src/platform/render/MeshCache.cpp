// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/MeshCache.h"

#include <iterator>

namespace gw {

const GpuMesh& MeshCache::get(const Mesh& mesh) {
    Entry& entry = entries_[&mesh];
    const bool stale = !entry.gpu || entry.version != mesh.version() ||
                       entry.vertexCount != mesh.vertices.size() ||
                       entry.indexCount != mesh.triangles.size() ||
                       entry.vertexData != static_cast<const void*>(mesh.vertices.data());
    if (stale) {
        if (!entry.gpu)
            entry.gpu = std::make_unique<GpuMesh>();
        entry.gpu->upload(mesh);
        entry.version = mesh.version();
        entry.vertexCount = mesh.vertices.size();
        entry.indexCount = mesh.triangles.size();
        entry.vertexData = mesh.vertices.data();
    }
    entry.lastUsedFrame = frame_;
    return *entry.gpu;
}

void MeshCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        it = frame_ - it->second.lastUsedFrame > kFramesKept ? entries_.erase(it) : std::next(it);
    }
    ++frame_;
}

}  // namespace gw
