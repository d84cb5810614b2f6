// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/core/Mesh.h"

namespace gw {

// A mesh's vertices and triangles on the GPU, drawn instanced: per-instance data comes from a
// separate buffer laid out as InstanceData.
class GpuMesh {
public:
    struct InstanceData {
        float world[16];       // mesh space to world, column-major
        float color[4];        // linear RGBA
        float uvTransform[4];  // scale u, scale v, offset u, offset v
    };

    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Missing normals are computed, missing uvs are zero and missing colours white; triangles
    // that name a vertex the mesh lacks are left out.
    void upload(const Mesh& mesh);

    // Points the instance attributes at instanceBuffer from byte offset, then draws count
    // instances. Leaves the mesh's vertex array bound.
    void drawInstanced(GLuint instanceBuffer, std::size_t offset, GLsizei count) const;

    // A sphere and a box around the vertices, in mesh space (m).
    const glm::vec3& boundsCentre() const { return boundsCentre_; }
    float boundsRadius() const { return boundsRadius_; }
    const glm::vec3& boundsMin() const { return boundsMin_; }
    const glm::vec3& boundsMax() const { return boundsMax_; }
    std::size_t triangleCount() const { return static_cast<std::size_t>(indexCount_) / 3; }

private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
    GLenum indexType_ = GL_UNSIGNED_INT;
    glm::vec3 boundsCentre_{0.0f};
    float boundsRadius_ = 0.0f;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
};

}  // namespace gw
