// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "platform/core/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/core/Mesh.h"
#include "platform/scene/MeshData.h"

namespace gw {

// Holds the mesh of its object, for the mesh renderer and for mesh colliders: a primitive
// built from the size fields, or mesh data from the scene file or a mesh asset file.
class MeshFilter : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<MeshFilter>& t);

    enum class Primitive { None, Box, Cylinder, Sphere, Capsule, Plane };

    Primitive primitive = Primitive::None;  // None: the mesh is meshFile, else meshData
    glm::vec3 size{1.0f};                   // m: a box's edges; a plane's extent along X and Z
    float radius = 0.5f;                    // m: cylinder, sphere and capsule
    float height = 2.0f;                    // m: cylinder; capsule including both caps
    int segments = 24;                      // around the axis, >= 3
    int rings = 16;                         // sphere pole to pole (>= 2); capsule half per cap
    int cellsX = 10;                        // plane cells along X, >= 1
    int cellsZ = 10;                        // plane cells along Z, >= 1
    MeshData meshData;
    AssetRef<MeshData> meshFile;  // a mesh file several objects share the shape of

    // Builds a fresh mesh from the fields above; done when created, again after changing them.
    void rebuildMesh();

    // The mesh this filter holds; edit it in place and call markChanged(), or hand a new one.
    Mesh* mesh() const { return mesh_.get(); }
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // Whether the fields or a handed mesh give this filter its shape (it may not be built yet).
    bool hasShape() const {
        return handedMesh_ || primitive != Primitive::None || meshFile ||
               !meshData.vertices.empty();
    }
    // A mesh handed over before the filter is created (on an object switched off) stays.
    void setSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        handedMesh_ = true;
    }

protected:
    void onCreate() override {
        if (!handedMesh_)
            rebuildMesh();
    }

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
    bool handedMesh_ = false;
};

std::span<const EnumEntry> enumEntries(MeshFilter::Primitive);

}  // namespace gw
