// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "missions/MissionController.h"
#include "missions/MissionDoubles.h"
#include "missions/TestLevel.h"
#include "platform/core/Log.h"
#include "support/TestWorld.h"

namespace missions_test {

// A test on the test level, with the log and the doubles' journal captured from the start.
class LevelTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Loads the level with these missions and runs its first frame, which starts mission
    // `currentMission`.
    void start(std::string_view missions, int currentMission = 0);

    Construction::MultiMission* running();
    // The task on the active object of that name.
    Construction::Task& task(std::string_view objectName);
    void progress(std::string_view taskObjectName) { task(taskObjectName).Progress(); }
    // The object name of the screen shown last; empty before the first switch.
    std::string activeScreen();
    // The journal entries that start with one of `prefixes`, in order.
    std::vector<std::string> journalOf(std::initializer_list<std::string_view> prefixes) const;
    // Whether a log line reads exactly `text`.
    bool loggedExactly(std::string_view text) const;

    gw::test::TestWorld w;
    gw::LogCapture log;
};

}  // namespace missions_test
