// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped forest track: the KDM levels it through the player's inputs, and the painted trees
// it hits on the way become trees that fall.
#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "ground/TreeIds.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/TerrainRenderer.h"

namespace {

using ForestTrack = gw::test::ShippedLevel;

TEST_F(ForestTrack, TheKdmLevelsItAndTheTreesItHitsFall) {
    ASSERT_TRUE(load("A track through the forest"));
    gw::SceneObject* terrainObject = w->findObject("Terrain");
    ASSERT_NE(terrainObject, nullptr);
    const auto* terrain = terrainObject->getComponent<gw::TerrainRenderer>();
    // Counted before the drive, while the trees are still standing, and used below as the number
    // of tree entries to inspect.
    const std::size_t fellable = terrainObject->getComponentsInChildren<TreeIds>().size();
    ASSERT_GT(fellable, 0u) << "trees on the track carry colliders";

    Autopilot pilot(w.world());
    Autopilot::State state = Autopilot::State::Running;
    // The cap is 24000 frames, 400 seconds at 60 frames a second, so a stuck machine ends the
    // test. The pilot updates before each frame, so that frame runs on its latest inputs.
    for (int i = 0; i < 60 * 400 && state == Autopilot::State::Running; ++i) {
        state = pilot.update();
        frame();
    }
    ASSERT_EQ(state, Autopilot::State::Won) << pilot.failure();

    int hidden = 0;
    // Relies on the trees with colliders having the ids from 0 to fellable - 1 in the terrain's
    // list.
    for (std::size_t id = 0; id < fellable; ++id)
        hidden += terrain->trees[id].hidden() ? 1 : 0;
    EXPECT_GT(hidden, 0) << "the machine ran into the trees on its track";
    int fallen = 0;
    for (gw::Node* child : terrainObject->node().children()) {
        auto* body = child->object().getComponent<gw::Rigidbody>();
        if (body && child->object().name() == "TreeTemplate(Clone)") {
            ++fallen;
            EXPECT_GT(child->position().y, -1.0f) << "a felled tree lies on the ground";
            // The dot product is 1 for an upright tree, 0 for one lying flat and -1 for one upside
            // down; the small negative bound leaves room for rounding when it lies flat.
            EXPECT_GT(glm::dot(child->up(), glm::vec3(0.0f, 1.0f, 0.0f)), -0.01f)
                << "a felled tree does not stand on its head";
        }
    }
    EXPECT_EQ(fallen, hidden) << "each hidden tree became one body";
}

}  // namespace
