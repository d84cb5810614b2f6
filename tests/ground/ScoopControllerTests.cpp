// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "ground/ScoopController.h"
#include "ground/ScoopTrigger.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestWorld.h"
#include "vehicles/Vehicle.h"

namespace {

// A machine with a bucket (and a deformer on it), the soil shown in the bucket and a dumping
// effect. The machine's root stands 5 m behind the bucket unless moved.
class Bucket : public ::testing::Test {
protected:
    // The machine, its bucket and everything the controller refers to are built and linked before
    // the first frame runs. The bucket is parented first and then placed in the world, which
    // leaves the machine's root 5 m behind it.
    void SetUp() override {
        registerGameComponents();
        machine = &w.spawn("Machine");
        machine->node().setPosition({0.0f, 0.0f, -5.0f});
        vehicle = &machine->addComponent<Construction::Vehicle>();
        vehicle->carType = CarType::Excavator;
        bucket = &w->createObject("Bucket", &machine->node());
        bucket->node().setPosition({0.0f, 0.0f, 0.0f});
        deformer = &bucket->addComponent<Deformer>();
        soil = &w->createObject("Soil", &bucket->node());
        soil->setActive(false);
        door = &w->createObject("Door", &bucket->node());
        effect = &w.spawn("Dust").addComponent<gw::ParticleEffect>();
        // With play on awake off, isPlaying() is true only after a dump has started the effect.
        effect->playOnAwake = false;
        controller = &machine->addComponent<ScoopController>();
        controller->scoop = bucket;
        controller->excavator = machine;
        controller->ground = soil;
        controller->groundEffect = effect;
        controller->scoopDoor = door;
        // At zero, the dump limit for an excavator is simply the 20 degrees of tolerance, which
        // the 19.9 and 20.1 cases stand on either side of.
        controller->maxAngleToEmptyScoop = 0.0f;
        w.frame();
    }

    // Rolls the bucket so that its right axis stands `degrees` off the world's up.
    void angleTo(float degrees) { bucket->node().setEulerAngles({0.0f, 0.0f, 90.0f - degrees}); }
    // Both flags are held for one frame and then cleared. If they stayed set, a bucket that had
    // just dumped would dig again at once and the dump could not be seen.
    void dig() {
        controller->correctZone = controller->underGround = true;
        w.frame();
        controller->correctZone = controller->underGround = false;
    }

    gw::test::TestWorld w;
    gw::SceneObject* machine = nullptr;
    Construction::Vehicle* vehicle = nullptr;
    gw::SceneObject* bucket = nullptr;
    Deformer* deformer = nullptr;
    gw::SceneObject* soil = nullptr;
    gw::SceneObject* door = nullptr;
    gw::ParticleEffect* effect = nullptr;
    ScoopController* controller = nullptr;
};

// The cases share one world and the bucket is never emptied between them, so the one that digs has
// to come last.
TEST_F(Bucket, DigsOneLoadOnlyInADigZoneAndUnderGround) {
    struct Case {
        bool zone;
        bool soil;
        bool digs;
    };
    const Case cases[] = {
        // zone  soil  digs
        {true, false, false},
        {false, true, false},
        {true, true, true},
    };
    angleTo(90.0f);  // level: far from dumping
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << ", soil " << c.soil);
        controller->correctZone = c.zone;
        controller->underGround = c.soil;
        w.frame();
        EXPECT_EQ(controller->inScoop.get() == soil, c.digs);
        EXPECT_EQ(soil->activeSelf(), c.digs);
        EXPECT_EQ(deformer->canDeform, c.digs) << "digging opens the bucket deformer's window";
    }
    // The flags are still set from the last case, so the bucket has every reason to dig again
    // during this run except that it is already loaded.
    w.run(1.1f);
    EXPECT_FALSE(deformer->canDeform) << "for one second";
    EXPECT_EQ(controller->inScoop.get(), soil) << "a loaded bucket digs no second load";
}

// Each case digs a load with a level bucket, then moves the machine and rolls the bucket, and
// checks the load, the soil and the dust together, since a dump changes all three.
TEST_F(Bucket, DumpsWhenTippedFarEnoughOnEitherExcavatorOrWithItsDoorOpen) {
    struct Case {
        const char* what;
        float angle;  // degrees of the bucket's right axis off the world's up
        glm::vec3 root;
        CarType car;
        bool doorOpen;
        bool dumps;
    };
    // At 90 degrees the roll is zero and the bucket's right axis points along +x. A root at x = 5
    // then lies where the axis points, which dumps, while a root at x = -5 lies behind it, which
    // does not.
    const Case cases[] = {
        {"within 20 degrees past the threshold",
         19.9f,
         {0, 0, -5},
         CarType::Excavator,
         false,
         true},
        {"just beyond it", 20.1f, {0, 0, -5}, CarType::Excavator, false, false},
        {"turned towards the machine", 90.0f, {5, 0, 0}, CarType::Excavator, false, true},
        {"turned away from it", 90.0f, {-5, 0, 0}, CarType::Excavator, false, false},
        {"the quarry excavator", 19.9f, {0, 0, -5}, CarType::ExcavatorQuarry, false, true},
        {"its bucket beyond it", 20.1f, {0, 0, -5}, CarType::ExcavatorQuarry, false, false},
        {"another machine, door closed", 0.0f, {0, 0, -5}, CarType::FrontLoader, false, false},
        {"another machine, door open", 90.0f, {0, 0, -5}, CarType::FrontLoader, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vehicle->carType = c.car;
        // The bucket is a child of the machine and moves with it, so it has to be put back at the
        // origin after each move of the root.
        machine->node().setPosition({0.0f, 0.0f, -5.0f});
        bucket->node().setPosition({0.0f, 0.0f, 0.0f});
        angleTo(90.0f);
        w.frame();  // level for a frame first: the opening is read one frame late
        dig();
        ASSERT_EQ(controller->inScoop.get(), soil);
        // Open, the door would let the soil out in the very frame it was dug.
        if (c.doorOpen != !controller->isScoopClose)
            controller->OnOpenScoopDoorButton();
        machine->node().setPosition(c.root);
        // Only the direction from bucket to machine should change, so the bucket returns to the
        // origin here too.
        bucket->node().setPosition({0.0f, 0.0f, 0.0f});
        angleTo(c.angle);
        w.frames(2);  // the dump check reads the previous frame's opening
        EXPECT_EQ(controller->inScoop.exists(), !c.dumps);
        EXPECT_EQ(soil->activeSelf(), !c.dumps);
        EXPECT_EQ(effect->isPlaying(), c.dumps);
        // The world carries over to the next case: a playing effect would pass for a new dump, and
        // a load that was not dumped would keep the bucket from digging.
        effect->stop();
        controller->inScoop.reset();
        soil->setActive(false);
    }
}

// The state flips as soon as the button is pressed, while the door needs time to swing, so the
// angle is read after 0.3 seconds.
TEST_F(Bucket, TheDoorButtonSwingsTheDoorOpenAndShut) {
    controller->OnOpenScoopDoorButton();
    EXPECT_FALSE(controller->isScoopClose);
    w.run(0.3f);
    EXPECT_NEAR(door->node().localEulerAngles().x, 60.0f, 0.01f);
    controller->OnOpenScoopDoorButton();
    w.run(0.3f);
    EXPECT_TRUE(controller->isScoopClose);
    // The closed door is compared by its whole rotation from the identity, which does not depend
    // on how an angle near zero is written in Euler form.
    EXPECT_NEAR(gw::angleBetween(door->node().localRotation(), glm::quat(1, 0, 0, 0)), 0.0f, 0.01f);
}

// The bucket's trigger volume on a kinematic body among soil colliders, with real physics.
TEST_F(Bucket, TheTriggerKeepsTheFlagsWhileAnyColliderOfTheirKindIsInside) {
    // A kinematic body stays where the test puts it, so the trigger leaves a collider only when
    // that collider is moved away.
    bucket->addComponent<gw::Rigidbody>().setKinematic(true);
    auto& volume = bucket->addComponent<gw::BoxCollider>();
    volume.setTrigger(true);
    bucket->addComponent<ScoopTrigger>().scoopController = controller;
    // Each solid is a 2 m cube centred on the bucket, so all three overlap the trigger from the
    // start.
    const auto solid = [&](const char* name, const char* tag) -> gw::SceneObject& {
        gw::SceneObject& o = w.spawn(name);
        o.setTag(tag);
        o.node().setPosition({0.0f, 0.0f, 0.0f});
        o.addComponent<gw::BoxCollider>().setSize({2.0f, 2.0f, 2.0f});
        return o;
    };
    gw::SceneObject& zone = solid("Zone", "CorrectZone");
    gw::SceneObject& heap = solid("Heap", "Ground");
    gw::SceneObject& terrain = solid("Terrain", "Terrain");
    // Level, the bucket keeps its load; rolled further it could dump what it digs during the run.
    angleTo(90.0f);
    w.run(0.1f);
    EXPECT_TRUE(controller->correctZone);
    EXPECT_EQ(controller->inScoop.get(), soil) << "in the zone and in soil: dug";

    // Both "Ground" and "Terrain" colliders keep underGround set. With the heap gone the terrain
    // still holds it, so the flag must not be cleared by the first collider that leaves.
    heap.node().setPosition({50.0f, 0.0f, 0.0f});
    w.run(0.1f);
    EXPECT_TRUE(controller->underGround) << "the terrain is still inside";
    // The last soil collider and the zone leave together, and each flag has to fall on its own
    // account.
    terrain.node().setPosition({-50.0f, 0.0f, 0.0f});
    zone.node().setPosition({0.0f, 50.0f, 0.0f});
    w.run(0.1f);
    EXPECT_FALSE(controller->underGround);
    EXPECT_FALSE(controller->correctZone);
}

}  // namespace
