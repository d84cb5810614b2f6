// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/WavFile.h"

namespace gw {
namespace {

using test::wavBytes;
using test::WavEncoding;
using testing::HasSubstr;

// Half of one 16-bit step: the most a held sample may differ from the file's.
constexpr float kHalfStep = 0.5f / 32768.0f;

// Gives each test a folder of its own, named after the test, so that tests running at the same
// time do not overwrite each other's files. It is made in SetUp and removed with its contents in
// TearDown.
class AudioClipFiles : public testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 (std::string("gw_clip_") +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // A parameterised test has a slash in its name, as in "FailWithTheFileNamed/0", which
        // turns the folder into two levels. create_directories makes the missing parent as well.
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Returns the full path, which the tests need both for loading and for comparing with the
    // clip's name or the error text.
    std::filesystem::path write(const char* name, const std::string& bytes) {
        const auto path = folder / name;
        test::writeFile(path, bytes);
        return path;
    }
};

void expectSamples(const AudioClip& clip, const std::vector<float>& expected, float tolerance) {
    // The count is asserted first because the loop indexes the clip by the expected size. A failed
    // assertion leaves this helper only; the calling test goes on.
    ASSERT_EQ(clip.sampleCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(clip.sample(i), expected[i], tolerance) << "sample " << i;
    }
}

// Sixteen-bit values are divided by 32768, so 16384 becomes 0.5 and -32768 becomes exactly -1.
// Each mono sample is written to left and right, which turns 4 samples into 8.
TEST_F(AudioClipFiles, MonoSixteenBitBecomesStereoFloat) {
    const auto path = write("mono.wav", wavBytes(WavEncoding::Pcm, 1, AudioFormat::sampleRate, 16,
                                                 test::int16Samples({0, 16384, -16384, -32768})));
    const auto result = AudioClip::load(path);
    ASSERT_TRUE(result.clip) << result.error;
    EXPECT_TRUE(result.error.empty());
    expectSamples(*result.clip, {0, 0, 0.5f, 0.5f, -0.5f, -0.5f, -1, -1}, 1e-4f);
    EXPECT_EQ(result.clip->name(), path.string());
}

// Samples are interleaved, left then right: the file holds the frames (16384, -16384) and (0,
// 8192). Different values on each side would show channels that were swapped or mixed.
TEST_F(AudioClipFiles, StereoChannelsStayApart) {
    const auto path = write("stereo.wav", wavBytes(WavEncoding::Pcm, 2, AudioFormat::sampleRate, 16,
                                                   test::int16Samples({16384, -16384, 0, 8192})));
    const auto result = AudioClip::load(path);
    ASSERT_TRUE(result.clip) << result.error;
    expectSamples(*result.clip, {0.5f, -0.5f, 0, 0.25f}, 1e-4f);
}

TEST_F(AudioClipFiles, EightBitUnsignedIsCentred) {
    // Eight-bit WAV samples are unsigned with silence at 128: 0x80 gives 0, 0x00 gives -1, and
    // 0xc0, which is 192, gives 64 / 128 = 0.5. The braces build the string from single
    // characters, so the zero byte does not end it.
    const auto path = write("u8.wav", wavBytes(WavEncoding::Pcm, 1, AudioFormat::sampleRate, 8,
                                               std::string{'\x80', '\x00', '\xc0'}));
    const auto result = AudioClip::load(path);
    ASSERT_TRUE(result.clip) << result.error;
    expectSamples(*result.clip, {0, 0, -1, -1, 0.5f, 0.5f}, 1e-2f);
}

TEST_F(AudioClipFiles, FloatSamplesPassThrough) {
    const auto path = write("float.wav", wavBytes(WavEncoding::Float, 1, AudioFormat::sampleRate,
                                                  32, test::floatSamples({0.1f, -0.75f})));
    const auto result = AudioClip::load(path);
    ASSERT_TRUE(result.clip) << result.error;
    // Even float input is held in 16 bits, so it can come back up to half a step off.
    expectSamples(*result.clip, {0.1f, 0.1f, -0.75f, -0.75f}, kHalfStep);
}

TEST_F(AudioClipFiles, OtherRatesAreResampledKeepingLength) {
    // A ramp at half the mix rate: twice the frames, the new ones half way between.
    std::vector<std::int16_t> ramp;
    // The highest value is 99 * 200 = 19800, which still fits in 16 bits, so the ramp stays
    // straight to its end.
    for (int i = 0; i < 100; ++i) {
        ramp.push_back(static_cast<std::int16_t>(i * 200));
    }
    const auto path = write("half.wav", wavBytes(WavEncoding::Pcm, 1, AudioFormat::sampleRate / 2,
                                                 16, test::int16Samples(ramp)));
    const auto result = AudioClip::load(path);
    ASSERT_TRUE(result.clip) << result.error;
    const AudioClip& clip = *result.clip;
    // Twice the rate needs twice the frames for the same duration: 100 become 200, including those
    // after the last source frame, which have no later neighbour to blend with.
    ASSERT_EQ(clip.frameCount(), 200u) << "no frames lost at the end";
    EXPECT_NEAR(clip.durationSeconds(), 100.0 / (AudioFormat::sampleRate / 2), 1e-9);
    // The index is frame * 2 because the clip is stereo. Output frame 10 falls on source frame 5,
    // and frame 11 on 5.5, half way between the values 1000 and 1200.
    EXPECT_NEAR(clip.sample(2 * 10), 5 * 200 / 32768.0f, 1e-3f) << "frame 10 = source 5";
    EXPECT_NEAR(clip.sample(2 * 11), 5.5f * 200 / 32768.0f, 1e-3f) << "interpolated";
}

// The contents are a std::string and not a C string, because WAV data contains zero bytes that
// would cut it short.
struct BadFileCase {
    const char* what;
    std::string bytes;
    const char* error;
};

class AudioClipBadFiles : public AudioClipFiles, public testing::WithParamInterface<BadFileCase> {};

// A bad file gives no clip and an error with both the path and the reason, so whoever reads the
// log knows which sound to look at.
TEST_P(AudioClipBadFiles, FailWithTheFileNamed) {
    const BadFileCase& c = GetParam();
    const auto path = write("bad.wav", c.bytes);
    const auto result = AudioClip::load(path);
    EXPECT_FALSE(result.clip) << c.what;
    EXPECT_THAT(result.error, HasSubstr(path.string())) << c.what;
    EXPECT_THAT(result.error, HasSubstr(c.error)) << c.what;
}

// A complete file with four samples, despite its name; the case below keeps its first 30 bytes,
// which end before the sample data begins.
const std::string kGoodHeaderOnly =
    wavBytes(WavEncoding::Pcm, 1, AudioFormat::sampleRate, 16, test::int16Samples({1, 2, 3, 4}));

// A well-formed file without samples has its own message, while broken contents and zero channels
// are all reported as not being a WAV file.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipBadFiles,
    testing::Values(
        //          what                 file bytes                             error text
        BadFileCase{"empty file", "", "not a WAV file"},
        BadFileCase{"text", "this is not a sound", "not a WAV file"},
        BadFileCase{"cut inside the header", kGoodHeaderOnly.substr(0, 30), "not a WAV file"},
        BadFileCase{"no samples", wavBytes(WavEncoding::Pcm, 1, AudioFormat::sampleRate, 16, ""),
                    "no samples"},
        BadFileCase{"zero channels",
                    wavBytes(WavEncoding::Pcm, 0, AudioFormat::sampleRate, 16, "\1\1"),
                    "not a WAV file"}));

// A missing file is told apart from an unreadable format, so a wrong path is not mistaken for a
// damaged sound.
TEST_F(AudioClipFiles, MissingFileSaysSo) {
    const auto result = AudioClip::load(folder / "absent.wav");
    EXPECT_FALSE(result.clip);
    EXPECT_THAT(result.error, HasSubstr("absent.wav does not exist"));
}

TEST(AudioClip, ShippedSoundsLoadAtTheirLengths) {
    struct Shipped {
        const char* file;
        double seconds;
    };
    // The loops are whole numbers of engine and pump cycles; their lengths matter for seamless
    // repeats.
    for (const Shipped& s :
         {Shipped{"engine_loop.wav", 2.0}, Shipped{"hydraulics_loop.wav", 2.0},
          Shipped{"horn.wav", 1.2}, Shipped{"explosion.wav", 2.5}, Shipped{"ui_click.wav", 0.04}}) {
        const auto result =
            AudioClip::load(std::filesystem::path(GW_ASSETS_DIR) / "sounds" / s.file);
        // Stops the whole test at the first sound that fails to load, since its clip could not be
        // asked for a duration.
        ASSERT_TRUE(result.clip) << result.error;
        // Allows 1 ms, which is small even against the 0.04 s click.
        EXPECT_NEAR(result.clip->durationSeconds(), s.seconds, 1e-3) << s.file;
    }
}

// Frames are pairs of left and right, so three samples make one whole frame. The third is dropped,
// and sampleCount() reports 2, keeping it at twice frameCount().
TEST(AudioClip, OddSampleCountDropsTheHalfFrame) {
    const AudioClip clip("odd", {0.1f, 0.2f, 0.3f});
    EXPECT_EQ(clip.frameCount(), 1u);
    EXPECT_EQ(clip.sampleCount(), 2u);
}

TEST(AudioClip, SamplesAreHeldToSixteenBits) {
    struct Case {
        const char* what;
        float in;
        float out;
    };
    // A power of two, so the step and its multiples in this range are exact floats, and the
    // results can be compared with EXPECT_EQ.
    const float step = 1.0f / 32768.0f;
    // The range is lopsided: -1 maps to -32768, which fits, but 1 would need 32768 and is held at
    // 32767, one step lower. Louder input ends at the same limits. NaN needs a case of its own
    // because comparisons with it are false, so clamping alone need not catch it.
    const std::vector<Case> cases = {
        //   what                       in                 held as
        {"silence", 0.0f, 0.0f},
        {"half scale is exact", -0.5f, -0.5f},
        {"rounds to the nearer step", 0.3f * step, 0.0f},
        {"rounds up past half a step", 0.7f * step, step},
        {"full scale down", -1.0f, -1.0f},
        {"full scale up loses one step", 1.0f, 1.0f - step},
        {"too loud is clamped", 3.0f, 1.0f - step},
        {"too loud below is clamped", -3.0f, -1.0f},
        {"not a number is silence", std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) {
        // The value is given twice to make up one full frame; a single sample would be dropped as
        // half a frame and leave nothing to read.
        const AudioClip clip("one", {c.in, c.in});
        EXPECT_EQ(clip.sample(0), c.out) << c.what;
        EXPECT_EQ(clip.sample(1), c.out) << c.what;
    }
}

}  // namespace
}  // namespace gw
