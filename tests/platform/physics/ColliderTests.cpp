// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/Collider.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Height of the first collider straight below (x, 50, z), or NaN.
float heightAt(test::TestWorld& w, float x, float z) {
    // The ray starts at y = 50, so tops above that height are not measured. NaN for a miss makes
    // any EXPECT_NEAR on the result fail, so a missing collider cannot pass as height 0.
    const auto hit = PhysicsSystem::raycast(w.world(), {x, 50, z}, {0, -1, 0});
    return hit ? hit->point.y : std::numeric_limits<float>::quiet_NaN();
}

std::string nameAt(test::TestWorld& w, float x, float z) {
    const auto hit = PhysicsSystem::raycast(w.world(), {x, 50, z}, {0, -1, 0});
    // This is the name of the collider's own object, even when the body it belongs to sits on a
    // parent.
    return hit ? hit->collider->object().name() : "none";
}

TEST(ColliderShapes, ShapesTakeTheirFieldsAndTheNodesScale) {
    struct Case {
        const char* what;
        const char* object;  // JSON of one object at x = 0
        float top;           // height of its top
    };
    // Tops follow from half sizes: a box 3 high reaches 1.5, and a default box scaled by 2 reaches
    // 1. A capsule's height includes its caps, so 3 gives 1.5 upright, while lying down just its
    // radius of 0.5 counts. Turning the parent 90 degrees about z carries the child from (1, 0, 0)
    // to (0, 1, 0), and its half size makes 1.5. The terrain is moved by -1 so that its middle
    // sample lies at x = 0, z = 0.
    const Case cases[] = {
        {"box",
         R"({"name": "A", "components": [{"type": "BoxCollider", "fields": {"size": [2, 3, 2]}}]})",
         1.5f},
        {"scaled box",
         R"({"name": "A", "scale": [1, 2, 1], "components": [{"type": "BoxCollider"}]})", 1.0f},
        {"box off centre",
         R"({"name": "A", "components": [{"type": "BoxCollider", "fields": {"center": [0, 1, 0]}}]})",
         1.5f},
        {"sphere",
         R"({"name": "A", "position": [0, 1, 0], "components": [{"type": "SphereCollider", "fields": {"radius": 0.7}}]})",
         1.7f},
        {"scaled sphere",
         R"({"name": "A", "scale": 3, "components": [{"type": "SphereCollider"}]})", 1.5f},
        {"capsule",
         R"({"name": "A", "components": [{"type": "CapsuleCollider", "fields": {"height": 3}}]})",
         1.5f},
        {"lying capsule",
         R"({"name": "A", "components": [{"type": "CapsuleCollider", "fields": {"height": 3, "direction": "X"}}]})",
         0.5f},
        {"turned child",
         R"({"name": "A", "rotation": [0, 0, 90], "children": [{"name": "B", "position": [1, 0, 0], "components": [{"type": "BoxCollider"}]}]})",
         1.5f},
        {"terrain",
         R"({"name": "A", "position": [-1, 0, -1], "components": [{"type": "TerrainCollider", "fields": {"samplesX": 3, "samplesZ": 3, "spacing": [1, 1], "heights": [0, 0, 0, 0, 2, 0, 0, 0, 0]}}]})",
         2.0f},
    };
    for (const Case& c : cases) {
        test::TestWorld w;
        w.load(std::string(R"({"objects": [)") + c.object + "]}");
        // The ray is cast without running a frame first: colliders must be in place as soon as the
        // scene has loaded.
        EXPECT_NEAR(heightAt(w, 0, 0), c.top, 0.01f) << c.what;
    }
}

TEST(ColliderShapes, BadShapeDataIsReportedAndCollidesWithNothing) {
    test::TestWorld w;
    LogCapture log;
    w.load(R"({"objects": [{"name": "Yard", "children": [{"name": "Post", "components": [
        {"type": "SphereCollider", "fields": {"radius": -1}}]}]}]})");
    // The report gives the path from the root, so the object can be found when several share a
    // name.
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "SphereCollider on \"Yard/Post\": sphere radius must be positive"));
    EXPECT_TRUE(std::isnan(heightAt(w, 0, 0)));
    // The world must also keep stepping while a collider has no usable shape.
    w.run(0.1f);

    auto* sphere = w->findObject("Post")->getComponent<SphereCollider>();
    // A valid value set later builds the shape after all; the bad start does not disable the
    // collider for good.
    sphere->setRadius(1.0f);
    EXPECT_NEAR(heightAt(w, 0, 0), 1.0f, 1e-3f) << "mended by code";
    log.clear();
    // Unlike at load, there is now a good shape to fall back on. The bad radius is reported and
    // the sphere of radius 1 stays in the simulation.
    sphere->setRadius(0.0f);
    EXPECT_TRUE(log.contains(LogLevel::Error, "keeping its previous shape"));
    EXPECT_NEAR(heightAt(w, 0, 0), 1.0f, 1e-3f);
}

TEST(ColliderPlacement, CollidersOnMovingPartsOfABodyFollowTheParts) {
    test::TestWorld w;
    // Bucket has no body of its own and belongs to the Machine's two levels up. Its distance from
    // the machine is 1 + 4 = 5 along z.
    w.load(R"({"objects": [{"name": "Machine", "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}},
            {"type": "BoxCollider", "fields": {"size": [2, 1, 2]}}],
        "children": [{"name": "Boom", "position": [0, 0, 1], "children": [
            {"name": "Bucket", "position": [0, 0, 4], "components": [{"type": "BoxCollider"}]}]}]}]})");
    EXPECT_EQ(nameAt(w, 0, 5), "Bucket");
    SceneObject& boom = *w->findObject("Boom");
    // Swing the boom a quarter turn to the right: the bucket comes round to +x.
    boom.node().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // The frames after the turn let the physics side pick up the new pose of the node.
    w.run(0.1f);
    EXPECT_EQ(nameAt(w, 0, 5), "none");
    // The quarter turn about y takes the bucket's offset (0, 0, 4) to (4, 0, 0). With the boom's
    // own z of 1 this gives x = 4, z = 1.
    EXPECT_EQ(nameAt(w, 4, 1), "Bucket");
    EXPECT_EQ(w->findObject("Bucket")->getComponent<Collider>()->attachedRigidbody(),
              w->findObject("Machine")->getComponent<Rigidbody>());

    w->findObject("Machine")->node().setPosition({0, 10, 0});
    w.run(0.1f);
    // Raised by 10 with a half height of 0.5. The bucket keeps its turned place relative to the
    // machine.
    EXPECT_NEAR(heightAt(w, 4, 1), 10.5f, 1e-3f) << "and with the machine";
}

// A collider belongs to the nearest Rigidbody above it in the tree. Changing its parent must
// therefore move it to another body, or make it static when there is none above.
TEST(ColliderPlacement, MovedToAnotherParentItJoinsTheBodyAboveIt) {
    test::TestWorld w;
    w.load(R"({"objects": [
        {"name": "Lorry", "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}}],
         "children": [{"name": "Load", "position": [0, 2, 0], "components": [{"type": "BoxCollider"}]}]},
        {"name": "Crane", "position": [20, 0, 0],
         "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}}]}]})");
    SceneObject& load = *w->findObject("Load");
    Collider& collider = *load.getComponent<Collider>();
    Rigidbody* lorry = w->findObject("Lorry")->getComponent<Rigidbody>();
    Rigidbody* crane = w->findObject("Crane")->getComponent<Rigidbody>();
    w.run(0.1f);
    ASSERT_EQ(collider.attachedRigidbody(), lorry);

    struct Move {
        const char* what;
        SceneObject* parent;  // none: a root
        Rigidbody* body;      // the body it belongs to afterwards; none: static
    };
    // The order matters, as each move starts from the parent the one before left. Together they
    // cover body to body, body to static and static to body.
    const Move moves[] = {
        {"hooked onto the crane", w->findObject("Crane"), crane},
        {"set down on its own", nullptr, nullptr},
        {"loaded back onto the lorry", w->findObject("Lorry"), lorry},
    };
    for (const Move& m : moves) {
        load.node().setParent(m.parent ? &m.parent->node() : nullptr);
        w.run(0.1f);
        EXPECT_EQ(collider.attachedRigidbody(), m.body) << m.what;
        // The place is read back from the node, so the check holds wherever setParent left it: the
        // collider has to be where its node is.
        const glm::vec3 at = load.node().position();
        EXPECT_EQ(nameAt(w, at.x, at.z), "Load") << m.what << ": found where it is";
    }
    load.node().setParent(&w->findObject("Crane")->node());
    w.run(0.1f);
    const glm::vec3 hooked = load.node().position();
    w->findObject("Crane")->node().setPosition({30, 0, 0});
    w.run(0.1f);
    // The crane goes from x = 20 to x = 30, so its load must turn up 10 further along x than where
    // it was hooked on.
    EXPECT_EQ(nameAt(w, hooked.x + 10, hooked.z), "Load") << "it travels with the crane";
}

// Counts the shapes it is asked for: each one is a rebuild of the simulated shape.
class CountingBoxCollider : public BoxCollider {
public:
    int shapesBuilt() const { return shapesBuilt_; }

protected:
    // shape is const, so the counter has to be mutable. The result is BoxCollider's own, which
    // keeps the collisions the same as for a plain box.
    ColliderShape shape(const glm::vec3& scale) const override {
        ++shapesBuilt_;
        return BoxCollider::shape(scale);
    }

private:
    mutable int shapesBuilt_ = 0;
};

// A scale worked out from a turned parent differs a little from frame to frame by rounding. Taking
// that for a resize would rebuild the shape over and over while a machine's arm swings.
TEST(ColliderPlacement, ShapesAreRebuiltForARealResizeOnlyNotForATurn) {
    struct Case {
        const char* what;
        glm::vec3 parentScale;  // the arm's scale while it turns
        bool rebuilt;
        float top;  // m, height of the box's top afterwards
    };
    // A scale of 1 leaves the arm as it was, so turning is the one change in the first case. In
    // the second the box becomes 3 high and its top goes from 0.5 to 1.5.
    const Case cases[] = {
        {"turning", glm::vec3(1.0f), false, 0.5f},
        {"turning and growing", glm::vec3(1.0f, 3.0f, 1.0f), true, 1.5f},
    };
    for (const Case& c : cases) {
        test::TestWorld w;
        SceneObject& arm = w.spawn("Arm");
        SceneObject& box = w.spawn("Box");
        box.node().setParent(&arm.node());
        auto& collider = box.addComponent<CountingBoxCollider>();
        w.run(0.1f);
        // Taken after the first frames, so the shapes built to set the collider up do not count.
        const int before = collider.shapesBuilt();
        arm.node().setLocalScale(c.parentScale);
        // Odd angles about a tilted axis leave rounding noise in the box's world scale.
        for (int step = 1; step <= 50; ++step) {
            arm.node().setLocalRotation(
                glm::angleAxis(glm::radians(7.3f * static_cast<float>(step)),
                               glm::normalize(glm::vec3(0.3f, 1, 0.1f))));
            w.run(0.02f);
        }
        // Back upright, so that the height of the top can be compared with a plain number and does
        // not depend on the last angle.
        arm.node().setLocalRotation(glm::quat(1, 0, 0, 0));
        w.run(0.1f);
        EXPECT_EQ(collider.shapesBuilt() > before, c.rebuilt) << c.what;
        EXPECT_NEAR(heightAt(w, 0, 0), c.top, 1e-3f) << c.what;
    }
}

// There is no body here, so moving the node is all that happens. The collider must appear at the
// new place and leave the old one.
TEST(ColliderPlacement, StaticCollidersFollowTheirNodes) {
    test::TestWorld w;
    w.load(R"({"objects": [{"name": "Gate", "components": [{"type": "BoxCollider"}]}]})");
    w->findObject("Gate")->node().setPosition({7, 0, 0});
    w.run(0.1f);
    EXPECT_EQ(nameAt(w, 7, 0), "Gate");
    EXPECT_EQ(nameAt(w, 0, 0), "none");
}

// A collider keeps its composed pose while nothing it is composed from changes: each kind of
// change must still reach it, however long it sat still before.
TEST(ColliderPlacement, EveryChangeAboveOrInTheColliderMovesIt) {
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas below capture nothing and reach objects by name in
        // the world they are given, because each case runs in a fresh one.
        void (*change)(test::TestWorld&);
        const char* box;  // the collider that should have moved
        // The second component is the world z, not y.
        glm::vec2 at;     // where it is found afterwards, looking down
        float top;        // m, height of its top there
    };
    // Before the change Load is at (0, 10) and Post at (0, -10) in x and z, each with its top at
    // 0.5. Load hangs under a body with Site above it and Bed between, and Post is static under
    // Yard and Gate, so changes can come from above the body, below it or from the collider
    // itself.
    const Case cases[] = {
        // what, change, box, at, top
        {"the yard under the static post moved",
         [](test::TestWorld& w) {
             w->findObject("Yard")->node().setPosition({5, 0, 0});
         },
         "Post",
         {5, -10},
         0.5f},
        {"the site under the lorry moved",
         [](test::TestWorld& w) {
             w->findObject("Site")->node().setPosition({5, 0, 0});
         },
         "Load",
         {5, 10},
         0.5f},
        {"the bed moved on the lorry",
         [](test::TestWorld& w) {
             // Bed lies between the body and the collider, so this change does not move the body:
             // 2 + 0.5 = 2.5.
             w->findObject("Bed")->node().setLocalPosition({0, 2, 0});
         },
         "Load",
         {0, 10},
         2.5f},
        {"the load's middle moved",
         [](test::TestWorld& w) {
             w->findObject("Load")->getComponent<BoxCollider>()->setCenter({3, 0, 0});
         },
         "Load",
         {3, 10},
         0.5f},
        {"the lorry grew",
         [](test::TestWorld& w) { w->findObject("Lorry")->node().setLocalScale(glm::vec3(2)); },
         "Load",
         {0, 20},
         1.0f},
        {"the static post's middle moved",
         [](test::TestWorld& w) {
             w->findObject("Post")->getComponent<BoxCollider>()->setCenter({3, 0, 0});
         },
         "Post",
         {3, -10},
         0.5f},
        {"the gate went over to the site, which then moved",
         [](test::TestWorld& w) {
             w->findObject("Gate")->node().setParent(&w->findObject("Site")->node());
             // These frames let the collider settle under its new parent. Moving Site afterwards
             // shows that it now follows the new chain above it and not the old one.
             w.run(0.1f);
             w->findObject("Site")->node().setPosition({5, 0, 0});
         },
         "Post",
         {5, -10},
         0.5f},
        {"the yard moved, the post's gate stayed in the world's place",
         [](test::TestWorld& w) {
             w->findObject("Gate")->node().setParent(nullptr);
             w.run(0.1f);
             // Gate is a root by now, so Yard's move must no longer reach Post, which stays at x =
             // 0.
             w->findObject("Yard")->node().setPosition({5, 0, 0});
         },
         "Post",
         {0, -10},
         0.5f},
    };
    for (const Case& c : cases) {
        test::TestWorld w;
        w.load(R"({"objects": [
            {"name": "Site", "children": [{"name": "Lorry",
                "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}}],
                "children": [{"name": "Bed", "children": [{"name": "Load", "position": [0, 0, 10],
                    "components": [{"type": "BoxCollider"}]}]}]}]},
            {"name": "Yard", "children": [{"name": "Gate", "children": [{"name": "Post",
                "position": [0, 0, -10], "components": [{"type": "BoxCollider"}]}]}]}]})");
        // Gives the colliders time to come to rest, so the change has to wake a pose that has been
        // kept for many frames.
        w.run(0.5f);
        c.change(w);
        w.run(0.1f);
        EXPECT_EQ(nameAt(w, c.at.x, c.at.y), c.box) << c.what;
        EXPECT_NEAR(heightAt(w, c.at.x, c.at.y), c.top, 1e-3f) << c.what;
    }
}

// No frame is run between the switches and the rays: raycasts must see each change at once.
TEST(ColliderPlacement, SwitchedOffCollidersAreSeenThrough) {
    test::TestWorld w;
    w.load(R"({"objects": [
        {"name": "Low", "components": [{"type": "BoxCollider"}]},
        {"name": "High", "position": [0, 3, 0], "components": [{"type": "BoxCollider"}]}]})");
    EXPECT_EQ(nameAt(w, 0, 0), "High");
    w->findObject("High")->getComponent<Collider>()->setEnabled(false);
    EXPECT_EQ(nameAt(w, 0, 0), "Low");
    // Switching off the whole object hides its collider just as disabling the component does.
    w->findObject("Low")->setActive(false);
    EXPECT_EQ(nameAt(w, 0, 0), "none");
    // High comes back while Low stays off, so each is switched independently and can return after
    // being hidden.
    w->findObject("High")->getComponent<Collider>()->setEnabled(true);
    EXPECT_EQ(nameAt(w, 0, 0), "High");
}

TEST(ColliderPlacement, TriggerMadeSolidStartsPushing) {
    // A dozer blade that becomes solid for a destroy task.
    test::TestWorld w;
    // Ground has its top at y = 0 and the blade hangs 0.1 above it, so it does not scrape. The
    // brick reaches from z = 1.5 to 2.5, across the blade's path.
    w.load(R"({"objects": [
        {"name": "Ground", "position": [0, -1, 0], "components": [
            {"type": "BoxCollider", "fields": {"size": [40, 2, 40]}}]},
        {"name": "Blade", "position": [0, 0.6, 0], "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}},
            {"type": "BoxCollider", "fields": {"size": [3, 1, 0.3], "isTrigger": true}}]},
        {"name": "Brick", "position": [0, 0.5, 2], "components": [
            {"type": "Rigidbody"}, {"type": "BoxCollider"}]}]})");
    SceneObject& blade = *w->findObject("Blade");
    // 60 steps of 0.05 carry the blade 3 m along z, past the brick's starting place at z = 2. Each
    // step is followed by a frame, so the blade moves through the brick and does not jump over it.
    auto drive = [&] {
        for (int i = 0; i < 60; ++i) {
            blade.node().translate({0, 0, 0.05f}, Space::World);
            w.frame();
        }
    };
    drive();
    EXPECT_NEAR(w->findObject("Brick")->node().position().z, 2.0f, 0.05f) << "passes through";
    // The blade goes back to the start while it is still a trigger, with some frames to take
    // effect. Made solid first, it could push the brick on its way back.
    blade.node().setPosition({0, 0.6f, 0});
    w.run(0.2f);
    blade.getComponent<Collider>()->setTrigger(false);
    drive();
    EXPECT_GT(w->findObject("Brick")->node().position().z, 2.5f) << "pushed";
}

TEST(MeshColliders, MeshesSetFromCodeAndHandedBackAfterEdits) {
    test::TestWorld w;
    w.load(R"({"objects": [{"name": "Soil", "components": [{"type": "MeshCollider"}]}]})");
    auto* collider = w->findObject("Soil")->getComponent<MeshCollider>();
    EXPECT_TRUE(std::isnan(heightAt(w, 4, 4))) << "no mesh yet";

    auto mesh = std::make_shared<Mesh>(test::gridMesh(8, 1.0f));
    collider->setMesh(mesh);
    EXPECT_NEAR(heightAt(w, 4, 4), 0.0f, 1e-3f);

    // A grid of 8 cells has 9 vertices per row, so 4 * 9 + 4 is the vertex at x = 4, z = 4.
    mesh->vertices[4 * 9 + 4].y = -0.5f;
    collider->setMesh(nullptr);
    EXPECT_TRUE(std::isnan(heightAt(w, 4, 4)));
    // The same mesh object comes back with other contents. The collider must build from the
    // vertices again and not reuse a shape because the pointer is familiar.
    collider->setMesh(mesh);
    EXPECT_NEAR(heightAt(w, 4, 4), -0.5f, 1e-3f);

    mesh->vertices[4 * 9 + 4].y = 0.5f;
    // After an edit in place the collider has to be told; this call rebuilds the shape without
    // taking the mesh away first.
    collider->meshChanged();
    EXPECT_NEAR(heightAt(w, 4, 4), 0.5f, 1e-3f);
}

TEST(MeshColliders, TakeTheMeshOfTheirObjectsFilterWhenTheSceneLoads) {
    test::TestWorld w;
    // The MeshCollider names no mesh of its own, so the flat square in the MeshFilter beside it is
    // used, at the object's height of 2.
    w.load(R"({"objects": [{"name": "Pad", "position": [0, 2, 0], "components": [
        {"type": "MeshFilter", "fields": {"meshData": {
            "vertices": [[-5, 0, -5], [5, 0, -5], [-5, 0, 5], [5, 0, 5]],
            "triangles": [0, 2, 1, 1, 2, 3]}}},
        {"type": "MeshCollider"}]}]})");
    EXPECT_NEAR(heightAt(w, 1, 1), 2.0f, 1e-3f) << "collides before any code hands it a mesh";
    auto* collider = w->findObject("Pad")->getComponent<MeshCollider>();
    // An explicit null is a decision and must not send the collider back to the filter's mesh.
    collider->setMesh(nullptr);
    EXPECT_TRUE(std::isnan(heightAt(w, 1, 1))) << "a mesh taken away stays away";
}

TEST(MeshColliders, ConvexMeshOnABodyFallsAndRests) {
    test::TestWorld w;
    w.load(R"({"objects": [
        {"name": "Ground", "position": [0, -1, 0], "components": [
            {"type": "BoxCollider", "fields": {"size": [40, 2, 40]}}]},
        {"name": "Rubble", "position": [0, 3, 0], "components": [
            {"type": "Rigidbody"}, {"type": "MeshCollider", "fields": {"convex": true}}]}]})");
    // The three low bits of i choose the signs of x, y and z, which gives the eight corners of a
    // unit cube: i = 5 is (0.5, -0.5, 0.5). There are no triangles, since a convex shape is built
    // from the points alone.
    auto cube = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i)
        cube->vertices.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f,
                                    i & 4 ? 0.5f : -0.5f);
    w->findObject("Rubble")->getComponent<MeshCollider>()->setMesh(cube);
    w.run(3.0f);
    // At rest on the ground's top at y = 0, the centre of the cube is half an edge up. The
    // tolerance leaves room for the small overlap or gap of a resting contact.
    EXPECT_NEAR(w->findObject("Rubble")->node().position().y, 0.5f, 0.03f);
}

TEST(TerrainColliders, HeightfieldSetFromCode) {
    test::TestWorld w;
    w.load(R"({"objects": [{"name": "Hill", "position": [10, 0, 10], "scale": [2, 3, 2],
        "components": [{"type": "TerrainCollider"}]}]})");
    w->findObject("Hill")->getComponent<TerrainCollider>()->setHeightfield(
        HeightfieldShape{3, 3, {1, 1}, {0, 0, 0, 0, 1, 0, 0, 0, 0}});
    // The middle sample is at (1, 1) in the terrain's own space. Scaled by 2 and moved by 10 it
    // lies at x = 12, z = 12, and its height of 1 is scaled by 3.
    EXPECT_NEAR(heightAt(w, 12, 12), 3.0f, 1e-3f) << "the middle sample, scaled";
    // Halfway between the edge sample at x = 10, height 0, and the middle one at x = 12, height 3.
    // The point lies on the line joining two samples, so the result does not depend on how the
    // cells are split into triangles.
    EXPECT_NEAR(heightAt(w, 11, 12), 1.5f, 1e-3f);
}

}  // namespace
}  // namespace gw
