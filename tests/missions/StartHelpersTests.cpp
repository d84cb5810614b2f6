// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "missions/ActivateEarth.h"
#include "missions/BuildingScript.h"
#include "missions/SetPartStartPos.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "support/TestWorld.h"

namespace {

using ::testing::ElementsAre;

// A building of `count` stages; stage i switches "Part<i>" on and "Scaffold<i>" off. The parts
// start off and the scaffolds on, as if no stage were applied; each stage also lists an empty
// entry.
std::string building(int count, int currentStage) {
    std::string objects, stages;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        objects += R"(, {"id": "part)" + n + R"(", "name": "Part)" + n +
                   R"(", "active": false}, {"id": "scaffold)" + n + R"(", "name": "Scaffold)" + n +
                   R"("})";
        stages += std::string(i ? "," : "") + R"({"description": "stage )" + n +
                  R"(", "objectsToActivate": ["part)" + n + R"(", null],
                  "objectsToDeactivate": ["scaffold)" +
                  n + R"("]})";
    }
    return R"({"objects": [{"name": "House", "components": [{"type": "BuildingScript",
        "fields": {"useDebug": true, "currentStage": )" +
           std::to_string(currentStage) + R"(, "stages": [)" + stages + R"(]}}]},
        {"name": "Site", "children": [{"name": "Ground"})" +
           objects + "]}]}";
}

class BuildingStages : public ::testing::Test {
protected:
    void SetUp() override { registerGameComponents(); }

    // Loads a building whose first `applied` stages are applied, at stage `applied` - 1.
    BuildingScript& load(int count, int applied) {
        w.load(building(count, applied - 1));
        for (int i = 0; i < applied; ++i) {
            part(i)->setActive(true);
            scaffold(i)->setActive(false);
        }
        return *w->findObject("House")->getComponent<BuildingScript>();
    }
    gw::SceneObject* find(const std::string& name) {
        return &w->findObject("Site")->node().find(name)->object();
    }
    gw::SceneObject* part(int i) { return find("Part" + std::to_string(i)); }
    gw::SceneObject* scaffold(int i) { return find("Scaffold" + std::to_string(i)); }
    // Which stages show: "1" for a stage whose part is on and scaffold off, "0" for one undone.
    std::string shown(int count) {
        std::string s;
        for (int i = 0; i < count; ++i) {
            const bool on = part(i)->activeSelf();
            EXPECT_EQ(on, !scaffold(i)->activeSelf()) << "stage " << i << " half applied";
            s += on ? '1' : '0';
        }
        return s;
    }

    gw::test::TestWorld w;
    gw::LogCapture log;
};

TEST_F(BuildingStages, StagesAreAppliedAndUndoneInOrder) {
    struct Case {
        int count;    // stages of the building
        int applied;  // stages shown before the call (the current stage is one less)
        int stage;    // SetStage's argument
        const char* shown;
        int current;  // currentStage afterwards
    };
    const Case cases[] = {
        // count applied stage shown     current
        {4, 4, 1, "1100", 1},     // undoes 3 and 2
        {4, 4, 0, "1111", 0},     // applies 0 again and leaves the others
        {4, 4, -1, "1000", 0},    // undoes 3, 2, 1, 0, then applies 0
        {6, 4, -1, "100000", 0},  // undoes from the last stage, 5, down to 0
        {4, 1, 2, "1110", 2},     // applies 0 again, then 1 and 2
        {4, 2, 1, "1100", 1},     // equal: nothing
        {4, 0, 3, "1111", 3},     // from a fresh building
    };
    for (const Case& c : cases) {
        BuildingScript& house = load(c.count, c.applied);
        house.SetStage(c.stage);
        EXPECT_EQ(shown(c.count), c.shown)
            << c.count << " stages at " << c.applied - 1 << ", SetStage(" << c.stage << ")";
        EXPECT_EQ(house.currentStage, c.current);
    }
}

TEST_F(BuildingStages, TheAuthorsStepsClampAndTheDebugLogSaysWhatChanged) {
    BuildingScript& house = load(3, 2);
    log.clear();
    house.NextStage();
    house.NextStage();  // stays at the last stage
    EXPECT_EQ(house.currentStage, 2);
    house.ResetStage();
    EXPECT_EQ(shown(3), "100");
    house.PreviousStage();
    EXPECT_EQ(house.currentStage, 0);
    house.FullStage();
    EXPECT_EQ(shown(3), "111");
    const std::vector<std::string> lines = log.texts();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_THAT(
        std::vector<std::string>(lines.begin(), lines.begin() + 3),
        ElementsAre("Попытка текущей стадии 1 замененить на 2!", "Текущая стадия 1 заменена 2!",
                    "Попытка текущей стадии 2 замененить на 2!"));
}

TEST(SetPartStartPos, SetsTheNamedCoordinateAndMovesThePartOnlyWhenAsked) {
    registerGameComponents();
    struct Case {
        const char* axis;
        bool needChange;
        glm::vec3 pos;     // what Init leaves in pos
        glm::vec3 placed;  // where the part stands afterwards
    };
    const Case cases[] = {
        {"yAxies", true, {1, 2, 3}, {1, 2, 3}},
        {"yAxies", false, {1, 2, 3}, {1, 5, 3}},
        {"xAxies", true, {7, 5, 3}, {7, 5, 3}},
        {"zAxies", true, {1, 5, 9}, {1, 5, 9}},
    };
    for (const Case& c : cases) {
        gw::test::TestWorld w;
        gw::LogCapture log;
        w.load(std::string(R"({"objects": [{"id": "boom", "name": "Boom", "position": [1, 5, 3]},
            {"name": "Mission", "components": [{"type": "SetPartStartPos", "fields": {
            "part": "boom", "pos": [7, 2, 9], "needChange": )") +
               (c.needChange ? "true" : "false") + R"(, "axiesToChange": ")" + c.axis +
               R"("}}]}]})");
        auto* start = w->findObject("Mission")->getComponent<SetPartStartPos>();
        start->Init();
        EXPECT_EQ(start->pos, c.pos) << c.axis;
        EXPECT_EQ(w->findObject("Boom")->node().localPosition(), c.placed) << c.axis;
        const std::vector<std::string> lines = log.texts();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "SET NEW POSITION!!!"),
                  c.needChange ? 1 : 0);
    }
}

TEST(ActivateEarth, EachMatchingCallSwitchesOnOneMoreThenAllOff) {
    registerGameComponents();
    gw::test::TestWorld w;
    w.load(R"({"objects": [{"name": "Earth", "components": [{"type": "ActivateEarth", "fields": {
        "keyOfActivation": "dig", "objectsToactivate": ["a", "b", "c"]}}]},
        {"id": "a", "name": "A", "active": false}, {"id": "b", "name": "B", "active": false},
        {"id": "c", "name": "C", "active": false}]})");
    auto* earth = w->findObject("Earth")->getComponent<ActivateEarth>();
    auto onNow = [&] {
        std::string s;
        for (const char* n : {"A", "B", "C"})
            s += w->findObject(n) ? '1' : '0';
        return s;
    };
    earth->ActivatePart("other", 1.0f);
    EXPECT_EQ(onNow(), "000") << "another key";
    std::vector<std::string> seen;
    for (int call = 0; call < 4; ++call) {
        earth->ActivatePart("dig", 0.0f);
        seen.push_back(onNow());
    }
    EXPECT_THAT(seen, ElementsAre("100", "110", "111", "000"));
}

}  // namespace
