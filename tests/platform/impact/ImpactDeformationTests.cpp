// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/impact/ImpactDeformation.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshFilter.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// A 4 m wall standing on the ground, its face towards -Z at z = 9, its collider a hull if
// `convex`; optionally a ball flying at it along +Z at `speed`.
std::string wallScene(const std::string& deformation, bool enabled, float speed,
                      bool filterFirst = true, bool convex = false) {
    const std::string filter =
        R"({"type": "MeshFilter", "fields": {"primitive": "Box", "size": [4, 4, 2]}})";
    const std::string impact = R"({"type": "ImpactDeformation", "enabled": )" +
                               std::string(enabled ? "true" : "false") + R"(, "fields": )" +
                               deformation + "}";
    const std::string components = filterFirst ? filter + ", " + impact : impact + ", " + filter;
    std::string scene = R"({"objects": [
        {"name": "Wall", "position": [0, 2, 10], "components": [)" +
                        components + R"(,
            {"type": "Rigidbody", "fields": {"isKinematic": true}},
            {"type": "MeshCollider", "fields": {"useFilterMesh": true, "convex": )" +
                        std::string(convex ? "true" : "false") + R"(}}]})";
    if (speed > 0.0f) {
        scene += R"(,
        {"name": "Ball", "position": [0, 2, 6], "components": [
            {"type": "Rigidbody", "fields": {"mass": 500, "useGravity": false}},
            {"type": "SphereCollider", "fields": {"radius": 0.6}}]})";
    }
    return scene + "]}";
}

// How far the wall's face has been pushed in at its middle: the ray's hit distance from z = 0
// beyond the 9 m of the untouched face.
float dentSeenByRay(test::TestWorld& w) {
    const auto hit = PhysicsSystem::raycast(w.world(), {0, 2, 0}, {0, 0, 1}, 50.0f);
    return hit ? hit->distance - 9.0f : -1.0f;
}

// How far any vertex of the mesh has moved since `before`, at most.
float deepestDent(const MeshFilter& filter, const std::vector<glm::vec3>& before) {
    float deepest = 0.0f;
    const std::vector<glm::vec3>& now = filter.mesh()->vertices;
    EXPECT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < std::min(now.size(), before.size()); ++i) {
        deepest = std::max(deepest, glm::distance(now[i], before[i]));
        if (before[i].z > 0.999f) {
            EXPECT_EQ(now[i], before[i]) << "the back face is untouched";
        }
    }
    return deepest;
}

TEST(ImpactDeformation, ABallHittingTheEnabledWallDentsWhatIsDrawnAndWhatCollides) {
    struct Case {
        const char* what;
        bool enabled;
        float speed;  // m/s of the ball
        bool dents;
    };
    const Case cases[] = {
        {"enabled, a hard hit", true, 8.0f, true},
        {"disabled", false, 8.0f, false},
        {"slower than the least speed that marks", true, 0.5f, false},
    };
    for (const Case& c : cases) {
        test::TestWorld w;
        w.load(wallScene(R"({"minImpactSpeed": 1, "forceResistance": 0, "depthPerSpeed": 0.05,
                             "dentRadius": 1.0, "maxDent": 0.3, "cellSize": 0.25})",
                         c.enabled, c.speed));
        w.frame();
        auto* filter = w->findObject("Wall")->getComponent<MeshFilter>();
        auto* collider = w->findObject("Wall")->getComponent<MeshCollider>();
        auto* impact = w->findObject("Wall")->getComponent<ImpactDeformation>();
        EXPECT_EQ(collider->mesh(), filter->sharedMesh()) << c.what << ": one shape for both";
        const std::vector<glm::vec3> before = filter->mesh()->vertices;
        w->findObject("Ball")->getComponent<Rigidbody>()->setVelocity({0, 0, c.speed});
        w.run(1.0f);
        EXPECT_EQ(impact->impactCount() > 0, c.dents) << c.what;
        const float deepest = deepestDent(*filter, before);
        if (c.dents) {
            EXPECT_GT(deepest, 0.1f) << c.what;
            EXPECT_LE(deepest, 0.3f + 1e-4f) << c.what << ": within maxDent";
        } else {
            EXPECT_LT(deepest, 1e-5f) << c.what;
        }
    }
}

TEST(ImpactDeformation, TheColliderFollowsTheDentInTheSameStep) {
    test::TestWorld w;
    // A triangle-mesh collider (not a hull) shows a dent to a ray.
    w.load(wallScene(R"({"cellSize": 0.25, "dentRadius": 1.0, "maxDent": 0.4})", true, 0.0f));
    w->findObject("Wall")->getComponent<MeshCollider>()->setConvex(false);
    w.frame();
    EXPECT_NEAR(dentSeenByRay(w), 0.0f, 1e-3f);
    auto* impact = w->findObject("Wall")->getComponent<ImpactDeformation>();
    const glm::vec3 contact[] = {{0, 2, 9}};
    ASSERT_TRUE(impact->impact(contact, {0, 0, 1}, 20.0f));
    const float expected = std::min(impact->depthFor(20.0f), 0.4f);
    EXPECT_NEAR(dentSeenByRay(w), expected, 0.02f);
}

TEST(ImpactDeformation, CachingOnLoadMakesTheCopyBeforeAnyHitWhateverTheComponentOrder) {
    struct Case {
        bool cacheOnLoad;
        bool filterFirst;
        bool preparedOnLoad;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        test::TestWorld w;
        w.load(wallScene(std::string(R"({"cellSize": 0.5, "cacheOnLoad": )") +
                             (c.cacheOnLoad ? "true" : "false") + "}",
                         false, 0.0f, c.filterFirst));
        w.frame();
        SceneObject& wall = *w->findObject("Wall");
        auto* impact = wall.getComponent<ImpactDeformation>();
        auto* filter = wall.getComponent<MeshFilter>();
        EXPECT_EQ(impact->prepared(), c.preparedOnLoad)
            << "cache " << c.cacheOnLoad << ", filter first " << c.filterFirst;

        // Whenever the copy is made, the first hit dents the filter's own mesh and collider.
        const glm::vec3 contact[] = {{0, 2, 9}};
        EXPECT_TRUE(impact->impact(contact, {0, 0, 1}, 20.0f));
        EXPECT_GT(filter->mesh()->vertices.size(), 24u) << "the split copy, not the box";
        EXPECT_EQ(wall.getComponent<MeshCollider>()->mesh(), filter->sharedMesh());
        // The front face's middle (local (0, 0, -1)) is pressed in along +Z.
        const std::vector<glm::vec3>& v = filter->mesh()->vertices;
        const auto middle = std::min_element(v.begin(), v.end(), [](glm::vec3 a, glm::vec3 b) {
            return glm::length(glm::vec2(a.x, a.y)) + a.z < glm::length(glm::vec2(b.x, b.y)) + b.z;
        });
        EXPECT_GT(middle->z, -1.0f + 0.05f);
    }
}

// A hull shows no hollow: it takes the mesh's own corners, dented alike, so a hit in the face
// leaves it as it was and one at a corner pulls that corner in.
TEST(ImpactDeformation, AConvexColliderTakesTheCornersDentedAlike) {
    struct Case {
        const char* what;
        glm::vec3 contact;    // where the hit lands on the front face
        float nearTheCorner;  // m beyond z = 9 a ray meets the hull at (1.8, 3.8) afterwards
    };
    const Case cases[] = {
        // what, contact, nearTheCorner
        {"in the middle of the face", {0, 2, 9}, 0.0f},
        {"at the top right corner", {2, 4, 9}, 0.36f},
    };
    for (const Case& c : cases) {
        test::TestWorld w;
        w.load(wallScene(R"({"cellSize": 0.25, "dentRadius": 1.0, "maxDent": 0.4,
                             "forceResistance": 0})",
                         true, 0.0f, true, true));
        SceneObject& wall = *w->findObject("Wall");
        auto* collider = wall.getComponent<MeshCollider>();
        w.frame();
        auto* filter = wall.getComponent<MeshFilter>();
        const std::vector<glm::vec3> drawnBefore = filter->mesh()->vertices;
        const glm::vec3 contact[] = {c.contact};
        ASSERT_TRUE(wall.getComponent<ImpactDeformation>()->impact(contact, {0, 0, 1}, 20.0f));
        w.frame();
        EXPECT_EQ(collider->mesh()->vertices.size(), 24u) << c.what << ": the box's own corners";
        EXPECT_GT(deepestDent(*filter, drawnBefore), 0.3f) << c.what << ": the drawn mesh dents";
        const auto hit = PhysicsSystem::raycast(w.world(), {1.8f, 3.8f, 0}, {0, 0, 1}, 50.0f);
        ASSERT_TRUE(hit) << c.what;
        EXPECT_NEAR(hit->distance - 9.0f, c.nearTheCorner, 0.03f) << c.what;
    }
}

TEST(ImpactDeformation, ANodeSquashedFlatIsLeftWhole) {
    test::TestWorld w;
    w.load(wallScene(R"({"cellSize": 0.5, "impactShape": "Flat"})", true, 0.0f));
    SceneObject& wall = *w->findObject("Wall");
    wall.node().setLocalScale({1.0f, 0.0f, 1.0f});
    w.frame();
    const glm::vec3 contact[] = {{0, 2, 9}};
    EXPECT_FALSE(wall.getComponent<ImpactDeformation>()->impact(contact, {0, 0, 1}, 20.0f));
    for (const glm::vec3& v : wall.getComponent<MeshFilter>()->mesh()->vertices)
        ASSERT_FALSE(glm::any(glm::isnan(v))) << "no vertex is lost to a division by zero";
}

TEST(ImpactDeformation, ResistanceTakesItsShareOfTheSpeed) {
    ImpactDeformation impact;
    impact.depthPerSpeed = 0.1f;
    impact.minImpactSpeed = 1.0f;
    impact.forceResistance = 0.1f;
    EXPECT_NEAR(impact.depthFor(10.0f), 0.9f, 1e-5f);
    impact.forceResistance = 1.0f;
    EXPECT_EQ(impact.depthFor(10.0f), 0.0f) << "a fully resistant material never dents";
    impact.forceResistance = 0.0f;
    EXPECT_EQ(impact.depthFor(0.99f), 0.0f);
}

}  // namespace
}  // namespace gw
