// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/ObjectsPhysicsAdd.h"

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace {

// A 100 x 100 m terrain at (-50, 0, -50) with two painted trees of one template, a collider at
// the first tree (and one without its id), a crate and a kinematic barrel on the loose-object
// layer, and the machine.
constexpr const char* forest = R"({"objects": [
    {"id": "pine", "name": "Pine", "active": false, "components": [
        {"type": "CapsuleCollider", "enabled": false, "fields": {"radius": 0.3, "height": 5}}]},
    {"id": "terrain", "name": "Terrain", "position": [-50, 0, -50], "components": [
        {"type": "TerrainCollider"},
        {"type": "TerrainRenderer", "fields": {"samplesX": 2, "samplesZ": 2, "spacing": [100, 100], "heights": [0, 0, 0, 0],
            "verticalSize": 10, "treePrototypes": ["pine"], "trees": [
                {"prototype": 0, "position": [0.6, 0, 0.5], "widthScale": 2, "heightScale": 3,
                 "rotation": 30, "color": [0.5, 1, 1, 1]},
                {"prototype": 0, "position": [0.2, 0.1, 0.3]}]}}],
     "children": [
        {"name": "TreeCollider0", "tag": "Terrain", "position": [60, 0, 50], "components": [
            {"type": "CapsuleCollider"}, {"type": "TreeIds", "fields": {"Id": 0}}]},
        {"name": "Bush", "tag": "Terrain", "components": [{"type": "BoxCollider"}]}]},
    {"name": "Crate", "layer": "SmallObjects", "position": [20, 0, 0], "components": [
        {"type": "BoxCollider"}]},
    {"name": "Barrel", "layer": "SmallObjects", "position": [25, 0, 0], "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "BoxCollider"}]},
    {"name": "Machine", "position": [0, 0, -30], "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "BoxCollider"},
        {"type": "ObjectsPhysicsAdd", "fields": {"terrain": "terrain"}}]}]})";

// Hits are fed straight to the machine's collision handler and the outcome is read from the
// terrain, the hit objects and the log. The raw pointers belong to the world `w`, so a test that
// destroys an object must not use its pointer afterwards.
class ObjectsPhysicsAddTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Component types are registered before loading because the scene names them as strings.
        registerGameComponents();
        w.load(forest);
        // The frame lets the machine's component start up before a test looks at what it gathered
        // about the trees.
        w.frame();
        machine = w->findObject("Machine")->getComponent<ObjectsPhysicsAdd>();
        terrain = w->findObject("Terrain")->getComponent<gw::TerrainRenderer>();
    }
    // Only the collider is filled in, and no physics contact is needed. The named object must
    // exist and have a collider.
    void hit(const char* name) {
        gw::Collision collision;
        collision.collider = w->findObject(name)->getComponent<gw::Collider>();
        machine->onCollisionEnter(collision);
    }
    // Bodies are recognised by the clone name of the "Pine" template and looked for among the
    // terrain's direct children, so renaming the template in the scene would make this count 0.
    int treeBodies() {
        int count = 0;
        for (gw::Node* child : terrain->node().children())
            count += child->object().name() == "Pine(Clone)" ? 1 : 0;
        return count;
    }

    gw::test::TestWorld w;
    ObjectsPhysicsAdd* machine = nullptr;
    gw::TerrainRenderer* terrain = nullptr;
};

// Tree positions are fractions of the terrain's size, here 100 x 10 x 100 m, offset by its corner.
// Tree 0 at (0.6, 0, 0.5) gives (60, 0, 50) and, less 50 in x and z, (10, 0, 0). Tree 1 at (0.2,
// 0.1, 0.3) gives (20, 1, 30) and so (-30, 1, -20).
TEST_F(ObjectsPhysicsAddTest, TreesStandAtTheirShareOfTheTerrainInTheWorld) {
    ASSERT_EQ(machine->tIPositions.size(), 2u);
    EXPECT_NEAR(glm::distance(machine->tIPositions[0], glm::vec3(10.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(machine->tIPositions[1], glm::vec3(-30.0f, 1.0f, -20.0f)), 0.0f,
                1e-4f);
    EXPECT_EQ(machine->tIbackup.size(), 2u);
}

// The second hit goes to the handler even though the first has switched the collider off, which
// the physics would not normally let happen. The handler must therefore notice by itself that this
// tree has already been turned into a body.
TEST_F(ObjectsPhysicsAddTest, AHitTreeBecomesOneBodyWherePaintedAndThePaintedOneHides) {
    hit("TreeCollider0");
    hit("TreeCollider0");
    ASSERT_EQ(treeBodies(), 1) << "the same tree collider hit twice makes one body";
    EXPECT_FALSE(w->findObject("TreeCollider0")->getComponent<gw::Collider>()->enabled())
        << "its collider is switched off";

    // `go` refers to the body made by the hit, which is checked against the painted tree's place,
    // turn and size.
    gw::SceneObject& body = *machine->go;
    EXPECT_TRUE(body.activeInHierarchy());
    EXPECT_EQ(body.node().parent(), &terrain->node());
    EXPECT_NEAR(glm::distance(body.node().position(), glm::vec3(10.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(body.node().eulerAngles().y, 30.0f, 1e-3f) << "turned by the tree's rotation";
    // The width scale of 2 applies to both x and z, the height scale of 3 to y.
    EXPECT_EQ(body.node().localScale(), glm::vec3(2.0f, 3.0f, 2.0f)) << "as big as it was drawn";
    auto* rb = body.getComponent<gw::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->mass(), 100.0f);
    // Only rotation about y is frozen, so the tree can topple in any direction but not spin about
    // the vertical.
    EXPECT_EQ(rb->freezeRotation(), glm::bvec3(false, true, false));
    EXPECT_FALSE(rb->isKinematic());
    // The template is inactive and its collider disabled, so a plain copy would be neither seen
    // nor hit; both have to be switched on in the clone.
    EXPECT_TRUE(body.getComponent<gw::Collider>()->enabled()) << "the template's is off";

    // The collider's TreeIds value of 0 picks this entry. The tree stays in the list with zero
    // scales and a clear colour, so the indices of the other trees do not shift.
    const gw::TerrainTree& painted = terrain->trees[0];
    EXPECT_TRUE(painted.hidden());
    EXPECT_EQ(painted.widthScale, 0.0f);
    EXPECT_EQ(painted.heightScale, 0.0f);
    EXPECT_EQ(painted.color, (gw::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(painted.rotation, 30.0f) << "the rest is as it was";
    EXPECT_FALSE(terrain->trees[1].hidden()) << "the other tree stands";
}

// The crate has no body and must be given one; the barrel has a kinematic one, which must be
// released and not doubled. Each woken object logs one "1".
TEST_F(ObjectsPhysicsAddTest, LooseObjectsWakeWithOneBodyEach) {
    gw::LogCapture log;
    hit("Crate");
    hit("Barrel");
    auto* crate = w->findObject("Crate");
    ASSERT_EQ(crate->getComponents<gw::Rigidbody>().size(), 1u) << "a body is added";
    EXPECT_FALSE(crate->getComponent<gw::Rigidbody>()->isKinematic());
    auto* barrel = w->findObject("Barrel");
    ASSERT_EQ(barrel->getComponents<gw::Rigidbody>().size(), 1u) << "no second body";
    EXPECT_FALSE(barrel->getComponent<gw::Rigidbody>()->isKinematic());
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"1", "1"}));
}

// isCarDestroyTree turns off the handling of trees alone: the tree hit leaves no body, no hidden
// tree and an enabled collider, while the crate still gets its body.
TEST_F(ObjectsPhysicsAddTest, AMachineThatSparesTreesStillWakesLooseObjects) {
    machine->isCarDestroyTree = false;
    hit("TreeCollider0");
    hit("Crate");
    EXPECT_EQ(treeBodies(), 0);
    EXPECT_FALSE(terrain->trees[0].hidden());
    EXPECT_TRUE(w->findObject("TreeCollider0")->getComponent<gw::Collider>()->enabled());
    EXPECT_NE(w->findObject("Crate")->getComponent<gw::Rigidbody>(), nullptr);
}

// The bush carries the "Terrain" tag like a tree collider but has no TreeIds component, so the tag
// alone must not be taken as proof of a tree.
TEST_F(ObjectsPhysicsAddTest, ATerrainColliderWithoutATreeIdIsIgnored) {
    hit("Bush");
    EXPECT_EQ(treeBodies(), 0);
    EXPECT_TRUE(w->findObject("Bush"));
}

TEST_F(ObjectsPhysicsAddTest, ThePaintedTreesComeBackWhenTheMachineGoes) {
    hit("TreeCollider0");
    ASSERT_TRUE(terrain->trees[0].hidden());
    // After this line `machine` must not be used again. The terrain is a separate object and stays
    // valid for the checks that follow the frame.
    w->destroy(machine->object());
    w.frame();
    EXPECT_FALSE(terrain->trees[0].hidden());
    EXPECT_EQ(terrain->trees[0].widthScale, 2.0f);
    // Scale and colour are both compared because hiding the tree overwrote both; the values are
    // the ones painted in the scene.
    EXPECT_EQ(terrain->trees[0].color, (gw::Color{0.5f, 1.0f, 1.0f, 1.0f}));
}

}  // namespace
