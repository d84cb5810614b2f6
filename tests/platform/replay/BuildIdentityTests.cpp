// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/replay/BuildIdentity.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

namespace gw {
namespace {

namespace fs = std::filesystem;

// Checks the two identities that decide whether a replay may play: that of the executable and that
// of the game content. The table cases compare a recorded start with a fixed running one and look
// for a piece of the refusal, where no reason means the replay plays. The build id is read from
// the test executable itself. The content fingerprint is taken over small folders written to a
// temporary directory, each differing from the first in one respect.
struct MismatchCase {
    const char* what;
    ReplayStart recorded;
    const char* says;  // a piece of the reason; empty: the replay plays
};

class ReplayMismatch : public testing::TestWithParam<MismatchCase> {};

TEST_P(ReplayMismatch, RefusesAnotherBuildOrContent) {
    const MismatchCase& c = GetParam();
    ReplayStart running;
    running.version = "0.2.0";
    running.build = "abcd";
    running.content = "0123";
    // The recorded start goes first and the running one second; swapped, the message would name
    // the wrong version as the recorder.
    const std::string why = replayMismatch(c.recorded, running);
    // An empty piece would be found in every string, so the case that plays needs an exact
    // comparison instead.
    if (*c.says == '\0')
        EXPECT_EQ(why, "") << c.what;
    else
        EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
}

// Fills in only the three fields that the cases vary, leaving the rest at their defaults as in the
// running start.
ReplayStart made(const char* version, const char* build, const char* content) {
    ReplayStart s;
    s.version = version;
    s.build = build;
    s.content = content;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayMismatch,
    testing::Values(
        //           what                      recorded version, build, content   says
        MismatchCase{"the same build", made("0.2.0", "abcd", "0123"), ""},
        MismatchCase{"an older version", made("0.1.0", "abcd", "0123"),
                     "recorded by version 0.1.0 (build abcd); this is version 0.2.0"},
        MismatchCase{"another build of the version", made("0.2.0", "ef01", "0123"),
                     "(build ef01); this is version 0.2.0 (build abcd)"},
        MismatchCase{"a build with no id", made("0.2.0", "", "0123"), "(build unknown)"},
        MismatchCase{"other assets", made("0.2.0", "abcd", "4567"),
                     "recorded with other game content"}));

TEST(BuildIdentity, TheExecutableCarriesABuildId) {
    // Without one every build of a version would pass for the build that recorded a replay.
    const std::string id = executableBuildId();
    // Sixteen hex digits stand for eight bytes.
    EXPECT_GE(id.size(), 16u) << id;
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
}

class ContentFingerprint : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time out of each other's folders.
        root_ = fs::temp_directory_path() / ("gw-content-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, as stray files would
        // change the fingerprint.
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Writes one scene and one sound. The sound's bytes are fixed, so a renamed sound differs in
    // its name alone.
    fs::path folder(const char* name, const char* sceneText, const char* soundName) {
        const fs::path dir = root_ / name;
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "sounds");
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the fingerprint reads it.
        std::ofstream(dir / "scenes" / "Game.json") << sceneText;
        std::ofstream(dir / "sounds" / soundName) << "RIFF";
        return dir;
    }

    fs::path root_;
};

TEST_F(ContentFingerprint, FollowsEveryFileNameAndByte) {
    const std::string original = contentFingerprint(folder("a", "{}", "horn.wav"));
    EXPECT_EQ(contentFingerprint(folder("copy", "{}", "horn.wav")), original)
        << "the same files in another folder";
    // One added space, which means the same as JSON but is a different byte sequence.
    EXPECT_NE(contentFingerprint(folder("edited", "{ }", "horn.wav")), original)
        << "a scene changed";
    EXPECT_NE(contentFingerprint(folder("renamed", "{}", "hooter.wav")), original)
        << "a sound renamed";
}

}  // namespace
}  // namespace gw
