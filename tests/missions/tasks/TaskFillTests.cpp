// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ground/FillContainer.h"
#include "ground/Scoop.h"
#include "ground/ScoopController.h"
#include "missions/LevelTest.h"
#include "missions/zones/FillZoneTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "vehicles/Vehicle.h"

namespace {

using namespace Construction;

// The digger fills a bed of two pieces, then a counted task follows.
constexpr const char* fillThenMore = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "Fill", "components": [{"type": "TaskFill",
            "fields": {"car": "Excavator", "container": "bed"}}]},
        {"name": "After", "components": [{"type": "CountedTask"}]},
        {"id": "bed", "name": "Bed", "components": [{"type": "FillContainer",
            "fields": {"content": ["p0", "p1"], "zone": "fillZone"}}],
         "children": [{"id": "p0", "name": "Piece0"}, {"id": "p1", "name": "Piece1"}]},
        {"id": "fillZone", "name": "FillZone", "active": false, "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "FillZoneTrigger"}]}]}])";

// The digger's bucket, marked as the one allowed to fill the bed, over which the fill zone
// hears it come and go.
class FillTask : public missions_test::LevelTest {
protected:
    // The level is loaded first because the bed, the zone and the digger are all looked up in it.
    // The bucket is then built under the digger and wired to the controller by hand.
    void SetUp() override {
        LevelTest::SetUp();
        start(fillThenMore);
        gw::SceneObject& digger = *w->findObject("Digger");
        gw::SceneObject& bucket = w->createObject("Bucket", &digger.node());
        bucketCollider = &bucket.addComponent<gw::BoxCollider>();
        // The soil stands for the load in the bucket and starts hidden, as the bucket is empty.
        soil = &w->createObject("Soil", &bucket.node());
        soil->setActive(false);
        controller = &digger.addComponent<ScoopController>();
        controller->scoop = &bucket;
        controller->excavator = &digger;
        controller->ground = soil;
        controller->maxAngleToEmptyScoop = 180.0f;  // any angle dumps
        bed = w->findObject("Bed")->getComponent<FillContainer>();
        // The bed holds on to this one Scoop, and that is how the bucket is told apart from other
        // colliders entering the zone.
        bed->scoop = &bucket.addComponent<Scoop>();
        zone = w->findObject("FillZone")->getComponent<FillZoneTrigger>();
        // A frame runs only after all fields are set, so the controller's first update finds them
        // filled in.
        w.frame();
    }
    // Digs a load and lets it go at once.
    void digAndDump() {
        // Both flags together make the bucket dig in the next frame. With both cleared and every
        // angle allowed, the frame after that dumps the load, so one call is one full load.
        controller->correctZone = controller->underGround = true;
        w.frame();
        controller->correctZone = controller->underGround = false;
        w.frame();
    }

    gw::BoxCollider* bucketCollider = nullptr;
    gw::SceneObject* soil = nullptr;
    ScoopController* controller = nullptr;
    FillContainer* bed = nullptr;
    FillZoneTrigger* zone = nullptr;
};

// Loads are dumped beside the bed, over it until it is full, and once more after the task; only
// the two in the middle may fill anything.
TEST_F(FillTask, BucketsDumpedOverTheBedFillItAndTheFullBedStepsTheMission) {
    EXPECT_TRUE(loggedExactly("Инициализация контейнера Bed для миссии"));
    EXPECT_TRUE(zone->object().activeSelf()) << "the task shows the fill zone";
    EXPECT_EQ(task("Fill").repeatAmount, 1);

    digAndDump();
    // The mission text leaves the pieces active, so they have been hidden by the time the task
    // runs; each load over the bed then shows one more.
    EXPECT_FALSE(bed->content[0]->activeSelf()) << "dumped beside the bed";

    // This collider has no Scoop, so the zone must not take it for the bed's bucket.
    gw::BoxCollider& stranger = w.spawn("Stranger").addComponent<gw::BoxCollider>();
    zone->onTriggerEnter(stranger);
    EXPECT_FALSE(controller->scoopOverTruck) << "only the bed's own bucket counts";
    zone->onTriggerEnter(*bucketCollider);
    EXPECT_TRUE(controller->scoopOverTruck);

    digAndDump();
    EXPECT_TRUE(bed->content[0]->activeSelf());
    EXPECT_EQ(running()->currentTask.get(), &task("Fill"));
    // The second load shows the last of the two pieces, and the full bed then takes the task's
    // only step.
    digAndDump();
    EXPECT_TRUE(bed->content[1]->activeSelf());
    EXPECT_FALSE(zone->object().activeSelf()) << "the full bed hides its zone";
    EXPECT_EQ(running()->currentTask.get(), &task("After")) << "one progress step, once";
    EXPECT_EQ(task("After").repeatAmount, 1);

    // The controller still believes it is over the bed, so it is the ended task that keeps this
    // load from being counted.
    digAndDump();
    EXPECT_FALSE(soil->activeSelf()) << "dumped while the fill task is over: soil goes";
    EXPECT_EQ(task("After").repeatAmount, 1) << "and nothing is filled or counted";

    // The handler is called directly, so the hidden zone still hears the exit; the flag stays set
    // because the zone acts only during a fill task.
    zone->onTriggerExit(*bucketCollider);
    EXPECT_TRUE(controller->scoopOverTruck) << "the fill task is over: the zone no longer acts";
}

// The task's "car" field says Excavator, yet the quarry excavator is accepted as well, while a
// front loader is not.
TEST_F(FillTask, EitherExcavatorsBucketIsToldItIsOverTheBed) {
    struct Case {
        CarType car;
        bool told;
    };
    const Case cases[] = {
        // car                   told
        {CarType::Excavator, true},
        {CarType::ExcavatorQuarry, true},
        {CarType::FrontLoader, false},
    };
    auto& digger = *w->findObject("Digger")->getComponent<Vehicle>();
    for (const Case& c : cases) {
        SCOPED_TRACE(carTypeName(c.car));
        // Changing the type of the same digger keeps the bucket, bed and zone identical, so only
        // the type can change the outcome.
        digger.carType = c.car;
        zone->onTriggerEnter(*bucketCollider);
        EXPECT_EQ(controller->scoopOverTruck, c.told);
        // Leaving resets the flag, so the next case starts from false.
        zone->onTriggerExit(*bucketCollider);
        EXPECT_FALSE(controller->scoopOverTruck);
    }
}

}  // namespace
