// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "guidance/TaskCaption.h"
#include "missions/LevelTest.h"

namespace {

// Checks the line that names a task: the caption's own text if there is one, otherwise the
// object's name turned into words.
class Caption : public missions_test::LevelTest {};

TEST_F(Caption, ATaskWithoutACaptionIsCalledByItsObjectsNameInWords) {
    // object name, caption text (empty: none), line shown
    const struct {
        const char* name;
        const char* caption;
        const char* shown;
    } cases[] = {
        {"PushTheRocks", "", "Push the rocks"},
        {"Leg2OfThree", "", "Leg 2 of three"},
        {"fill_the-bed", "", "Fill the bed"},
        {"DriveToPit", "Drive to the pit", "Drive to the pit"},
    };
    for (const auto& c : cases) {
        // The caption component is there in every case, so the first three show that an empty text
        // falls back to the name. A digit splits a name on both sides, underscores and hyphens
        // become spaces, and only the first word keeps or gains a capital.
        start(std::string(R"([{"id": "m0", "name": "Mission0",
            "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
            "children": [{"name": ")") +
              c.name + R"(", "components": [{"type": "CountedTask"},
                {"type": "TaskCaption", "fields": {"text": ")" +
              c.caption + R"("}}]}]}])");
        EXPECT_EQ(captionOf(task(c.name)), c.shown) << c.name;
    }
}

}  // namespace
