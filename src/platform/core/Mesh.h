// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace gw {

// Triangle mesh shared by renderers, mesh colliders and ground deformation. Whoever edits the
// arrays calls markChanged() so that GPU buffers and colliders know to rebuild or refit.
// Versions are unique across meshes (a copy shares its original's), so a new mesh that takes
// a destroyed one's place in memory is never taken for it.
class Mesh {
public:
    Mesh() : version_(nextVersion()) {}

    std::vector<glm::vec3> vertices;       // metres, in the owning node's local space
    std::vector<glm::vec3> normals;        // unit length, one per vertex (may be empty)
    std::vector<glm::vec2> uvs;            // texture coordinates, one per vertex (may be empty)
    std::vector<glm::vec4> colors;         // linear RGBA 0..1, one per vertex (may be empty)
    std::vector<std::uint32_t> triangles;  // three vertex indices per triangle

    void markChanged() { version_ = nextVersion(); }
    std::uint64_t version() const { return version_; }

    void recalculateNormals();
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

private:
    static std::uint64_t nextVersion();

    std::uint64_t version_;
};

}  // namespace gw
