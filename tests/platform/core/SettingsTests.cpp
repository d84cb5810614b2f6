// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Settings, ValuesSurviveAReload) {
    const std::string path = gw::test::TestWorld::freshSettingsPath();
    {
        gw::Settings s(path);
        s.setInt("UNLOCKED_LEVEL", 7);
        s.setFloat("volume", 0.5f);
        s.setString("name", "Ünïcode ok");
    }
    gw::Settings again(path);
    EXPECT_EQ(again.getInt("UNLOCKED_LEVEL"), 7);
    EXPECT_FLOAT_EQ(again.getFloat("volume"), 0.5f);
    EXPECT_EQ(again.getString("name"), "Ünïcode ok");
    again.deleteKey("volume");
    EXPECT_FALSE(gw::Settings(path).hasKey("volume"));
    again.deleteAll();
    EXPECT_FALSE(gw::Settings(path).hasKey("UNLOCKED_LEVEL"));
}

TEST(Settings, DamagedFileIsSetAsideAndDefaultsUsed) {
    const char* damaged[] = {
        "{\"values\": {\"UNLOCKED_LEVEL\": {\"int\": 3}",  // cut off mid-write
        "\x00\x01garbage",
        "[1, 2, 3]",
        "{\"values\": {\"UNLOCKED_LEVEL\": {\"int\": \"three\"}}}",
    };
    for (const char* content : damaged) {
        const std::string path = gw::test::TestWorld::freshSettingsPath();
        { std::ofstream(path, std::ios::binary) << content; }
        gw::LogCapture log;
        gw::Settings s(path);
        EXPECT_FALSE(s.hasKey("UNLOCKED_LEVEL")) << content;
        ASSERT_FALSE(s.setAsidePath().empty()) << content;
        EXPECT_EQ(readAll(s.setAsidePath()), content) << "the damaged file is kept, not lost";
        EXPECT_TRUE(log.contains(gw::LogLevel::Warning, "is damaged"));
        s.setInt("UNLOCKED_LEVEL", 1);
        EXPECT_EQ(gw::Settings(path).getInt("UNLOCKED_LEVEL"), 1) << "a fresh file is written";
    }
}

TEST(Settings, FlippedByteNeverCrashesAndNeverHalfLoads) {
    const std::string path = gw::test::TestWorld::freshSettingsPath();
    {
        gw::Settings s(path);
        s.setInt("UNLOCKED_LEVEL", 4);
        s.setInt("other", 9);
    }
    const std::string good = readAll(path);
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0x5a);
        { std::ofstream(path, std::ios::binary | std::ios::trunc) << bad; }
        gw::Settings s(path);
        // A flip that keeps the file valid (a changed digit) loads; any other sets it aside
        // whole: never some keys of a damaged file.
        if (!s.setAsidePath().empty()) {
            EXPECT_FALSE(s.hasKey("UNLOCKED_LEVEL") || s.hasKey("other")) << "byte " << i;
            fs::remove(s.setAsidePath());
        }
    }
}

// A writer process is killed at random moments while it rewrites the value; whatever moment it
// dies at, the file reads back sound with one of the values it wrote.
TEST(Settings, WriteKilledAtAnyMomentLeavesOldOrNewValue) {
    const std::string path = gw::test::TestWorld::freshSettingsPath();
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            gw::Settings s(path);
            const int start = s.getInt("UNLOCKED_LEVEL", 0);
            s.setInt("UNLOCKED_LEVEL", start + 1);
            const char go = 1;
            if (write(ready[1], &go, 1) != 1)
                _exit(3);
            for (int i = start + 2;; ++i)
                s.setInt("UNLOCKED_LEVEL", i);
        }
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(200 + round * 700));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        gw::Settings after(path);
        EXPECT_TRUE(after.setAsidePath().empty()) << "round " << round << ": file damaged";
        EXPECT_GE(after.getInt("UNLOCKED_LEVEL", -1), round + 1) << "round " << round;
    }
}

}  // namespace
