// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>

#include <gtest/gtest.h>

#include "missions/LevelTest.h"
#include "missions/tasks/TaskMoveInside.h"
#include "missions/zones/EnterMoveZone.h"
#include "missions/zones/LoseTrigger.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace Construction;

// Five rocks to push into a zone, `minAmount` of them needed; a lose volume nearby.
std::string pushRocks(int minAmount) {
    // Two fragments are built together: the rock objects and the ids for the task's "rocks" list.
    std::string rocks;
    std::string ids;
    for (int i = 0; i < 5; ++i) {
        // The rocks follow the zone in the children array, so each one starts with a comma, while
        // the ids need commas only between them. Rocks start inactive, so finding one later shows
        // that the task switched it on.
        rocks += R"(, {"id": "r)" + std::to_string(i) + R"(", "name": "Rock)" + std::to_string(i) +
                 R"(", "tag": "Rock", "active": false, "components": [{"type": "BoxCollider"}]})";
        ids += std::string(i ? ", " : "") + "\"r" + std::to_string(i) + "\"";
    }
    return R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [
            {"name": "Push", "components": [{"type": "TaskMoveInside", "fields": {
                "correctZone": "zone", "minAmount": )" +
           std::to_string(minAmount) + R"(, "rocks": [)" + ids + R"(]}}]},
            {"name": "After", "components": [{"type": "CountedTask"}]},
            {"name": "Edge", "components": [{"type": "LoseTrigger"}]},
            {"id": "zone", "name": "Zone", "active": false,
             "components": [{"type": "EnterMoveZone", "fields": {"tagBiba": "Rock"}}]})" +
           rocks + "]}]";
}

// Rocks are not moved; their arrival is reported by calling the zone's trigger handler with the
// rock's collider. This works only after start(), because the lookups by name find the zone and
// rocks once the task has shown them.
class MoveInside : public missions_test::LevelTest {
protected:
    void push(int rock) {
        auto* collider =
            w->findObject("Rock" + std::to_string(rock))->getComponent<gw::BoxCollider>();
        w->findObject("Zone")->getComponent<EnterMoveZone>()->onTriggerEnter(*collider);
    }
};

// The last rock needed is held back to show that the task is still open just before it.
TEST_F(MoveInside, TheTaskIsDoneWhenEnoughOfItsRocksArrive) {
    struct Case {
        int minAmount;
        int needed;
    };
    // A minimum of 0 means all five rocks.
    const Case cases[] = {
        // minAmount  rocks needed
        {0, 5},
        {3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minAmount);
        start(pushRocks(c.minAmount));
        EXPECT_TRUE(w->findObject("Zone")) << "the task shows its zone and rocks";
        EXPECT_TRUE(w->findObject("Rock4"));
        // Each of these rocks arrives twice. For a minimum of 3 that makes four arrivals from two
        // rocks, so counting repeats would end the task too early.
        for (int i = 0; i < c.needed - 1; ++i) {
            push(i);
            push(i);  // a rock counts once
        }
        EXPECT_EQ(running()->currentTask.get(), &task("Push"));
        push(c.needed - 1);
        EXPECT_EQ(running()->currentTask.get(), &task("After"));
        EXPECT_TRUE(loggedExactly("4"));
    }
}

// A minimum of 1 makes the test strict: a single wrongly counted object would step the mission on.
TEST_F(MoveInside, OnlyTheTasksRocksWithTheirTagCount) {
    start(pushRocks(1));
    gw::SceneObject& rock = *w->findObject("Rock0");
    rock.setTag("Untagged");
    push(0);
    // The logged numbers show how far an entry got. This rock reaches "2" because it belongs to
    // the task, but its missing tag keeps it from "3".
    EXPECT_TRUE(loggedExactly("2"));
    EXPECT_FALSE(loggedExactly("3")) << "one of the rocks, but not tagged as one";
    // The reverse case has the right tag, but the object is not in the task's list.
    gw::SceneObject& stray = w.spawn("Stray");
    stray.setTag("Rock");
    w->findObject("Zone")->getComponent<EnterMoveZone>()->onTriggerEnter(
        stray.addComponent<gw::BoxCollider>());
    EXPECT_FALSE(loggedExactly("3")) << "tagged as a rock, but not one of the task's";
    EXPECT_EQ(running()->currentTask.get(), &task("Push"));
}

// An untagged object goes in first, so the Lose screen seen afterwards can only come from the
// object tagged "Player".
TEST_F(MoveInside, ThePlayerEnteringALoseVolumeLoses) {
    start(pushRocks(1));
    auto* edge = w->findObject("Edge")->getComponent<LoseTrigger>();
    gw::SceneObject& other = w.spawn("Other");
    edge->onTriggerEnter(other.addComponent<gw::BoxCollider>());
    EXPECT_NE(activeScreen(), "Lose");
    // The object's name is "Cab", so it is the tag and not the name that decides.
    gw::SceneObject& player = w.spawn("Cab");
    player.setTag("Player");
    edge->onTriggerEnter(player.addComponent<gw::BoxCollider>());
    EXPECT_EQ(activeScreen(), "Lose");
}

}  // namespace
