// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "ground/FrontalLoaderScoop.h"
#include "ground/MaterialFixture.h"
#include "ground/UnloadingZoneContent.h"
#include "ground/VisualContentStorage.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace Construction;
using ground_test::makeContent;

// A loader bucket that can show soil, a soil heap of three parts and a receiving zone, each
// with a collider to enter and leave.
class LoaderBucket : public ::testing::Test {
protected:
    // makeContent leaves the parts off, so Init(3) is what fills the heap. The bucket's own soil
    // is not initialised and starts empty, and the storage is placed on the bucket before the
    // scoop that works with it.
    void SetUp() override {
        registerGameComponents();
        soilVisual = &makeContent(w, "BucketSoil", ContentType::Ground, 1);
        gw::SceneObject& bucket = w.spawn("Bucket");
        bucket.addComponent<VisualContentStorage>().contentVisuals = {soilVisual};
        scoop = &bucket.addComponent<FrontalLoaderScoop>();
        heap = &makeContent(w, "Heap", ContentType::Ground, 3);
        heap->Init(3);
        heapCollider = &heap->object().addComponent<gw::BoxCollider>();
        gw::SceneObject& tip = w.spawn("Tip");
        zone = &tip.addComponent<UnloadingZoneContent>();
        zoneCollider = &tip.addComponent<gw::BoxCollider>();
        w.frame();
    }

    // tilt() has the opposite sign to this pitch: tiltTo(-40) rolls the bucket back to a tilt of
    // 40, ready to take, and tiltTo(40) tips it to -40, ready to give.
    void tiltTo(float pitchDegrees) {
        scoop->node().setLocalEulerAngles({pitchDegrees, 0.0f, 0.0f});
    }
    // Null when the bucket is empty; otherwise the visual that stands for the load, not the heap
    // it was taken from.
    Content* load() { return scoop->contentStorage->CurrentContent(); }

    gw::test::TestWorld w;
    Content* soilVisual = nullptr;
    FrontalLoaderScoop* scoop = nullptr;
    Content* heap = nullptr;
    gw::BoxCollider* heapCollider = nullptr;
    UnloadingZoneContent* zone = nullptr;
    gw::BoxCollider* zoneCollider = nullptr;
};

// The pairs of angles close in on each threshold: taking starts between pitch -34 and -36, giving
// between 29 and 31. In the range between them the bucket does neither, so a level bucket keeps
// what it has.
TEST_F(LoaderBucket, TiltDecidesBetweenTakingAndGiving) {
    struct Case {
        float pitch;  // degrees, positive tips the bucket forward
        bool receives;
        bool gives;
    };
    const Case cases[] = {
        // pitch  receives  gives
        {0.0f, false, false},  {-34.0f, false, false}, {-36.0f, true, false}, {-80.0f, true, false},
        {29.0f, false, false}, {31.0f, false, true},   {85.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        tiltTo(c.pitch);
        EXPECT_NEAR(scoop->tilt(), -c.pitch, 1e-3f);
        EXPECT_EQ(scoop->CheckForReceiveContent(), c.receives);
        EXPECT_EQ(scoop->CheckForGiveContent(), c.gives);
    }
}

// Follows one load all the way: near the heap and rolled back the bucket takes a part, tipped away
// from a zone it keeps it, and tipped at the zone it hands it over. The heap goes from 3 to 2 and
// stays there.
TEST_F(LoaderBucket, OneLoadIsOnePartFromTheHeapToTheZone) {
    scoop->onTriggerEnter(*heapCollider);
    tiltTo(-40.0f);
    w.frames(3);
    EXPECT_EQ(heap->Count(), 2) << "one part taken, however long the bucket stays rolled back";
    ASSERT_EQ(load(), soilVisual);
    EXPECT_EQ(soilVisual->Count(), 1);

    tiltTo(40.0f);
    w.frames(2);
    EXPECT_EQ(load(), soilVisual) << "tipped with no zone near, the load stays";

    // The heap is left before the zone is entered, so only the zone is near when the load is
    // given.
    scoop->onTriggerExit(*heapCollider);
    scoop->onTriggerEnter(*zoneCollider);
    w.frame();
    EXPECT_EQ(load(), nullptr) << "given in the first frame the zone is near";
    EXPECT_EQ(zone->contentType, ContentType::Ground);
    EXPECT_FALSE(soilVisual->object().activeSelf());
    EXPECT_EQ(heap->Count(), 2);
}

// A content with no parts counts as a single piece: taking it switches the whole object off. The
// scoop must drop its reference itself, or it would go on holding a source that is already gone.
TEST_F(LoaderBucket, ASinglePieceSourceIsForgottenWhenTaken) {
    Content& rock = makeContent(w, "Rock", ContentType::Ground, 0);
    auto& rockCollider = rock.object().addComponent<gw::BoxCollider>();
    w.frame();
    scoop->onTriggerEnter(rockCollider);
    tiltTo(-40.0f);
    w.frame();
    EXPECT_FALSE(rock.object().activeSelf());
    EXPECT_FALSE(scoop->nearContent.exists()) << "no leave event comes from a switched-off source";
    EXPECT_EQ(load(), soilVisual);
}

TEST_F(LoaderBucket, TakesNothingFromAnEmptySourceAndLosesWhatItCannotShow) {
    // Unlike the rock above, the heap does have parts, all switched off here, so it counts as
    // empty and not as a single piece.
    heap->Init(0);
    scoop->onTriggerEnter(*heapCollider);
    tiltTo(-40.0f);
    w.frame();
    EXPECT_EQ(load(), nullptr) << "an empty heap gives nothing";

    // The bucket's storage lists a visual for Ground only, so wood can be taken but not shown. The
    // part is used up all the same: the count drops from 2 to 1.
    Content& wood = makeContent(w, "Wood", ContentType::TrashWood, 2);
    wood.Init(2);
    auto& woodCollider = wood.object().addComponent<gw::BoxCollider>();
    scoop->onTriggerExit(*heapCollider);
    scoop->onTriggerEnter(woodCollider);
    // The bucket is still rolled back from before, so one frame near the wood is enough to take
    // from it.
    w.frame();
    EXPECT_EQ(wood.Count(), 1) << "the part leaves the source";
    EXPECT_EQ(load(), nullptr) << "with no visual for wood the bucket stays empty";
}

}  // namespace
