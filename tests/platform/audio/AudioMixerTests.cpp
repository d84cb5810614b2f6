// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/audio/AudioMixer.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioFormat.h"

namespace gw {
namespace {

// Stereo clip whose left and right channels both carry the given values.
std::shared_ptr<const AudioClip> monoClip(const std::vector<float>& values) {
    std::vector<float> stereo;
    for (float v : values) {
        // One value becomes one interleaved frame: {0.1, 0.2} is stored as 0.1, 0.1, 0.2, 0.2.
        stereo.push_back(v);
        stereo.push_back(v);
    }
    return std::make_shared<const AudioClip>("test", std::move(stereo));
}

// The length is cut down to whole frames, and each frame takes two floats, left and right.
std::shared_ptr<const AudioClip> silentClip(double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * AudioFormat::sampleRate);
    return std::make_shared<const AudioClip>("silence", std::vector<float>(frames * 2, 0.0f));
}

// Left channel of a mix of the given number of frames.
std::vector<float> mixLeft(AudioMixer& mixer, std::size_t frames) {
    // 99 lies far outside the -1..1 output range, so a sample that mix() fails to overwrite shows
    // up in the comparison.
    std::vector<float> out(frames * 2, 99.0f);
    mixer.mix(out);
    std::vector<float> left;
    for (std::size_t i = 0; i < frames; ++i) {
        left.push_back(out[i * 2]);
    }
    return left;
}

void expectNear(const std::vector<float>& actual, const std::vector<float>& expected,
                const char* what) {
    // A size mismatch leaves this helper at once, which keeps the loop below from reading past the
    // end of actual.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Clips hold 16-bit samples: the mix is within one step of the exact sum.
        EXPECT_NEAR(actual[i], expected[i], 1.0f / 32768.0f) << what << ", frame " << i;
    }
}

TEST(AudioMixer, SilenceWhenNothingPlays) {
    AudioMixer mixer;
    expectNear(mixLeft(mixer, 3), {0, 0, 0}, "buffer is overwritten, not added to");
}

TEST(AudioMixer, KeepsChannelsApart) {
    AudioMixer mixer;
    // A single frame with different left and right values, which monoClip() cannot build: swapped
    // or blended channels would fail here.
    mixer.play(std::make_shared<const AudioClip>("lr", std::vector<float>{0.25f, -0.5f}));
    std::vector<float> out(2);
    mixer.mix(out);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
}

TEST(AudioMixer, VoicesAddUpScaledByVolumeAndMaster) {
    AudioMixer mixer;
    // First frame: 0.4 x 0.5 + 0.1 = 0.3. Second frame: 0.2 - 0.1 = 0.1.
    mixer.play(monoClip({0.4f, 0.4f}), {.volume = 0.5f});
    mixer.play(monoClip({0.1f, -0.1f}));
    expectNear(mixLeft(mixer, 2), {0.3f, 0.1f}, "0.4 x 0.5 + clip 2");

    AudioMixer quiet;
    quiet.setMasterVolume(0.25f);
    quiet.play(monoClip({0.8f}), {.volume = 0.5f});
    expectNear(mixLeft(quiet, 1), {0.1f}, "0.8 x 0.5 x 0.25");
}

TEST(AudioMixer, LoudSumIsClipped) {
    AudioMixer mixer;
    // The two voices sum to 1.8 and then -1.8, so both limits are tested in one mix.
    mixer.play(monoClip({0.9f, -0.9f}));
    mixer.play(monoClip({0.9f, -0.9f}));
    expectNear(mixLeft(mixer, 2), {1.0f, -1.0f}, "clipped to -1..1");
}

TEST(AudioMixer, OneShotEndsAndFreesItsVoice) {
    AudioMixer mixer;
    const AudioVoiceId voice = mixer.play(monoClip({0.1f, 0.2f, 0.3f}));
    ASSERT_TRUE(voice);
    // Five frames are asked of a three-frame clip. The rest must be silence, and the voice must be
    // freed by mix() itself, as no update() follows.
    expectNear(mixLeft(mixer, 5), {0.1f, 0.2f, 0.3f, 0, 0}, "plays once");
    EXPECT_FALSE(mixer.isPlaying(voice));
    EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST(AudioMixer, LoopWrapsAndKeepsPlaying) {
    AudioMixer mixer;
    const AudioVoiceId voice = mixer.play(monoClip({0.1f, 0.2f, 0.3f}), {.loop = true});
    // Four frames of a three-frame loop leave the play position at 1, so the next buffer has to
    // start with 0.2.
    expectNear(mixLeft(mixer, 4), {0.1f, 0.2f, 0.3f, 0.1f}, "first buffer");
    expectNear(mixLeft(mixer, 3), {0.2f, 0.3f, 0.1f}, "carries on across buffers");
    EXPECT_TRUE(mixer.isPlaying(voice));

    // Seven frames are mixed by now and 7 mod 3 is 1, so 0.2 and 0.3 are still to come before the
    // voice ends.
    mixer.setLooping(voice, false);
    expectNear(mixLeft(mixer, 3), {0.2f, 0.3f, 0.0f}, "ends at the clip's end once unlooped");
    EXPECT_FALSE(mixer.isPlaying(voice));
}

// One row of the pitch table. The size of expected also sets how many frames are mixed.
struct PitchCase {
    const char* what;
    float pitch;
    bool loop;
    std::vector<float> expected;
};

class AudioMixerPitch : public testing::TestWithParam<PitchCase> {};

TEST_P(AudioMixerPitch, ReadsTheClipAtItsRate) {
    const PitchCase& c = GetParam();
    AudioMixer mixer;
    // Output frame i reads clip position i x pitch and blends the two neighbouring samples. At
    // pitch 0.5, frame 7 sits at 3.5, past the last sample: a one-shot repeats 0.6 there, while a
    // loop blends 0.6 with the first sample, 0.0, to give 0.3. Frame 8 is at position 4, where the
    // one-shot is over and the loop is back at its start.
    mixer.play(monoClip({0.0f, 0.2f, 0.4f, 0.6f}), {.pitch = c.pitch, .loop = c.loop});
    expectNear(mixLeft(mixer, c.expected.size()), c.expected, c.what);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioMixerPitch,
    testing::Values(
        //        what                          pitch  loop   left channel
        PitchCase{"double speed skips", 2.0f, false, {0.0f, 0.4f, 0.0f}},
        PitchCase{"half speed interpolates", 0.5f, false, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}},
        PitchCase{"a one-shot holds its last sample",
                  0.5f,
                  false,
                  {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.6f, 0.0f}},
        PitchCase{"a loop glides back to its start",
                  0.5f,
                  true,
                  {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f, 0.0f}},
        PitchCase{"pitch is clamped to 8", 100.0f, true, {0.0f, 0.0f}}));

TEST(AudioMixer, VolumeChangeGlidesAcrossOneBuffer) {
    AudioMixer mixer;
    // A looped clip of one full-scale sample makes the output equal to the voice's gain, so the
    // glide can be read off directly.
    const AudioVoiceId voice = mixer.play(monoClip({1.0f}), {.volume = 0.8f, .loop = true});
    expectNear(mixLeft(mixer, 2), {0.8f, 0.8f}, "starts at its own volume, no fade-in");
    mixer.setVolume(voice, 0.4f);
    // The change of -0.4 is spread over the four frames of this buffer, -0.1 each, and the last
    // frame lands on the target.
    expectNear(mixLeft(mixer, 4), {0.7f, 0.6f, 0.5f, 0.4f}, "glide reaches the new volume");
    expectNear(mixLeft(mixer, 2), {0.4f, 0.4f}, "then holds");
}

TEST(AudioMixer, OutOfRangeSettingsAreClamped) {
    AudioMixer mixer;
    // With the clamps the sum is 0.5 x 1 + 0.5 x 0 + 0.25 x 0 = 0.5. A negative volume let through
    // would subtract, and a NaN would spoil the whole sum.
    mixer.play(monoClip({0.5f}), {.volume = 3.0f});
    mixer.play(monoClip({0.5f}), {.volume = std::numeric_limits<float>::quiet_NaN()});
    mixer.play(monoClip({0.25f}), {.volume = -1.0f});
    expectNear(mixLeft(mixer, 1), {0.5f}, "3 reads as 1, NaN and -1 as 0");
}

TEST(AudioMixer, StopSilencesAtOnceAndIdsAreNotReused) {
    AudioMixer mixer;
    // The voice loops, so only stop() can be the reason that it no longer plays.
    const AudioVoiceId first = mixer.play(monoClip({0.5f}), {.loop = true});
    mixer.stop(first);
    EXPECT_FALSE(mixer.isPlaying(first));
    expectNear(mixLeft(mixer, 1), {0.0f}, "stopped");
    const AudioVoiceId second = mixer.play(monoClip({0.5f}), {.loop = true});
    EXPECT_FALSE(second == first);
    EXPECT_FALSE(mixer.isPlaying(first)) << "an old id never names a new sound";
    mixer.stop(first);
    EXPECT_TRUE(mixer.isPlaying(second)) << "stopping a stale id touches nothing";
    mixer.stopAll();
    EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST(AudioMixer, NoVoiceForMissingClipsOrWhenFull) {
    AudioMixer mixer;
    EXPECT_FALSE(mixer.play(nullptr));
    EXPECT_FALSE(mixer.play(std::make_shared<const AudioClip>("empty", std::vector<float>{})));
    // Looping voices do not end on their own, so each keeps its place until the mixer is full. The
    // next play() must then be refused with an empty id, not take over a running voice.
    for (std::size_t i = 0; i < AudioMixer::maxVoices; ++i) {
        ASSERT_TRUE(mixer.play(monoClip({0.0f}), {.loop = true}));
    }
    const AudioVoiceId refused = mixer.play(monoClip({0.0f}));
    EXPECT_FALSE(refused);
    EXPECT_FALSE(mixer.isPlaying(refused));
}

TEST(AudioMixer, VoiceKeepsItsClipAlive) {
    AudioMixer mixer;
    auto clip = monoClip({0.3f, 0.3f});
    mixer.play(clip);
    // Drops the test's only reference, so the samples live on just through the voice's own share
    // of the clip.
    clip.reset();
    expectNear(mixLeft(mixer, 2), {0.3f, 0.3f}, "the owner let go mid-sound");
}

TEST(AudioMixer, WithoutDeviceUpdateKeepsTime) {
    AudioMixer mixer;
    const AudioVoiceId shot = mixer.play(silentClip(0.5));
    const AudioVoiceId fast = mixer.play(silentClip(0.5), {.pitch = 2.0f});
    const AudioVoiceId loop = mixer.play(silentClip(0.1), {.loop = true});
    // At 0.3 s the pitch 2 voice is over, having needed 0.5 / 2 = 0.25 s, while the normal one has
    // 0.2 s left. The second step of 0.3 s below brings the total to 0.6 s and ends that too.
    mixer.update(0.3);
    EXPECT_TRUE(mixer.isPlaying(shot));
    EXPECT_FALSE(mixer.isPlaying(fast)) << "double speed is over in 0.25 s";
    mixer.update(-1.0);
    mixer.update(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(mixer.isPlaying(shot)) << "nonsense time changes nothing";
    mixer.update(0.3);
    EXPECT_FALSE(mixer.isPlaying(shot));
    EXPECT_TRUE(mixer.isPlaying(loop));
}

TEST(AudioMixer, UpdateMovesThePlayPosition) {
    AudioMixer mixer;
    // One second of samples in which each value equals its own time in seconds, so a mixed sample
    // tells the play position.
    std::vector<float> ramp(AudioFormat::sampleRate);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<float>(i) / AudioFormat::sampleRate;
    }
    mixer.play(monoClip(ramp));
    mixer.update(0.5);
    expectNear(mixLeft(mixer, 1), {0.5f}, "picks up half way through");
}

TEST(AudioMixer, PlayAndStopWhileAnotherThreadMixes) {
    AudioMixer mixer;
    auto clip = monoClip(std::vector<float>(64, 0.1f));
    std::atomic<bool> done{false};
    std::thread device([&] {
        // 256 floats are 128 stereo frames, twice the length of the clip. A one-shot can therefore
        // end between play() and the setters below, which must accept an id whose voice has gone.
        std::vector<float> buffer(256);
        while (!done) {
            mixer.mix(buffer);
            for (float s : buffer) {
                ASSERT_LE(std::fabs(s), 1.0f);
            }
        }
    });
    for (int i = 0; i < 2000; ++i) {
        // Even rounds loop. Those not stopped by the i % 3 branch pile up until the next
        // stopAll(), so the mixer is also exercised with many voices at once.
        const AudioVoiceId voice = mixer.play(clip, {.loop = i % 2 == 0});
        mixer.setVolume(voice, 0.5f);
        mixer.setPitch(voice, 1.5f);
        if (i % 3 == 0) {
            mixer.stop(voice);
        }
        if (i % 100 == 0) {
            mixer.stopAll();
        }
    }
    // Must come before join(), as the thread leaves its loop only when it sees this flag.
    done = true;
    device.join();
    EXPECT_LE(mixer.playingCount(), AudioMixer::maxVoices);
}

}  // namespace
}  // namespace gw
