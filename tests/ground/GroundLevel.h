// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "ground/Deformable.h"
#include "ground/Deformer.h"
#include "missions/LevelTest.h"
#include "platform/core/Mesh.h"

namespace ground_test {

// A square grid of `cells` x `cells` cells of `spacing` metres at height `height`, in the xz
// plane from the origin, with upward normals unless told otherwise.
std::shared_ptr<gw::Mesh> gridMesh(int cells, float spacing, float height, bool normals = true);

// The mission test level running one counted task with the lorry as the current vehicle,
// moved to the origin; deformers go on the lorry, grounds anywhere.
class GroundLevel : public missions_test::LevelTest {
protected:
    void SetUp() override;

    gw::SceneObject& lorry();
    // A deformer on `vehicle` (the lorry by default) at a world position.
    Deformer& deformer(const glm::vec3& at, float spacing = 0.0f,
                       gw::SceneObject* vehicle = nullptr);
    // A ground object at `at` holding `mesh`, with a mesh collider when asked; its first frame
    // has not run yet, so its fields can still be set.
    Deformable& ground(std::shared_ptr<gw::Mesh> mesh, const glm::vec3& at = glm::vec3(0.0f),
                       bool collider = false);
};

}  // namespace ground_test
