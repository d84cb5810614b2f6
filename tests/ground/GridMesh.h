// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Mesh.h"

namespace ground_test {

// A square grid of `cells` x `cells` cells of `spacing` metres at height `height`, in the xz
// plane from the origin, with upward normals unless told otherwise.
inline std::shared_ptr<gw::Mesh> gridMesh(int cells, float spacing, float height,
                                          bool normals = true) {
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
            mesh->triangles.insert(mesh->triangles.end(),
                                   {i, i + s, i + 1, i + 1, i + s, i + s + 1});
        }
    }
    if (normals)
        mesh->normals.assign(mesh->vertices.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    return mesh;
}

}  // namespace ground_test
