// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

#include "ContactListener.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

using test::ContactListener;
using Lines = std::vector<std::string>;

// Each test loads a scene from JSON into w, lets simulated time pass and then reads what the
// ContactListener components wrote. The journal and the layer names are static state shared by the
// whole test program, so they are put right around every test.
class PhysicsSystemTest : public ::testing::Test {
protected:
    // Registration comes before any load so that the scenes can name "ContactListener" as a
    // component type. Clearing drops lines left over from an earlier test.
    void SetUp() override {
        test::registerContactListener();
        ContactListener::clear();
    }
    // Undoes the layer name given in the raycast test, which would otherwise carry over into later
    // tests.
    void TearDown() override { Layers::resetToDefaults(); }

    SceneObject& object(const char* name) {
        SceneObject* found = w->findObject(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    test::TestWorld w;
};

TEST_F(PhysicsSystemTest, BothSidesHearOfABallFallingThroughATrigger) {
    w.load(R"({"objects": [
        {"name": "Zone", "position": [0, 5, 0], "components": [
            {"type": "BoxCollider", "fields": {"size": [4, 2, 4], "isTrigger": true}},
            {"type": "ContactListener"}]},
        {"name": "Ball", "position": [0, 8, 0], "components": [
            {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.5}},
            {"type": "ContactListener"}]}]})");
    w.run(2.0f);
    // The zone spans y = 4 to 6 and the ball's radius is 0.5, so it touches from y = 6.5 down to
    // 3.5. The zone's object hears first in each pair of calls. Stays are absent because hearStays
    // has not been switched on.
    EXPECT_EQ(ContactListener::journal(),
              (Lines{"Zone enter Ball", "Ball enter Zone", "Zone exit Ball", "Ball exit Zone"}));
    EXPECT_LT(object("Ball").node().position().y, 0.0f) << "a trigger stops nothing";
}

TEST_F(PhysicsSystemTest, StaysComeEveryStepWhileInside) {
    w.load(R"({"objects": [
        {"name": "Zone", "components": [
            {"type": "BoxCollider", "fields": {"size": [4, 4, 4], "isTrigger": true}},
            {"type": "ContactListener"}]},
        {"name": "Crate", "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "BoxCollider"}]}]})");
    // Set before the first run, so no stay goes unrecorded.
    object("Zone").getComponent<ContactListener>()->hearStays = true;
    // Steps are counted from the world's own clock instead of being worked out from 0.5 s, so the
    // way run() divides time into steps does not matter.
    const auto stepsBefore = w->time().physicsStepCount;
    w.run(0.5f);
    const auto steps = static_cast<long>(w->time().physicsStepCount - stepsBefore);
    const Lines& lines = ContactListener::journal();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Zone enter Crate");
    // The first step reports the enter in place of a stay: 25 steps would give one enter and 24
    // stays.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Zone stay Crate"), steps - 1);
}

TEST_F(PhysicsSystemTest, BodyObjectHearsOfItsChildColliders) {
    w.load(R"({"objects": [
        {"name": "Ground", "tag": "Ground", "position": [0, -1, 0], "components": [
            {"type": "BoxCollider", "fields": {"size": [20, 2, 20]}}]},
        {"name": "Excavator", "position": [0, 3, 0], "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "ContactListener"}],
         "children": [
            {"name": "Bucket", "position": [0, 0, 3], "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true}}]}]}]})");
    w.run(0.1f);
    EXPECT_TRUE(ContactListener::journal().empty());
    // Moves the scene node, not the body; the physics side has to pick up the new place, and the
    // child bucket comes along, still 3 m ahead in z.
    object("Excavator").node().setPosition({0, 0.2f, 0});
    w.run(0.1f);
    // The bucket has no Rigidbody of its own, so its collider counts as part of the Excavator's
    // body, and the event goes to and names that object.
    EXPECT_EQ(ContactListener::journal(), (Lines{"Excavator enter Ground"}))
        << "the bucket's trigger, heard by the machine that carries it";
}

TEST_F(PhysicsSystemTest, SwitchingAnObjectOffInsideATriggerRaisesNoExit) {
    w.load(R"({"objects": [
        {"name": "Zone", "components": [
            {"type": "BoxCollider", "fields": {"size": [4, 4, 4], "isTrigger": true}},
            {"type": "ContactListener"}]},
        {"name": "Rock", "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "SphereCollider"}]}]})");
    SceneObject& rock = object("Rock");
    w.run(0.2f);
    ASSERT_EQ(ContactListener::journal(), (Lines{"Zone enter Rock"}));
    rock.setActive(false);
    w.run(0.5f);
    // Going inactive ends the overlap silently. A component that counts enters against exits
    // cannot rely on an exit here.
    EXPECT_EQ(ContactListener::journal(), (Lines{"Zone enter Rock"}));
    rock.setActive(true);
    w.run(0.2f);
    // The pair was forgotten while the rock was off, so coming back is a fresh enter and not a
    // stay.
    EXPECT_EQ(ContactListener::journal(), (Lines{"Zone enter Rock", "Zone enter Rock"}));
}

TEST_F(PhysicsSystemTest, CollisionsTellBothObjectsWithRelativeVelocityAndContacts) {
    w.load(R"({"objects": [
        {"name": "Ground", "position": [0, -1, 0], "components": [
            {"type": "BoxCollider", "fields": {"size": [20, 2, 20]}}, {"type": "ContactListener"}]},
        {"name": "Crate", "position": [0, 5.5, 0], "components": [
            {"type": "Rigidbody", "fields": {"mass": 20}}, {"type": "BoxCollider"},
            {"type": "ContactListener"}]}]})");
    w.run(2.0f);
    // One hit per side in 2 s: the crate lands after about 1 s, and lying on the ground afterwards
    // raises no further hits.
    ASSERT_EQ(ContactListener::journal(), (Lines{"Ground hit Crate", "Crate hit Ground"}));
    // Collisions are recorded in the same order as the journal lines, so index 0 is the ground's
    // view and 1 the crate's. In each view object() and rigidbody belong to the other party.
    const Collision& seenByGround = ContactListener::collisions()[0];
    const Collision& seenByCrate = ContactListener::collisions()[1];
    EXPECT_EQ(&seenByGround.object(), &object("Crate"));
    EXPECT_EQ(seenByGround.rigidbody, object("Crate").getComponent<Rigidbody>());
    EXPECT_EQ(seenByCrate.rigidbody, nullptr) << "the ground is static";
    // The crate's underside starts 5 m above the ground's top, which gives about 9.9 m/s. The
    // tolerance covers a speed that grows by roughly 0.2 m/s per step.
    EXPECT_NEAR(glm::length(seenByGround.relativeVelocity), std::sqrt(2.0f * 9.81f * 5.0f), 0.5f);
    EXPECT_EQ(seenByCrate.relativeVelocity, -seenByGround.relativeVelocity);
    ASSERT_FALSE(seenByCrate.contacts.empty());
    // Seen from the crate the normal points up, away from the ground and towards the hearer.
    EXPECT_NEAR(seenByCrate.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(seenByCrate.contacts[0].point.y, 0.0f, 0.05f);
}

TEST_F(PhysicsSystemTest, RaysHitOnlyTheNamedLayersAndFollowLayerChanges) {
    // Has to come before the load, because the scene refers to the layer by this name.
    Layers::setName(8, "SmallObjects");
    w.load(R"({"objects": [
        {"name": "Ground", "layer": "SmallObjects", "position": [0, -1, 0], "components": [
            {"type": "BoxCollider", "fields": {"size": [20, 2, 20]}}]},
        {"name": "Roof", "position": [0, 3, 0], "components": [
            {"type": "BoxCollider", "fields": {"size": [20, 0.2, 20]}}]},
        {"name": "Zone", "position": [0, 6, 0], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true}}]}]})");
    const glm::vec3 high(0, 10, 0);
    const glm::vec3 down(0, -1, 0);
    // No time has been run: loading alone makes the colliders visible to rays. The Zone at y = 6
    // is nearer but is a trigger, which is skipped by default; the Roof's top is at 3.1, hence
    // 6.9.
    auto hit = PhysicsSystem::raycast(w.world(), high, down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &object("Roof"));
    EXPECT_NEAR(hit->distance, 6.9f, 1e-3f);

    hit = PhysicsSystem::raycast(w.world(), high, down, 100.0f, Layers::mask({"SmallObjects"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &object("Ground"));

    hit = PhysicsSystem::raycast(w.world(), high, down, 100.0f, kAllLayers, true);
    EXPECT_EQ(&hit->collider->object(), &object("Zone")) << "triggers when asked for";

    EXPECT_FALSE(PhysicsSystem::raycast(w.world(), {0, 0.1f, 0}, down, 0.05f))
        << "too short to reach the ground";

    object("Roof").setLayer(8);
    hit = PhysicsSystem::raycast(w.world(), high, down, 100.0f, Layers::mask({"SmallObjects"}));
    EXPECT_EQ(&hit->collider->object(), &object("Roof")) << "the new layer counts at once";

    // A layer set while the object is off has to be in force once it is back on. The Roof returns
    // on layer 0, so the SmallObjects mask passes through it to the Ground.
    SceneObject& roof = object("Roof");
    roof.setActive(false);
    roof.setLayer(0);
    EXPECT_EQ(&PhysicsSystem::raycast(w.world(), high, down)->collider->object(),
              &object("Ground"));
    roof.setActive(true);
    hit = PhysicsSystem::raycast(w.world(), high, down, 100.0f, Layers::mask({"SmallObjects"}));
    EXPECT_EQ(&hit->collider->object(), &object("Ground")) << "changed while switched off";
}

// Like a pickup that disappears as it is touched.
struct Eater : Component {
    using Base = Component;
    static void describe(TypeBuilder<Eater>&) {}
    // Destroys the other object in the middle of event delivery, while further calls about the
    // same pair are still due.
    void onTriggerEnter(Collider& other) override { world().destroyNow(other.object()); }
    void onCollisionEnter(const Collision& collision) override {
        world().destroyNow(collision.object());
    }
};

TEST_F(PhysicsSystemTest, ListenersMayDestroyWhatTheyHear) {
    ComponentRegistry::global().add<Eater>("Eater");
    // The order of components matters: Eater stands before ContactListener on the Mouth, so the
    // food is gone before the listener's turn and neither side writes a line.
    w.load(R"({"objects": [
        {"name": "Mouth", "components": [
            {"type": "BoxCollider", "fields": {"size": [4, 4, 4], "isTrigger": true}},
            {"type": "Eater"}, {"type": "ContactListener"}]},
        {"name": "Food", "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "SphereCollider"},
            {"type": "ContactListener"}]}]})");
    w.run(0.5f);
    EXPECT_EQ(w->findObject("Food"), nullptr);
    EXPECT_EQ(ContactListener::journal(), (Lines{})) << "Eater runs first and the food is gone";
}

TEST_F(PhysicsSystemTest, CollisionListenersMayDestroyWhatHitThem) {
    // Registered here as well, so that this test also works when run by itself.
    ComponentRegistry::global().add<Eater>("Eater");
    w.load(R"({"objects": [
        {"name": "Crusher", "position": [0, -1, 0], "components": [
            {"type": "BoxCollider", "fields": {"size": [20, 2, 20]}}, {"type": "Eater"},
            {"type": "ContactListener"}]},
        {"name": "Crate", "position": [0, 2, 0], "components": [
            {"type": "Rigidbody"}, {"type": "BoxCollider"}, {"type": "ContactListener"}]}]})");
    w.run(1.5f);
    EXPECT_EQ(w->findObject("Crate"), nullptr);
    EXPECT_EQ(ContactListener::journal(), (Lines{}));
}

}  // namespace
}  // namespace gw
