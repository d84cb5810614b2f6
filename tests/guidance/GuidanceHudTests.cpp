// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenPause.h"
#include "guidance/GuidanceHud.h"
#include "missions/LevelTest.h"
#include "navigation/NavigationArrow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace Construction;

// A mission of these children, with the HUD, its texts and the level's arrow riding along.
std::string missionWithHud(const std::string& children) {
    // The children are pasted in front of a comma, so they must be at least one JSON object,
    // separated by commas, without a trailing one. The panel and the notice are authored inactive,
    // so whenever a test sees them shown it is the HUD that turned them on.
    return R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [)" +
           children + R"(,
        {"id": "navArrow", "name": "NavArrow", "components": [{"type": "NavigationArrow"}]},
        {"name": "Hud", "components": [{"type": "GuidanceHud", "fields": {"panel": "panel",
            "taskLine": "line", "distanceText": "distance", "speedText": "speed",
            "notice": "notice", "noticeText": "noticeText", "noticeSeconds": 3}}],
         "children": [{"id": "panel", "name": "Panel", "active": false, "children": [
            {"id": "line", "name": "Line", "components": [{"type": "Text"}]},
            {"id": "distance", "name": "Distance", "components": [{"type": "Text"}]},
            {"id": "speed", "name": "Speed", "components": [{"type": "Text"}]},
            {"id": "notice", "name": "Notice", "active": false, "children": [
                {"id": "noticeText", "name": "NoticeText", "components": [{"type": "Text"}]}]}]}]}]}])";
}

// Two tasks: a drive with a caption of its own, then two loads to tip named only by their
// object.
const std::string twoTasks = missionWithHud(R"(
        {"name": "DriveToPit", "components": [{"type": "CountedTask"},
            {"type": "TaskCaption", "fields": {"text": "Drive to the pit"}}]},
        {"name": "TipTheLoad", "components": [{"type": "CountedTask", "fields": {"amount": 2}}]},
        {"id": "goal", "name": "Goal", "position": [10, 0, 50]})");

// The mixer's job: a hole 30 m ahead of where the lorry starts, at (10, 0, 20), filled from the
// chute.
const std::string fillTheHole = missionWithHud(R"(
        {"name": "FillTheHole", "components": [{"type": "TaskFillHole",
            "fields": {"hole": "holeHole"}}]},
        {"name": "Hole", "position": [10, 0, 50], "components": [{"type": "Hole", "id": "holeHole",
            "fields": {"fillZone": "fill"}}], "children": [
            {"name": "FillZone", "components": [{"type": "FillHoleZone", "id": "fill"}]}]})");

class Hud : public missions_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        startWith(twoTasks);
    }
    // Starts the given missions and runs one frame so the HUD has filled its texts. The HUD is
    // looked up anew on each call, because a test may start other missions after SetUp and the
    // earlier pointer would belong to the previous ones.
    void startWith(const std::string& missions) {
        start(missions);
        w.frame();
        hud = w->findObject("Hud")->getComponent<GuidanceHud>();
    }
    std::string text(const gw::Ref<gw::Text>& t) const { return t ? t->text : "<none>"; }
    bool noticeShown() const { return hud->notice && hud->notice->activeSelf(); }

    // Not owned: it points into the world and is good only until the next startWith.
    GuidanceHud* hud = nullptr;
};

TEST_F(Hud, ShowsTheTaskAndANoticeWhenTheNextTaskBegins) {
    ASSERT_EQ(activeScreen(), "LorryDrive");
    EXPECT_TRUE(hud->panel->activeSelf()) << "shown over the control screen";
    EXPECT_EQ(text(hud->taskLine), "Drive to the pit");
    EXPECT_FALSE(noticeShown()) << "the mission's first task follows no other";

    // DriveToPit sets no amount and one step finishes it, so the next frame already shows the
    // second task.
    progress("DriveToPit");
    w.frame();
    // Two things are joined here: the name TipTheLoad turned into words, and the steps made out of
    // its amount of 2. The notice uses the words alone.
    EXPECT_EQ(text(hud->taskLine), "Tip the load 0/2") << "no caption: the object's name";
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(text(hud->noticeText), "Done! Next: Tip the load");

    progress("TipTheLoad");
    w.frame();
    EXPECT_EQ(text(hud->taskLine), "Tip the load 1/2");
    // Just past the 3 noticeSeconds set in the mission data. A shorter run would still find the
    // notice up.
    w.run(3.1f);
    EXPECT_FALSE(noticeShown()) << "gone after its seconds";
}

TEST_F(Hud, HidesWhileAnotherScreenIsUp) {
    // The HUD is never told about the change. It has to notice by itself, within one frame, that
    // the active screen is no longer the driving one.
    registered<GUIController>()->showScreen<ScreenPause>();
    w.frame();
    EXPECT_FALSE(hud->panel->activeSelf());
    registered<GUIController>()->showScreenForCurrentCar();
    w.frame();
    EXPECT_TRUE(hud->panel->activeSelf());
}

TEST_F(Hud, TellsTheDistanceToTheArrowsTargetAndTheSpeed) {
    EXPECT_EQ(text(hud->distanceText), "") << "the arrow has no target";
    auto* arrow = w->findObject("NavArrow")->getComponent<NavigationArrow>();
    arrow->StartArrow(w->findObject("Goal"));
    w.frame();
    EXPECT_EQ(text(hud->distanceText), "30 m") << "the lorry starts at (10, 0, 20)";

    gw::SceneObject& lorry = *w->findObject("Lorry");
    lorry.addComponent<gw::BoxCollider>();
    auto& body = lorry.addComponent<gw::Rigidbody>();
    // Without gravity the lorry doesn't start to fall, so the forward speed set below is the only
    // one to be read.
    body.setUseGravity(false);
    w.frame();
    // 10 m/s times 3.6 is the 36 km/h expected.
    body.setVelocity({0.0f, 0.0f, 10.0f});
    w.frame();
    EXPECT_EQ(text(hud->speedText), "36 km/h");

    arrow->OffArrow();
    w.frame();
    EXPECT_EQ(text(hud->distanceText), "");
}

TEST_F(Hud, MeasuresAlongTheGroundFromTheToolThatDoesTheWork) {
    // Replaces the two tasks started by SetUp, since only a task that works with a tool can move
    // the measuring point away from the lorry.
    startWith(fillTheHole);
    auto* arrow = w->findObject("NavArrow")->getComponent<NavigationArrow>();
    arrow->StartArrow(w->findObject("Hole"));
    w.frame();
    EXPECT_EQ(text(hud->distanceText), "30 m") << "no chute yet: from the lorry";

    // The chute hangs below the lorry, where the tool of a fill task is searched for by its tag.
    // It is added only now so that the same target can first be measured from the lorry itself.
    gw::SceneObject& chute = w->createObject("Chute", &w->findObject("Lorry")->node());
    chute.setTag("Drainer");
    // The hole is at (10, 0, 50), so along the ground the chute is 50 - 16 = 34 m away. With the
    // height of 12 m included it would be the root of 34 x 34 + 12 x 12, about 36 m.
    chute.node().setPosition({10.0f, 12.0f, 16.0f});
    w.frame();
    EXPECT_EQ(text(hud->distanceText), "34 m") << "from the chute, not from 36 m up in the air";
}

TEST(HudWords, DistancesTurnToKilometresFromAThousandMetres) {
    // metres, shown
    const struct {
        float metres;
        const char* shown;
    } cases[] = {{0.0f, "0 m"}, {999.4f, "999 m"}, {999.6f, "1.0 km"}, {1260.0f, "1.3 km"}};
    // The unit is chosen after rounding to whole metres: 999.4 rounds to 999 and stays in metres,
    // while 999.6 rounds to 1000 and so reads 1.0 km, never "1000 m". Kilometres keep one decimal,
    // so 1260 m is 1.26 and shows as 1.3.
    for (const auto& c : cases)
        EXPECT_EQ(GuidanceHud::distanceWords(c.metres), c.shown) << c.metres;
}

}  // namespace
