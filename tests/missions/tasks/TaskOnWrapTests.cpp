// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "missions/LevelTest.h"
#include "vehicles/parts/VehicleController.h"

namespace {

using namespace Construction;

// Set the outriggers down, then fold the boom; the fold task's object is on from the start.
constexpr const char* wrapTwo = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "Outriggers", "components": [{"type": "TaskOnWrap", "fields": {
            "condition": "OutriggersDown", "state": true}}]},
        {"name": "Fold", "components": [{"type": "TaskOnWrap", "fields": {
            "repeatAmount": 3, "condition": "BoomFolded", "state": false}}]},
        {"name": "After", "components": [{"type": "CountedTask"}]}]}])";

// VehicleController::conditions is static, so an entry left by one test would still be there for
// the next. TearDown erases the two keys the mission's tasks read, whichever of them the test had
// set.
class Wrap : public missions_test::LevelTest {
protected:
    void TearDown() override {
        VehicleController::conditions.erase("OutriggersDown");
        VehicleController::conditions.erase("BoomFolded");
    }
};

// Outriggers wants true and Fold wants false, so both maps start at the opposite value and neither
// task may count at first. Flipping one entry and running one frame is enough to move the mission
// on by one task.
TEST_F(Wrap, TheTaskCountsOnceItsConditionReadsTheWantedState) {
    auto& conditions = VehicleController::conditions;
    conditions["OutriggersDown"] = false;
    conditions["BoomFolded"] = true;
    start(wrapTwo);
    EXPECT_EQ(task("Outriggers").repeatAmount, 1);
    w.frames(3);
    EXPECT_EQ(running()->currentTask.get(), &task("Outriggers"));

    conditions["OutriggersDown"] = true;
    w.frame();
    EXPECT_EQ(running()->currentTask.get(), &task("Fold"));
    // The level authors 3 here, but the value reads 1 as soon as Fold becomes current, so a single
    // reading of the wanted state finishes it.
    EXPECT_EQ(task("Fold").repeatAmount, 1) << "its Init set the count to 1 again";
    conditions["BoomFolded"] = false;
    w.frame();
    EXPECT_EQ(running()->currentTask.get(), &task("After"));
}

// Outriggers reads false but wants true, so it stays current. Fold reads the false it wants, and
// one frame takes its count below the authored 3 although it is not its turn.
TEST_F(Wrap, AnotherWrapTaskWhoseConditionHoldsCountsItsOwnCountDown) {
    auto& conditions = VehicleController::conditions;
    conditions["OutriggersDown"] = false;
    conditions["BoomFolded"] = false;
    start(wrapTwo);
    w.frame();
    EXPECT_LT(task("Fold").repeatAmount, 3) << "counts while the other wrap task is current";
}

TEST_F(Wrap, AConditionNoDetectorSetsIsReportedAndNeverHolds) {
    // The key has to be absent, not false: a false entry would be an ordinary condition that does
    // not hold yet, with nothing to report.
    VehicleController::conditions.erase("OutriggersDown");
    VehicleController::conditions["BoomFolded"] = true;
    start(wrapTwo);
    w.frames(3);
    EXPECT_EQ(running()->currentTask.get(), &task("Outriggers"));
    // Lines of any level count if they hold the name in quotes. Three frames have run, so a report
    // made per frame would give 3 instead of 1.
    int warnings = 0;
    for (const auto& line : log.lines())
        warnings += line.text.find("\"OutriggersDown\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1) << "reported once, not every frame";
}

}  // namespace
