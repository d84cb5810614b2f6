// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/MeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/MeshFilter.h"

namespace gw {

// Registers the renderer's fields and fills one draw item per call from the filter's mesh, the
// node's transform and the material.
void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
    t.field("material", &MeshRenderer::material);
    t.field("castShadows", &MeshRenderer::castShadows);
    t.field("overlay", &MeshRenderer::overlay);
}

bool MeshRenderer::drawItem(DrawItem& item) const {
    const MeshFilter* filter = object().getComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh() : nullptr;
    // Returning here leaves the item untouched, so the caller must not use it after false.
    if (mesh == nullptr || mesh->vertices.empty() || mesh->triangles.empty())
        return false;
    // Only a plain pointer is handed over; the filter keeps owning the mesh.
    item.mesh = mesh;
    item.world = node().localToWorld();
    item.material = material;
    item.castShadows = castShadows;
    item.overlay = overlay;
    return true;
}

}  // namespace gw
