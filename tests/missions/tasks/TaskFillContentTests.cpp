// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>

#include <gtest/gtest.h>

#include "ground/UnloadingZoneContent.h"
#include "missions/LevelTest.h"

namespace {

using namespace Construction;

// The task listens to one unloading zone and needs `repeatAmount` deliveries. The counted task
// after it needs two, so a single stray count would show as 1 without ending it.
std::string deliveries(int repeatAmount) {
    return R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [
            {"name": "Deliver", "components": [{"type": "TaskFillContent", "fields": {
                "repeatAmount": )" +
           std::to_string(repeatAmount) + R"(, "zones": ["hill"]}}]},
            {"name": "After", "components": [{"type": "CountedTask", "fields": {"amount": 2}}]},
            {"id": "hill", "name": "Hill", "components": [{"type": "UnloadingZoneContent"}]}]}])";
}

class FillContent : public missions_test::LevelTest {
protected:
    void deliver() {
        w->findObject("Hill")->getComponent<UnloadingZoneContent>()->ReceiveContent(
            ContentType::Stones);
    }
};

// The delay of the last delivery is bracketed: still on the task at 1.9 s, past it at 2.1 s.
TEST_F(FillContent, DeliveriesCountAndTheLastShowsForTwoSeconds) {
    start(deliveries(3));
    deliver();
    deliver();
    EXPECT_EQ(task("Deliver").repeatAmount, 1) << "all but the last count at once";
    deliver();
    w.run(1.9f);
    EXPECT_EQ(running()->currentTask.get(), &task("Deliver"));
    deliver();  // a second last delivery within the two seconds
    w.run(0.2f);
    EXPECT_EQ(running()->currentTask.get(), &task("After"));
    // The delivery made at 1.9 s would be due two seconds later. By now 2.2 s have passed since
    // it, so a late count would have shown.
    w.run(2.0f);
    EXPECT_EQ(task("After").repeatAmount, 2) << "the late second call counts nothing";

    deliver();
    // This outlasts the two-second delay, so a delayed count would be seen too.
    w.run(2.5f);
    EXPECT_EQ(task("After").repeatAmount, 2) << "the finished task no longer listens";
}

}  // namespace
