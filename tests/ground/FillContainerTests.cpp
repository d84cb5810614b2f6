// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ground/EmptyContainer.h"
#include "ground/FillContainer.h"
#include "missions/LevelTest.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace Construction;

// The task needs two reports, and repeatAmount counts down from 2. One report therefore leaves 1,
// and a second, unwanted report would still be seen as a further drop instead of being lost in a
// finished task.
constexpr const char* twoSteps = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [{"name": "Fill", "components": [{"type": "CountedTask", "fields": {"amount": 2}}]}]}])";

// The fixture builds a container by hand on top of a running mission level, so a test can call the
// container directly and read the effect on the mission's task. Tests that look at the task must
// call start() before they use the container.
class Bed : public missions_test::LevelTest {
protected:
    // A bed of `pieces` load pieces under the lorry and a fill zone above it.
    FillContainer& bed(int pieces, int startAmount) {
        // Pieces are appended to pieceObjects, which is not cleared here, so call this once per
        // test; a second call would put the first bed's pieces into the new container as well.
        gw::SceneObject& body = w.spawn("Body");
        for (int i = 0; i < pieces; ++i)
            pieceObjects.push_back(&w->createObject("Piece" + std::to_string(i), &body.node()));
        gw::SceneObject& zoneObject = w.spawn("FillZone");
        auto& zone = zoneObject.addComponent<gw::BoxCollider>();
        zone.setTrigger(true);
        // The zone starts switched off so that a test can see Init switch it on.
        zoneObject.setActive(false);
        auto& container = body.addComponent<FillContainer>();
        for (gw::SceneObject* p : pieceObjects)
            container.content.emplace_back(p);
        // This has to be set before the frame below, after which the pieces already show the
        // starting amount: 1 of 3 gives "100". An amount above the number of pieces fills the bed,
        // so 5 of 2 gives "11".
        container.startAmount = startAmount;
        container.zone = &zone;
        w.frame();
        return container;
    }
    // One character per piece in the order of creation, so "110" means that the first two are on
    // and the third is off.
    std::string shown() const {
        std::string s;
        for (gw::SceneObject* p : pieceObjects)
            s += p->activeSelf() ? '1' : '0';
        return s;
    }

    std::vector<gw::SceneObject*> pieceObjects;
};

// The bed goes from "100" through "110" to "111". The first step leaves the task at 2, the second
// fills the bed and takes it to 1, and a third call changes nothing.
TEST_F(Bed, FillsPieceByPieceAndReportsProgressOnceWhenFull) {
    start(twoSteps);
    FillContainer& c = bed(3, 1);
    EXPECT_EQ(shown(), "100");
    c.Init();
    EXPECT_TRUE(loggedExactly("Инициализация контейнера Body для миссии"));
    EXPECT_TRUE(c.zone->object().activeSelf()) << "Init shows the fill zone";

    c.TurnOnNext();
    EXPECT_EQ(shown(), "110");
    EXPECT_EQ(task("Fill").repeatAmount, 2);
    c.TurnOnNext();
    EXPECT_EQ(shown(), "111");
    EXPECT_TRUE(c.isFilled());
    EXPECT_EQ(task("Fill").repeatAmount, 1) << "the piece that fills the bed counts";
    EXPECT_FALSE(c.zone->object().activeSelf());
    c.TurnOnNext();
    EXPECT_EQ(task("Fill").repeatAmount, 1) << "a full bed reports nothing more";
}

// Progress is reported on the step that fills the bed. Here 5 is asked of 2 pieces, so the bed is
// full from its first frame, that step never comes and the task stays at 2.
TEST_F(Bed, StartingFullItNeverReports) {
    start(twoSteps);
    FillContainer& c = bed(2, 5);
    EXPECT_EQ(shown(), "11");
    c.TurnOnNext();
    EXPECT_EQ(task("Fill").repeatAmount, 2);
}

// The pieces start as on, on, off. The first Empty passes over the last one, which is already off,
// and switches off index 1; the second switches off index 0; the third finds nothing to switch off
// and must do no harm.
TEST_F(Bed, UnloadingSwitchesOffTheLastPieceStillOn) {
    gw::SceneObject& body = w.spawn("Body");
    auto& container = body.addComponent<EmptyContainer>();
    for (bool on : {true, true, false}) {
        gw::SceneObject& piece = w->createObject("Piece", &body.node());
        piece.setActive(on);
        container.content.emplace_back(&piece);
    }
    container.Empty();
    EXPECT_TRUE(container.content[0]->activeSelf());
    EXPECT_FALSE(container.content[1]->activeSelf());
    container.Empty();
    container.Empty();
    EXPECT_FALSE(container.content[0]->activeSelf()) << "and with none on, nothing happens";
}

}  // namespace
