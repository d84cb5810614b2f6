// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Checks parseCommandLine from the outside: each test passes a list of arguments and looks at the
// optional result and the error text. Tables of accepted and rejected inputs drive the checks on
// number formats and on options that clash with a replay. Separate tests then read the parsed
// fields, including the scene chosen when none is given.
struct NumberCase {
    const char* option;
    const char* value;
    bool accepted;
};

// Numeric options take whole decimal numbers in range, or finite numbers for times; anything
// else is a mistake the player hears about, never a guess at what was meant.
TEST(CommandLine, NumericOptionsTakeOnlyNumbersTheyCanHold) {
    // Rows sit on both sides of each limit. 3000000000 is all digits but exceeds 2147483647, the
    // largest 32-bit int, and 1e39 is finite as a double but beyond a float's maximum of about
    // 3.4e38. "10s" and "1.7" begin with a valid number, so a parser that stops at the first bad
    // character would wrongly take them.
    const NumberCase cases[] = {
        // option,        value,         accepted
        {"--mission", "3", true},        {"--mission", "0", true},
        {"--mission", "1e20", false},    {"--mission", "3000000000", false},
        {"--mission", "nan", false},     {"--mission", "inf", false},
        {"--mission", "1.7", false},     {"--mission", "0x10", false},
        {"--mission", "-1", false},      {"--mission", "", false},
        {"--mission", " 2", false},      {"--frames", "60", true},
        {"--frames", "1e3", false},      {"--frames", "99999999999", false},
        {"--time-limit", "12.5", true},  {"--time-limit", "0", true},
        {"--time-limit", "nan", false},  {"--time-limit", "inf", false},
        {"--time-limit", "1e39", false}, {"--time-limit", "0x10", false},
        {"--time-limit", "-3", false},   {"--time-limit", "10s", false},
    };
    for (const NumberCase& c : cases) {
        // A fresh string for each row keeps an earlier row's message from satisfying the checks
        // below.
        std::string error;
        const auto cl = parseCommandLine({c.option, c.value}, error);
        EXPECT_EQ(cl.has_value(), c.accepted) << c.option << " \"" << c.value << "\"";
        if (!c.accepted) {
            EXPECT_NE(error.find(c.option), std::string::npos) << error;
            // The value is looked for inside its quotes, so even the empty value has something to
            // match: a pair of quotes with nothing between.
            EXPECT_NE(error.find(std::string("\"") + c.value + "\""), std::string::npos) << error;
        }
    }
}

TEST(CommandLine, AcceptedNumbersAreTakenAsWritten) {
    std::string error;
    // Three options in one call show that reading one leaves the others intact.
    const auto cl =
        parseCommandLine({"--mission", "12", "--time-limit", "12.5", "--frames", "7"}, error);
    // The result is an optional, so the test must stop here on failure rather than dereference an
    // empty one.
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->mission, 12);
    EXPECT_FLOAT_EQ(cl->timeLimit, 12.5f);
    EXPECT_EQ(cl->frames, 7);
    EXPECT_EQ(cl->scene, "Game") << "a mission is played in the level";
}

// A replay plays the run it holds: options that would start another run are mistakes.
TEST(CommandLine, AReplayTakesNoOptionThatChangesTheRun) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
    };
    // The rejected rows add one clashing option at a time, so each clash is proved by itself. The
    // last row leaves out the file name.
    const Case cases[] = {
        // args,                                                        accepted
        {{"--replay", "a.replay"}, true},
        {{"--replay", "a.replay", "--headless", "--frames", "9"}, true},
        {{"--record", "a.replay", "--autoplay", "--mission", "2"}, true},
        {{"--replay", "a.replay", "--record", "b.replay"}, false},
        {{"--replay", "a.replay", "--autoplay"}, false},
        {{"--replay", "a.replay", "--mission", "2"}, false},
        {{"--replay", "a.replay", "--scene", "Menu"}, false},
        {{"--replay", "a.replay", "--list-missions"}, false},
        {{"--replay"}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto cl = parseCommandLine(c.args, error);
        EXPECT_EQ(cl.has_value(), c.accepted) << testing::PrintToString(c.args) << ": " << error;
        if (!c.accepted) {
            // Only the replay option is looked for, as it is the one argument common to the
            // rejected rows.
            EXPECT_NE(error.find("--replay"), std::string::npos) << error;
        }
    }
    std::string error;
    const auto cl = parseCommandLine({"--record", "run.replay", "--autoplay"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->record, "run.replay");
    EXPECT_EQ(cl->scene, "Game") << "autoplay records in the level";
}

}  // namespace
