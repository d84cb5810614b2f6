// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "ground/ContentCreator.h"
#include "ground/FreeContentReceiver.h"
#include "ground/MaterialFixture.h"
#include "ground/UnloadingZoneContent.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace Construction;
using ::testing::ElementsAre;

// Checks how an unloading zone takes in content and passes it on. Deliveries enter through
// ReceiveContent, called directly or by a FreeContentReceiver when a collider enters, and the zone
// keeps the last kind in contentType. What comes out is seen through Listener, which logs the
// kinds it is told in order, and through a ContentCreator, which shows one more part of its hill.
// The fixture registers the game's component types before any object is spawned.
class Listener : public gw::Component, public IContentReceiveListener {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Listener>&) {}
    void OnContentReceive(ContentType type) override { heard.push_back(type); }
    std::vector<ContentType> heard;
};

class ReceivingZone : public ::testing::Test {
protected:
    void SetUp() override { registerGameComponents(); }
    gw::test::TestWorld w;
};

TEST_F(ReceivingZone, RecordsTheKindAndTellsEachListenerOnceInOrder) {
    auto& zone = w.spawn("Zone").addComponent<UnloadingZoneContent>();
    zone.ReceiveContent(ContentType::Rails);
    EXPECT_EQ(zone.contentType, ContentType::Rails) << "recorded with nobody listening";

    auto& first = w.spawn("First").addComponent<Listener>();
    auto& second = w.spawn("Second").addComponent<Listener>();
    auto& gone = w.spawn("Gone").addComponent<Listener>();
    zone.AddReceiveListener(first);
    zone.AddReceiveListener(second);
    // A second add must not make a second entry. Four adds, less this repeat and less the
    // destroyed listener, leave the count of 2 checked below.
    zone.AddReceiveListener(first);
    zone.AddReceiveListener(gone);
    w->destroyNow(gone.object());
    zone.ReceiveContent(ContentType::Ground);

    EXPECT_THAT(first.heard, ElementsAre(ContentType::Ground)) << "added twice, told once";
    EXPECT_THAT(second.heard, ElementsAre(ContentType::Ground));
    EXPECT_EQ(zone.listenerCount(), 2u) << "a destroyed listener is not called";

    // One removal is enough even though this listener was added twice, so its log stays at Ground
    // while the other also hears Tube.
    zone.RemoveReceiveListener(first);
    zone.ReceiveContent(ContentType::Tube);
    EXPECT_THAT(first.heard, ElementsAre(ContentType::Ground));
    EXPECT_THAT(second.heard, ElementsAre(ContentType::Ground, ContentType::Tube));
}

TEST_F(ReceivingZone, AHillGrowsOnItsOwnKindAndHidesTheZoneOnceFull) {
    gw::SceneObject& site = w.spawn("Site");
    // The zone has to exist below the site before the creator is added, because the creator's zone
    // is read straight afterwards with no frame in between.
    auto& zone = w->createObject("Zone", &site.node()).addComponent<UnloadingZoneContent>();
    auto& creator = site.addComponent<ContentCreator>();
    EXPECT_EQ(creator.zone.get(), &zone) << "found below its own object";
    // Two parts, both hidden at first, so two Ground deliveries fill the hill and "11" stands for
    // both being shown.
    creator.hillContent = &ground_test::makeContent(w, "Hill", ContentType::Ground, 2);
    creator.hideZoneAfterFill = true;

    zone.ReceiveContent(ContentType::Stones);
    EXPECT_EQ(creator.hillContent->Count(), 0) << "another kind grows nothing";
    zone.ReceiveContent(ContentType::Ground);
    EXPECT_EQ(creator.hillContent->Count(), 1);
    EXPECT_TRUE(zone.object().activeSelf());
    zone.ReceiveContent(ContentType::Ground);
    EXPECT_EQ(ground_test::shownParts(*creator.hillContent), "11");
    EXPECT_FALSE(zone.object().activeSelf()) << "full: the zone goes";
}

TEST_F(ReceivingZone, AFreeReceiverSwallowsWholeContentThatEnters) {
    gw::SceneObject& bin = w.spawn("Bin");
    auto& zone = bin.addComponent<UnloadingZoneContent>();
    auto& receiver = bin.addComponent<FreeContentReceiver>();
    Content& rock = ground_test::makeContent(w, "Rock", ContentType::Stones, 0);
    auto& rockCollider = rock.object().addComponent<gw::BoxCollider>();
    auto& plain = w.spawn("Plain").addComponent<gw::BoxCollider>();
    w.frame();

    // The trigger callback is called by hand, so the test doesn't depend on the colliders
    // overlapping.
    receiver.onTriggerEnter(plain);
    EXPECT_EQ(zone.contentType, ContentType::None) << "no content, nothing received";
    receiver.onTriggerEnter(rockCollider);
    EXPECT_EQ(zone.contentType, ContentType::Stones);
    EXPECT_FALSE(rock.object().activeSelf());
}

}  // namespace
