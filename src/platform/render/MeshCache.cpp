// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/MeshCache.h"

#include <iterator>

namespace gw {

// The returned GpuMesh is held by pointer, so it stays in place while the map grows, until
// endFrame() erases its entry. A new entry has no GPU mesh and so counts as stale.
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
        ++uploads_;
        entry.version = mesh.version();
        entry.vertexCount = mesh.vertices.size();
        entry.indexCount = mesh.triangles.size();
        entry.vertexData = mesh.vertices.data();
    }
    entry.lastUsedFrame = frame_;
    return *entry.gpu;
}

// Clears the old marks first, so a mesh in both the old and the new list stays kept.
void MeshCache::keep(const std::vector<const Mesh*>& meshes) {
    for (auto& [mesh, entry] : entries_)
        entry.kept = false;
    for (const Mesh* mesh : meshes) {
        if (mesh != nullptr) {
            get(*mesh);
            entries_[mesh].kept = true;
        }
    }
}

void MeshCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& entry = it->second;
        // A mesh last used in frame 10 goes at the end of frame 131, the first time the
        // difference, 121, exceeds 120.
        const bool unused = !entry.kept && frame_ - entry.lastUsedFrame > kFramesKept;
        it = unused ? entries_.erase(it) : std::next(it);
    }
    ++frame_;
}

}  // namespace gw
