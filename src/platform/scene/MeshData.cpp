// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/MeshData.h"

#include <string>

#include "platform/core/MathCodecs.h"

namespace gw {
namespace {

// Reads a mesh from JSON, checks it, writes it back and turns it into an engine mesh. Reading
// collects the lists in whatever order the keys come, then compares them once all are known,
// because a list may stand before the vertices it is measured against. Faults are thrown as
// FieldError with the key, and where possible the index, in front.
template <typename T>
void readList(const Json& j, const char* key, std::vector<T>& out, ReferenceResolver& refs) {
    try {
        FieldCodec<std::vector<T>>::read(j, out, refs);
    } catch (const FieldError& e) {
        // List errors start with the element's index, type errors with the complaint.
        const std::string what = e.what();
        // An error for element 2 of "vertices" becomes ".vertices[2]...", while one about the
        // whole list becomes ".vertices: ..." with a colon between.
        throw FieldError(std::string(".") + key + (what.starts_with("[") ? "" : ": ") + what);
    }
}

template <typename T>
void checkPerVertex(const std::vector<T>& values, const char* key, std::size_t vertexCount) {
    if (!values.empty() && values.size() != vertexCount) {
        throw FieldError(std::string(".") + key + ": " + std::to_string(values.size()) +
                         " entries for " + std::to_string(vertexCount) +
                         " vertices (give one per vertex or none)");
    }
}

}  // namespace

Mesh MeshData::toMesh() const {
    Mesh mesh;
    mesh.vertices = vertices;
    mesh.normals = normals;
    mesh.uvs = uvs;
    mesh.colors = colors;
    mesh.triangles = triangles;
    // Normals are worked out only when none were given; authored ones are kept as they are.
    if (mesh.normals.empty())
        mesh.recalculateNormals();
    return mesh;
}

void FieldCodec<MeshData>::read(const Json& j, MeshData& out, ReferenceResolver& refs) {
    if (!j.is_object())
        detail::throwType("a mesh object", j);
    MeshData mesh;
    // Indices are read as wide signed numbers first, so that -1 or a value beyond 32 bits can be
    // reported as written rather than wrapped into another index.
    std::vector<long long> triangles;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "vertices") {
            readList(it.value(), "vertices", mesh.vertices, refs);
        } else if (key == "normals") {
            readList(it.value(), "normals", mesh.normals, refs);
        } else if (key == "uvs") {
            readList(it.value(), "uvs", mesh.uvs, refs);
        } else if (key == "colors") {
            readList(it.value(), "colors", mesh.colors, refs);
        } else if (key == "triangles") {
            readList(it.value(), "triangles", triangles, refs);
        } else {
            throw FieldError("unknown field \"" + key +
                             "\" (a mesh has vertices, normals, uvs, colors and triangles)");
        }
    }
    // The vertex count is final only after the loop, so the length checks wait until here.
    const std::size_t count = mesh.vertices.size();
    checkPerVertex(mesh.normals, "normals", count);
    checkPerVertex(mesh.uvs, "uvs", count);
    checkPerVertex(mesh.colors, "colors", count);
    if (triangles.size() % 3 != 0) {
        throw FieldError(".triangles: " + std::to_string(triangles.size()) +
                         " indices do not make whole triangles (three each)");
    }
    mesh.triangles.reserve(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        // The sign is tested first, since the cast would turn a negative index into a huge one.
        // With 4 vertices, 3 is the last index that passes.
        if (triangles[i] < 0 || static_cast<unsigned long long>(triangles[i]) >= count) {
            throw FieldError(".triangles[" + std::to_string(i) + "]: vertex " +
                             std::to_string(triangles[i]) + " does not exist (the mesh has " +
                             std::to_string(count) + " vertices)");
        }
        mesh.triangles.push_back(static_cast<std::uint32_t>(triangles[i]));
    }
    // The target is assigned only after every check has passed, so a failed read leaves it
    // unchanged.
    out = std::move(mesh);
}

Json FieldCodec<MeshData>::write(const MeshData& mesh) {
    Json j = Json::object();
    j["vertices"] = FieldCodec<std::vector<glm::vec3>>::write(mesh.vertices);
    // Empty optional lists are left out; reading takes a missing key as an empty list, so the mesh
    // comes back the same.
    if (!mesh.normals.empty())
        j["normals"] = FieldCodec<std::vector<glm::vec3>>::write(mesh.normals);
    if (!mesh.uvs.empty())
        j["uvs"] = FieldCodec<std::vector<glm::vec2>>::write(mesh.uvs);
    if (!mesh.colors.empty())
        j["colors"] = FieldCodec<std::vector<glm::vec4>>::write(mesh.colors);
    j["triangles"] = mesh.triangles;
    return j;
}

}  // namespace gw
