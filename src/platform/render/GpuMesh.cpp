// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/GpuMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gw {
namespace {

// Packed, since software GL keeps every mesh of the scene in main memory: the normal in ten
// bits a component is finer than the lighting shows; the uvs stay full floats, as the ground's
// span a whole terrain.
struct Vertex {
    // A vertex takes 28 bytes: 12 for the position, 4 for the normal, 8 for the uv and 4 for the
    // colour.
    glm::vec3 position;
    std::uint32_t normal;  // signed 10:10:10 (x in the low bits), 2 bits unused
    glm::vec2 uv;
    std::uint8_t color[4];
};

// Attribute locations shared with the mesh shaders.
constexpr GLuint kPosition = 0;
constexpr GLuint kNormal = 1;
constexpr GLuint kUv = 2;
constexpr GLuint kColor = 3;
constexpr GLuint kWorld = 4;  // four columns: 4..7
// The first location free after the four matrix columns.
constexpr GLuint kInstanceColor = 8;
constexpr GLuint kUvTransform = 9;

// Adding 0.5 rounds to nearest: 0.5 becomes 128, where plain truncation would give 127. The clamp
// keeps 1.0 at 255.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Scales each component of the unit vector to -511..511 and stores it in ten bits. A normal of
// almost no length packs as zero instead of dividing by it.
std::uint32_t packNormal(const glm::vec3& normal) {
    const float length = glm::length(normal);
    const glm::vec3 unit = length > 1e-12f ? normal / length : glm::vec3(0.0f);
    std::uint32_t packed = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto value = static_cast<std::int32_t>(std::lround(unit[axis] * 511.0f));
        // The mask cuts off the sign bits above the ten, which would otherwise spill into the next
        // axis: -511 becomes 513, and as y it lands in bits 10 to 19.
        packed |= (static_cast<std::uint32_t>(value) & 0x3FFu) << (10 * axis);
    }
    return packed;
}

// While a buffer is bound, GL reads the pointer argument of an attribute as a byte offset into it.
const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

}  // namespace

// Records the vertex layout in the vertex array once. The instance attributes are only enabled and
// given their divisor here; drawInstanced() points them at a buffer, which varies by call.
GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    // Must precede the attribute pointers, since each of them captures the buffer bound at that
    // moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array remembers this binding, so upload() and drawInstanced() reach the index
    // buffer just by binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          byteOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    // GL accepts this packed format only with four components; the fourth comes from the two
    // unused bits.
    glVertexAttribPointer(kNormal, 4, GL_INT_2_10_10_10_REV, GL_TRUE, sizeof(Vertex),
                          byteOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          byteOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          byteOffset(offsetof(Vertex, color)));
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(kWorld + i);
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(kWorld + i, 1);
    }
    glEnableVertexAttribArray(kInstanceColor);
    glVertexAttribDivisor(kInstanceColor, 1);
    glEnableVertexAttribArray(kUvTransform);
    glVertexAttribDivisor(kUvTransform, 1);
    // Unbound so that a later index buffer binding elsewhere does not change this array.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Replaces the whole content: filters the triangles, fills in missing attributes, packs the
// vertices, and then recomputes index type, index count and bounds to match.
void GpuMesh::upload(const Mesh& mesh) {
    const std::size_t count = mesh.vertices.size();
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.triangles.size());
    // Indices left over after the last full triple are ignored: 8 indices give two triangles.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const std::uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1],
                            c = mesh.triangles[t + 2];
        // A triangle naming a vertex that does not exist is dropped, as drawing it would read past
        // the vertex buffer.
        if (a < count && b < count && c < count)
            indices.insert(indices.end(), {a, b, c});
    }
    Mesh withNormals;
    const std::vector<glm::vec3>* normals = &mesh.normals;
    // Normals that do not match the vertices one to one are computed anew, from the filtered
    // indices so that none is out of range.
    if (mesh.normals.size() != count) {
        withNormals.vertices = mesh.vertices;
        withNormals.triangles = indices;
        withNormals.recalculateNormals();
        normals = &withNormals.normals;
    }
    // Uvs or colours of the wrong count are treated as absent and replaced by zero uvs or white.
    const bool hasUvs = mesh.uvs.size() == count;
    const bool hasColors = mesh.colors.size() == count;
    std::vector<Vertex> vertices(count);
    for (std::size_t i = 0; i < count; ++i) {
        Vertex& v = vertices[i];
        v.position = mesh.vertices[i];
        v.normal = packNormal((*normals)[i]);
        v.uv = hasUvs ? mesh.uvs[i] : glm::vec2(0.0f);
        const glm::vec4 color = hasColors ? mesh.colors[i] : glm::vec4(1.0f);
        for (int k = 0; k < 4; ++k)
            v.color[k] = toByte(color[k]);
    }
    glBindVertexArray(vertexArray_);
    // Unlike the index buffer, this binding is not part of the vertex array and has to be made
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    // Two bytes an index where they suffice.
    indexType_ = count <= 0xFFFF ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    if (indexType_ == GL_UNSIGNED_SHORT) {
        // Narrowing loses nothing: the filter left only indices below count, so at most 65534
        // here.
        const std::vector<std::uint16_t> shortIndices(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(shortIndices.size() * sizeof(std::uint16_t)),
                     shortIndices.data(), GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
    indexCount_ = static_cast<GLsizei>(indices.size());
    boundsMin_ = mesh.boundsMin();
    boundsMax_ = mesh.boundsMax();
    boundsCentre_ = 0.5f * (boundsMin_ + boundsMax_);
    boundsRadius_ = 0.0f;
    // The farthest vertex sets the radius, which is never larger than half the box diagonal and
    // often smaller: for a ball of radius 1 it is about 1 instead of 1.73.
    for (const glm::vec3& v : mesh.vertices) {
        boundsRadius_ = std::max(boundsRadius_, glm::distance(v, boundsCentre_));
    }
}

// Draws count instances whose data starts offset bytes into the buffer, so several batches can
// share one. The caller chooses the program beforehand, and the vertex array stays bound
// afterwards.
void GpuMesh::drawInstanced(GLuint instanceBuffer, std::size_t offset, GLsizei count) const {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei stride = sizeof(InstanceData);
    for (GLuint i = 0; i < 4; ++i) {
        // A matrix attribute is passed column by column, 16 bytes each, so column 2 starts 32
        // bytes into world.
        glVertexAttribPointer(kWorld + i, 4, GL_FLOAT, GL_FALSE, stride,
                              byteOffset(offset + offsetof(InstanceData, world) + i * 16));
    }
    glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(offset + offsetof(InstanceData, color)));
    glVertexAttribPointer(kUvTransform, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(offset + offsetof(InstanceData, uvTransform)));
    // The null pointer means the start of the index buffer; indexType_ must be the one upload()
    // stored the indices with.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, indexType_, nullptr, count);
}

}  // namespace gw
