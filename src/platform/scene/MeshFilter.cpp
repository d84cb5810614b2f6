// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/MeshFilter.h"

#include "platform/core/MathCodecs.h"
#include "platform/core/MeshPrimitives.h"

namespace gw {

// Registers the fields that describe a shape and builds the mesh from them. The primitive picks
// which size fields count, and None picks authored data instead. Changing a field does nothing to
// the mesh until rebuildMesh runs again.
void MeshFilter::describe(TypeBuilder<MeshFilter>& t) {
    t.field("primitive", &MeshFilter::primitive);
    t.field("size", &MeshFilter::size);
    t.field("radius", &MeshFilter::radius);
    t.field("height", &MeshFilter::height);
    t.field("segments", &MeshFilter::segments);
    t.field("rings", &MeshFilter::rings);
    t.field("cellsX", &MeshFilter::cellsX);
    t.field("cellsZ", &MeshFilter::cellsZ);
    t.field("meshData", &MeshFilter::meshData);
    t.field("meshFile", &MeshFilter::meshFile);
    t.operation("rebuildMesh", &MeshFilter::rebuildMesh);
}

std::span<const EnumEntry> enumEntries(MeshFilter::Primitive) {
    // The numbers follow the order of the enumerators, None 0 to Plane 5. The array is static
    // because the returned span only points at it.
    static const EnumEntry entries[] = {{"None", 0},   {"Box", 1},     {"Cylinder", 2},
                                        {"Sphere", 3}, {"Capsule", 4}, {"Plane", 5}};
    return entries;
}

void MeshFilter::rebuildMesh() {
    Mesh built;
    switch (primitive) {
        case Primitive::None:
            // A mesh file wins over mesh data written in the scene.
            built = meshFile ? meshFile->toMesh() : meshData.toMesh();
            break;
        case Primitive::Box:
            built = MeshPrimitives::box(size);
            break;
        case Primitive::Cylinder:
            built = MeshPrimitives::cylinder(radius, height, segments);
            break;
        case Primitive::Sphere:
            built = MeshPrimitives::sphere(radius, segments, rings);
            break;
        case Primitive::Capsule:
            // The capsule takes its rings per cap, so the default of 16 becomes 8.
            built = MeshPrimitives::capsule(radius, height, segments, rings / 2);
            break;
        case Primitive::Plane:
            built = MeshPrimitives::planeGrid({size.x, size.z}, cellsX, cellsZ);
            break;
    }
    // A new mesh object replaces the old one, so whoever still shares the old pointer keeps the
    // old shape.
    mesh_ = std::make_shared<Mesh>(std::move(built));
}

}  // namespace gw
