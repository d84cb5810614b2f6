// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/GroundLevel.h"

#include "platform/physics/MeshCollider.h"
#include "platform/scene/MeshFilter.h"

namespace ground_test {

// Vertices are laid out row by row along z with x running fastest, and neighbouring cells share
// them. A grid of 2 cells has side 3, which gives 9 vertices, 8 triangles and 24 indices.
std::shared_ptr<gw::Mesh> gridMesh(int cells, float spacing, float height, bool normals) {
    auto mesh = std::make_shared<gw::Mesh>();
    const int side = cells + 1;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x)
            mesh->vertices.emplace_back(x * spacing, height, z * spacing);
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const auto i = static_cast<std::uint32_t>(z * side + x);
            const auto s = static_cast<std::uint32_t>(side);
            // Both triangles of a cell are wound so that the cross product of their edges points
            // along +y, matching the upward normals below. Changing the index order would turn the
            // faces over.
            mesh->triangles.insert(mesh->triangles.end(),
                                   {i, i + s, i + 1, i + 1, i + s, i + s + 1});
        }
    }
    if (normals)
        mesh->normals.assign(mesh->vertices.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    return mesh;
}

// The base SetUp has to come first, since start() and the lorry rely on the level it prepares.
void GroundLevel::SetUp() {
    LevelTest::SetUp();
    start(R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [{"name": "Work", "components": [{"type": "CountedTask"}]}]}])");
    // glm::quat takes w first, so this is the identity rotation; with the lorry at the origin,
    // positions in the tests read the same locally and in the world.
    lorry().node().setPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

gw::SceneObject& GroundLevel::lorry() {
    return *w->findObject("Lorry");
}

// The holder is parented before it is placed, so `at` stays a world position even when the vehicle
// is not at the origin. A null vehicle means the lorry.
Deformer& GroundLevel::deformer(const glm::vec3& at, float spacing, gw::SceneObject* vehicle) {
    gw::SceneObject& holder = w->createObject("Deformer", &(vehicle ? *vehicle : lorry()).node());
    holder.node().setPosition(at);
    auto& d = holder.addComponent<Deformer>();
    d._spacing = spacing;
    return d;
}

// The mesh filter and the optional collider are added before the Deformable, so both are already
// on the object when it arrives.
Deformable& GroundLevel::ground(std::shared_ptr<gw::Mesh> mesh, const glm::vec3& at,
                                bool collider) {
    gw::SceneObject& patch = w.spawn("Ground");
    patch.node().setPosition(at);
    patch.addComponent<gw::MeshFilter>().setSharedMesh(std::move(mesh));
    if (collider)
        patch.addComponent<gw::MeshCollider>();
    return patch.addComponent<Deformable>();
}

}  // namespace ground_test
