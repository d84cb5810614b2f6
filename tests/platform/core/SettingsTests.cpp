// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so the result matches the file byte for byte. A file that cannot be opened gives
// an empty string, not an error, so a caller comparing with real content fails visibly.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Settings, ValuesSurviveAReload) {
    const std::string path = gw::test::TestWorld::freshSettingsPath();
    {
        // The inner scope ends this object before the next one loads, so the values checked below
        // can only have come through the file.
        gw::Settings s(path);
        s.setInt("UNLOCKED_LEVEL", 7);
        s.setFloat("volume", 0.5f);
        s.setString("name", "Ünïcode ok");
    }
    gw::Settings again(path);
    EXPECT_EQ(again.getInt("UNLOCKED_LEVEL"), 7);
    EXPECT_FLOAT_EQ(again.getFloat("volume"), 0.5f);
    EXPECT_EQ(again.getString("name"), "Ünïcode ok");
    // `again` is still alive while a second Settings reads the path, so a deletion has to reach
    // the file at once and not wait for the destructor.
    again.deleteKey("volume");
    EXPECT_FALSE(gw::Settings(path).hasKey("volume"));
    again.deleteAll();
    EXPECT_FALSE(gw::Settings(path).hasKey("UNLOCKED_LEVEL"));
}

TEST(Settings, DamagedFileIsSetAsideAndDefaultsUsed) {
    // Syntax alone is not enough: the third entry is valid JSON with an array at the top, and the
    // last has text where the int belongs.
    const char* damaged[] = {
        "{\"values\": {\"UNLOCKED_LEVEL\": {\"int\": 3}",  // cut off mid-write
        "\x00\x01garbage",
        "[1, 2, 3]",
        "{\"values\": {\"UNLOCKED_LEVEL\": {\"int\": \"three\"}}}",
    };
    for (const char* content : damaged) {
        const std::string path = gw::test::TestWorld::freshSettingsPath();
        { std::ofstream(path, std::ios::binary) << content; }
        // The capture has to exist before the Settings object, because the warning is logged while
        // the constructor loads the file.
        gw::LogCapture log;
        gw::Settings s(path);
        EXPECT_FALSE(s.hasKey("UNLOCKED_LEVEL")) << content;
        // An ASSERT, as the next line needs this path to read the kept file back.
        ASSERT_FALSE(s.setAsidePath().empty()) << content;
        EXPECT_EQ(readAll(s.setAsidePath()), content) << "the damaged file is kept, not lost";
        EXPECT_TRUE(log.contains(gw::LogLevel::Warning, "is damaged"));
        s.setInt("UNLOCKED_LEVEL", 1);
        EXPECT_EQ(gw::Settings(path).getInt("UNLOCKED_LEVEL"), 1) << "a fresh file is written";
    }
}

struct OutOfRangeCase {
    const char* value;  // the JSON of key "odd"
    const char* shown;  // how the warning shows it
};

// A number the key's type cannot hold costs that key only: never the whole file, never a
// wrapped or undefined value.
TEST(Settings, OutOfRangeNumberIsRefusedAsThatOneKey) {
    // Values just past what fits show a wrap clearly: in 32 bits 4294967297 would become 1 and
    // -2147483649 would become 2147483647, while 18446744073709551615 would turn into -1. The
    // floats exceed the largest float, about 3.4e38.
    const OutOfRangeCase cases[] = {
        // value,                      shown
        {R"({"float": 1e39})", "1e+39"},
        {R"({"float": -1e39})", "-1e+39"},
        {R"({"int": 4294967297})", "4294967297"},
        {R"({"int": -2147483649})", "-2147483649"},
        {R"({"int": 18446744073709551615})", "18446744073709551615"},
    };
    for (const OutOfRangeCase& c : cases) {
        const std::string path = gw::test::TestWorld::freshSettingsPath();
        {
            // The case's JSON is spliced in as the value of "odd", next to a good key; the final
            // braces close "values" and the root object.
            std::ofstream(path, std::ios::binary)
                << R"({"values": {"UNLOCKED_LEVEL": {"int": 5}, "odd": )" << c.value << "}}";
        }
        gw::LogCapture log;
        gw::Settings s(path);
        EXPECT_TRUE(s.setAsidePath().empty()) << c.value << ": the file is not damaged";
        EXPECT_FALSE(s.hasKey("odd")) << c.value;
        // The default -7 is none of the numbers the int cases could wrap to, so getting it back
        // proves the key counts as missing.
        EXPECT_EQ(s.getInt("odd", -7), -7) << c.value;
        EXPECT_EQ(s.getInt("UNLOCKED_LEVEL"), 5) << c.value << ": the other keys keep their values";
        EXPECT_TRUE(log.contains(gw::LogLevel::Warning, "\"odd\"")) << c.value;
        EXPECT_TRUE(log.contains(gw::LogLevel::Warning, c.shown)) << c.value;
        // Storing a good key rewrites the file after a refusal; the reload shows that the refused
        // number left nothing behind that would make the new file damaged.
        s.setInt("UNLOCKED_LEVEL", 6);
        gw::Settings again(path);
        EXPECT_TRUE(again.setAsidePath().empty()) << c.value << ": the rewritten file is sound";
        EXPECT_EQ(again.getInt("UNLOCKED_LEVEL"), 6) << c.value;
    }
}

TEST(Settings, FloatBeyondTheIntRangeReadsAsMissingInt) {
    const std::string path = gw::test::TestWorld::freshSettingsPath();
    { std::ofstream(path, std::ios::binary) << R"({"values": {"big": {"float": 3e9}}})"; }
    gw::LogCapture log;
    gw::Settings s(path);
    // 3e9 fits a float but lies above the largest 32-bit int, 2147483647, so the conversion has to
    // be refused and the caller's default returned.
    EXPECT_EQ(s.getInt("big", 4), 4);
    EXPECT_TRUE(log.contains(gw::LogLevel::Warning, "\"big\""));
    EXPECT_FLOAT_EQ(s.getFloat("big"), 3e9f) << "still there as the float it is";
}

TEST(Settings, NonFiniteFloatIsNotStoredSoTheFileStaysSound) {
    const std::string path = gw::test::TestWorld::freshSettingsPath();
    gw::Settings s(path);
    // Stored first so that a sound file already exists; the reload at the end shows that the
    // refused floats did not spoil it.
    s.setInt("UNLOCKED_LEVEL", 3);
    gw::LogCapture log;
    // JSON has no way to write infinity or NaN, so storing either would produce a file that the
    // next load rejects as damaged.
    s.setFloat("volume", std::numeric_limits<float>::infinity());
    s.setFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(s.hasKey("volume"));
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "\"volume\""));
    gw::Settings again(path);
    EXPECT_TRUE(again.setAsidePath().empty());
    EXPECT_EQ(again.getInt("UNLOCKED_LEVEL"), 3);
}

// What stands where the settings file should be, and cannot be read as one.
enum class Unreadable { Folder, LinkLoop, NoPermission };

TEST(Settings, FileThatCannotBeReadStaysAndIsNotOverwritten) {
    for (Unreadable kind : {Unreadable::Folder, Unreadable::LinkLoop, Unreadable::NoPermission}) {
        const std::string path = gw::test::TestWorld::freshSettingsPath();
        switch (kind) {
            case Unreadable::Folder:
                fs::create_directory(path);
                break;
            case Unreadable::LinkLoop:
                // A relative link target is looked up in the link's own folder, so this link
                // points at itself as long as `path` ends in settings.json.
                fs::create_symlink("settings.json", path);
                break;
            case Unreadable::NoPermission:
                // Permission bits do not stop root. The `continue` belongs to the for loop, not
                // the switch, so it skips the whole case.
                if (geteuid() == 0)
                    continue;  // root reads it anyway
                { std::ofstream(path) << R"({"values": {"UNLOCKED_LEVEL": {"int": 9}}})"; }
                fs::permissions(path, fs::perms::none);
                break;
        }
        // symlink_status looks at the link itself; following it would run into the loop.
        const auto before = fs::symlink_status(path).type();
        gw::LogCapture log;
        gw::Settings s(path);
        EXPECT_TRUE(s.setAsidePath().empty()) << static_cast<int>(kind) << ": not damaged";
        EXPECT_TRUE(log.contains(gw::LogLevel::Error, "cannot be read")) << static_cast<int>(kind);
        EXPECT_FALSE(log.contains("not valid JSON")) << static_cast<int>(kind);
        // The value must work in memory while the write to disk is held back, since writing would
        // replace something that was never read.
        s.setInt("UNLOCKED_LEVEL", 1);
        EXPECT_EQ(s.getInt("UNLOCKED_LEVEL"), 1) << "the run plays on from memory";
        EXPECT_EQ(fs::symlink_status(path).type(), before)
            << static_cast<int>(kind) << ": left where it is";
        if (kind == Unreadable::NoPermission) {
            // Read permission is given back only to look inside: 9 is the original content, 1
            // would mean the setInt above had reached the file.
            fs::permissions(path, fs::perms::owner_read);
            EXPECT_EQ(gw::Settings(path).getInt("UNLOCKED_LEVEL"), 9) << "never overwritten";
        }
    }
}

// The same path is damaged three times in quick succession. A set-aside name made from the time in
// seconds alone would repeat, and a later file would replace an earlier one.
TEST(Settings, DamagedFilesSetAsideInOneSecondAreAllKept) {
    const std::string path = gw::test::TestWorld::freshSettingsPath();
    std::vector<std::string> asides;
    for (const char* content : {"first {", "second {", "third {"}) {
        { std::ofstream(path, std::ios::binary) << content; }
        gw::Settings s(path);
        ASSERT_FALSE(s.setAsidePath().empty()) << content;
        asides.push_back(s.setAsidePath());
    }
    // Compared only after the loop, because a lost file shows up once the later ones have been set
    // aside.
    EXPECT_EQ(readAll(asides[0]), "first {");
    EXPECT_EQ(readAll(asides[1]), "second {");
    EXPECT_EQ(readAll(asides[2]), "third {");
}

// A link planted where a temporary file might go is never followed.
TEST(Settings, WriteNeverFollowsAPlantedLink) {
    const std::string path = gw::test::TestWorld::freshSettingsPath();
    const std::string victim = path + ".victim";
    { std::ofstream(victim) << "precious"; }
    // Writing through this link would replace "precious", and renaming the link itself into place
    // would leave a symlink at `path`; the checks below cover both.
    fs::create_symlink(victim, path + ".tmp");
    gw::Settings s(path);
    s.setInt("UNLOCKED_LEVEL", 2);
    EXPECT_EQ(readAll(victim), "precious");
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    EXPECT_EQ(gw::Settings(path).getInt("UNLOCKED_LEVEL"), 2);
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
        // The mask is not zero, so the byte always changes. For example '4' (0x34) becomes 'n'
        // (0x6e), no longer a number, while 'o' (0x6f) becomes '5' (0x35), which is still valid
        // inside a key name.
        bad[i] = static_cast<char>(bad[i] ^ 0x5a);
        { std::ofstream(path, std::ios::binary | std::ios::trunc) << bad; }
        gw::Settings s(path);
        // A flip that keeps the file valid (a changed digit) loads; any other sets it aside
        // whole: never some keys of a damaged file.
        if (!s.setAsidePath().empty()) {
            EXPECT_FALSE(s.hasKey("UNLOCKED_LEVEL") || s.hasKey("other")) << "byte " << i;
            // Removed so that the loop does not leave one set-aside file per byte behind.
            fs::remove(s.setAsidePath());
        }
    }
}

// A writer process is killed at random moments while it rewrites the value; whatever moment it
// dies at, the file reads back sound with one of the values it wrote.
TEST(Settings, WriteKilledAtAnyMomentLeavesOldOrNewValue) {
    // One path serves all rounds, so the stored number carries over and has to keep growing.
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
            // One write completes before the parent is told to go on, which gives the lower bound
            // checked after the kill.
            s.setInt("UNLOCKED_LEVEL", start + 1);
            const char go = 1;
            if (write(ready[1], &go, 1) != 1)
                _exit(3);
            // Runs until SIGKILL, so the child never returns into the test framework.
            for (int i = start + 2;; ++i)
                s.setInt("UNLOCKED_LEVEL", i);
        }
        // With the parent's copy of the write end closed, a child that dies early makes the read
        // below return 0 instead of blocking forever.
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        // The delay grows from 200 to 7900 microseconds over the twelve rounds, so the kill lands
        // at different points of the write.
        std::this_thread::sleep_for(std::chrono::microseconds(200 + round * 700));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing is still writing when the file is
        // loaded.
        waitpid(child, &status, 0);

        gw::Settings after(path);
        EXPECT_TRUE(after.setAsidePath().empty()) << "round " << round << ": file damaged";
        // Each round adds at least the one write made before the signal: at least 1 after round 0,
        // at least 12 after round 11. The default -1 makes a missing key fail too.
        EXPECT_GE(after.getInt("UNLOCKED_LEVEL", -1), round + 1) << "round " << round;
    }
}

}  // namespace
