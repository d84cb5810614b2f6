// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/replay/ReplayFormat.h"
#include "platform/replay/ReplayReader.h"
#include "platform/replay/ReplayWriter.h"

namespace gw {
namespace {

using K = InputEvent::Kind;

// A short run that uses every kind of line, and texts and numbers that need care.
Replay sample() {
    // The refusal cases search this sample's text for exact pieces and name line numbers in it, so
    // a change here can break them.
    Replay r;
    r.start.version = "0.1.0";
    r.start.build = "4999326f";
    r.start.content = "4c6ecffbf500d4ab";
    // The largest 32-bit value; a refusal case raises it by one.
    r.start.seed = 4294967295u;
    r.start.scene = "Game";
    r.start.mission = 2;
    r.start.display = {1280.0f, 720.0f};
    r.start.ads = {.fillRate = 0.5f, .loadDelaySeconds = 1.25f, .failures = 2, .randomSeed = 7u};
    // The strings are spelled out as std::string so that each setting holds text. The name has a
    // space, a percent sign and a line break, which would be mistaken for the format's own marks
    // if written as they are.
    r.start.settings = {{"UNLOCKED_LEVEL", 3},
                        {"VOLUME", 0.1f},
                        {"NAME", std::string("a b%c\n")},
                        {"EMPTY", std::string()}};
    ReplayFrame first;
    first.seconds = 1.0f / 60.0f;
    first.display = glm::vec2(800.0f, 480.0f);
    // The round trip test picks inputs 0, 1 and 5 by index, so new entries belong at the end. The
    // values are chosen to be hard to write as text: a negative zero, a third, and a number too
    // small for a normal float.
    first.input = {
        {.kind = K::Axis, .feeder = 2, .name = "Vertical", .value = -0.0f},
        {.kind = K::Axis, .feeder = 3, .name = "Рычаг 1", .value = 1.0f / 3.0f},
        {.kind = K::AxisRelease, .feeder = 3, .name = "Рычаг 1"},
        {.kind = K::Button, .feeder = 2, .name = "Mode", .down = true},
        {.kind = K::FeederRelease, .feeder = 9},
        {.kind = K::MouseMove, .position = {0.5f, 1e-40f}},
        {.kind = K::MouseButton, .down = true, .position = {-3.0f, 719.5f}},
        {.kind = K::MouseWheel, .value = -2.0f},
    };
    first.digest = 0xfedcba9876543210ull;
    first.marks = {"victory"};
    // Has neither display nor digest, so the optional parts are also tried when absent.
    ReplayFrame second;
    second.seconds = 0.1f;
    second.input = {
        {.kind = K::TouchDown, .touch = -5, .position = {10.0f, 20.0f}},
        {.kind = K::TouchMove, .touch = 9001, .position = {11.0f, 21.0f}},
        {.kind = K::TouchUp, .touch = 9001, .position = {12.0f, 22.0f}},
        {.kind = K::TouchCancel, .touch = -5},
    };
    // The last frame is empty and still counts, which makes the closing line say "end 3".
    r.frames = {first, second, ReplayFrame{}};
    return r;
}

// The text with its checksum made to match again, as a writer with a fault would leave it.
std::string resealed(std::string text) {
    // The last match is the closing line, even if "sum " should also occur earlier in the text.
    // With no match at all, resize would throw.
    const std::size_t sum = text.rfind("sum ");
    text.resize(sum);
    // The checksum covers everything before the word "sum", so it is taken after the old closing
    // line has been cut off.
    return text + "sum " + replay_format::hex(replay_format::checksum(text)) + "\n";
}

// Changes the first match only. A missing piece fails the test, since otherwise a case would go on
// with an undamaged text after the sample had changed.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

TEST(ReplayFile, ReadsBackWhatWasWrittenBitForBit) {
    const std::string text = replayText(sample());
    std::string error;
    const std::optional<Replay> read = readReplay(text, "run.replay", error);
    ASSERT_TRUE(read) << error;
    // Comparing texts covers the written fields at once; the checks below would also catch a value
    // lost in the writing itself, where both texts would agree.
    EXPECT_EQ(replayText(*read), text) << "every field survives a round trip";
    // Compared as bits, so that not even the last digit of a sixtieth may be rounded away.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read->frames[0].seconds),
              std::bit_cast<std::uint32_t>(1.0f / 60.0f));
    // An ordinary comparison holds -0 equal to 0 and would miss a lost sign.
    EXPECT_TRUE(std::signbit(read->frames[0].input[0].value)) << "-0 stays -0";
    EXPECT_EQ(read->frames[0].input[5].position.y, 1e-40f) << "a denormal is exact";
    EXPECT_EQ(read->frames[0].input[1].name, "Рычаг 1");
    EXPECT_EQ(std::get<std::string>(read->start.settings.at("NAME")), "a b%c\n");
    EXPECT_EQ(std::get<std::string>(read->start.settings.at("EMPTY")), "");
    EXPECT_EQ(read->start.seed, 4294967295u);
    EXPECT_EQ(read->frames[0].digest, 0xfedcba9876543210ull);
    // No digest must read back as absent, not as zero.
    EXPECT_FALSE(read->frames[1].digest);
    EXPECT_EQ(read->frames.size(), 3u) << "a frame with no input is still a frame";
}

struct RefusalCase {
    const char* what;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    std::string (*damage)(const std::string& good);
    const char* says;  // a piece of the error
};

class ReplayFileRefuses : public testing::TestWithParam<RefusalCase> {};

TEST_P(ReplayFileRefuses, WithAnErrorThatSaysWhatAndWhere) {
    const RefusalCase& c = GetParam();
    std::string error;
    // Each case damages a freshly written text, so no case depends on another.
    EXPECT_FALSE(readReplay(c.damage(replayText(sample())), "run.replay", error)) << c.what;
    EXPECT_NE(error.find("run.replay"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
}

// The sample's lines: 1-9 the start, 10-13 settings, 14 "frames", 15 the first "f".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayFileRefuses,
    testing::Values(
        //          what, how the good text is damaged, a piece of the error
        RefusalCase{"another kind of file", [](const std::string&) { return std::string("{}\n"); },
                    "is not a Groundworks replay"},
        RefusalCase{"a later format",
                    [](const std::string& good) {
                        // Resealed so that the checksum fits and cannot be the reason for the
                        // refusal. The cases that damage the text without resealing are about the
                        // checksum or the file's end.
                        return resealed(
                            replaced(good, "groundworks-replay 1", "groundworks-replay 2"));
                    },
                    "line 1: the file has format 2; this game reads format 1"},
        RefusalCase{
            "cut off between lines",
            [](const std::string& good) { return good.substr(0, good.find("\nf 0.1\n") + 1); },
            "without its closing lines: the recording was cut off"},
        RefusalCase{
            "cut off inside a line",
            [](const std::string& good) { return good.substr(0, good.find("\nf 0.1\n") + 4); },
            "the last line is cut off"},
        RefusalCase{
            "a digit changed",
            [](const std::string& good) { return replaced(good, "\nf 0.1\n", "\nf 0.2\n"); },
            "is damaged: its contents do not match the checksum"},
        RefusalCase{"more after the checksum",
                    [](const std::string& good) { return good + "f 0.1\n"; },
                    "goes on past its checksum"},
        RefusalCase{"a start line missing",
                    [](const std::string& good) {
                        return resealed(replaced(good, "seed 4294967295\n", ""));
                    },
                    "line 5: \"seed\" expected, not \"scene\""},
        RefusalCase{"a seed past 32 bits",
                    [](const std::string& good) {
                        // One more than 4294967295, the largest value that 32 bits hold.
                        return resealed(replaced(good, "seed 4294967295", "seed 4294967296"));
                    },
                    "line 5: the seed must be a whole number"},
        RefusalCase{"a setting listed twice",
                    [](const std::string& good) {
                        // The sample already has UNLOCKED_LEVEL, so renaming VOLUME makes a second
                        // entry of that name.
                        return resealed(replaced(good, "setting VOLUME", "setting UNLOCKED_LEVEL"));
                    },
                    "is listed twice"},
        RefusalCase{"input before the first frame",
                    [](const std::string& good) {
                        return resealed(replaced(good, "frames\nf ", "frames\nmw 1\nf "));
                    },
                    "line 15: \"mw\" before the first frame's \"f\" line"},
        RefusalCase{"an axis pushed past full",
                    [](const std::string& good) {
                        return resealed(replaced(good, "a 2 -0 Vertical", "a 2 1.5 Vertical"));
                    },
                    "line 17: an axis value must be a number from -1 to 1"},
        RefusalCase{"a frame time that is no number",
                    [](const std::string& good) {
                        // Many number parsers accept "nan", so the reader has to turn it away by
                        // itself.
                        return resealed(replaced(good, "\nf 0.1\n", "\nf nan\n"));
                    },
                    "the frame time must be a number"},
        RefusalCase{"a display line after the input",
                    [](const std::string& good) {
                        // The wheel line ends the first frame's input, so the display line comes
                        // too late in that frame.
                        return resealed(replaced(good, "mw -2\n", "mw -2\nd 10 10\n"));
                    },
                    "\"d\" is out of place in its frame"},
        RefusalCase{
            "a line of no known kind",
            [](const std::string& good) { return resealed(replaced(good, "tc -5\n", "tx -5\n")); },
            "\"tx\" is no line of a replay"},
        RefusalCase{
            "a broken escape",
            [](const std::string& good) { return resealed(replaced(good, "Mode\n", "Mo%G1\n")); },
            "has a broken %XX escape"},
        RefusalCase{
            "a button held by feeder 0",
            [](const std::string& good) { return resealed(replaced(good, "b 2 1", "b 0 1")); },
            "the feeder must be a whole number from 1"},
        RefusalCase{
            "a frame count that does not match",
            [](const std::string& good) { return resealed(replaced(good, "end 3", "end 4")); },
            "the end line counts 4 frames, the file holds 3"}));

// The flipped texts are not resealed, and the loop runs over the closing checksum line as well as
// the contents.
TEST(ReplayFile, RefusesEveryByteFlipped) {
    const std::string good = replayText(sample());
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string bad = good;
        // Flips a single bit: a letter changes case, 'a' to 'A', and a line break becomes '*'. A
        // letter in the checksum may therefore not be accepted in the other case.
        bad[i] = static_cast<char>(bad[i] ^ 0x20);
        std::string error;
        EXPECT_FALSE(readReplay(bad, "run.replay", error)) << "byte " << i << " flipped";
        EXPECT_NE(error.find("run.replay"), std::string::npos) << error;
    }
}

TEST(ReplayFile, NamesTheReasonAFileCannotBeRead) {
    std::string error;
    EXPECT_FALSE(readReplayFile("/nonexistent/run.replay", error));
    // Stops after "No such file", the start of the system's own wording for the error.
    EXPECT_NE(error.find("/nonexistent/run.replay cannot be read (No such file"), std::string::npos)
        << error;
}

TEST(ReplayFile, ReadsTheFileItWrote) {
    const auto path = std::filesystem::temp_directory_path() / "gw-replay-file-test.replay";
    {
        // Binary mode keeps line breaks as written, since the checksum is taken over exact bytes.
        std::ofstream out(path, std::ios::binary);
        // The writer takes the start when it is made, then one frame at a time, and finish comes
        // last. The enclosing block closes the stream, so the whole file is on disk before it is
        // read.
        ReplayWriter writer(out, sample().start);
        // Binding the loop to a member of the temporary keeps the whole sample alive until the
        // loop ends.
        for (const ReplayFrame& f : sample().frames)
            writer.write(f);
        ASSERT_TRUE(writer.finish());
    }
    std::string error;
    const std::optional<Replay> read = readReplayFile(path.string(), error);
    // Removed before the checks, so a failed read leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(read) << error;
    // The streamed file must read back to the same text that replayText makes in memory.
    EXPECT_EQ(replayText(*read), replayText(sample()));
}

}  // namespace
}  // namespace gw
