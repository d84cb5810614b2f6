// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/audio/AudioDevice.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioMixer.h"

namespace gw {
namespace {

// Checks how an AudioMixer behaves with and without an output device, using silent clips so that
// only timing matters. Each test picks its SDL driver through the hint before openDevice(),
// because SDL reads the hint when it starts audio. Without a device, mixer.update() moves voices
// forward; with one, the test waits in real time for the device thread. Tests on the dummy driver
// skip themselves where it cannot open.
std::shared_ptr<const AudioClip> silentClip(double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * AudioFormat::sampleRate);
    // Samples are interleaved stereo, so each frame takes two floats.
    return std::make_shared<const AudioClip>("silence", std::vector<float>(frames * 2, 0.0f));
}

// Chooses SDL's audio driver for one test and puts the choice back afterwards.
class AudioDriver : public testing::Test {
protected:
    void useDriver(const char* name) { SDL_SetHint(SDL_HINT_AUDIODRIVER, name); }
    void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

TEST_F(AudioDriver, NoOutputMeansSilentMixerThatStillKeepsTime) {
    useDriver("no-such-driver");
    AudioMixer mixer;
    EXPECT_FALSE(mixer.openDevice());
    EXPECT_FALSE(mixer.hasDevice());
    const AudioVoiceId voice = mixer.play(silentClip(0.2));
    EXPECT_TRUE(mixer.isPlaying(voice));
    // 0.25 s is past the end of the 0.2 s clip, so this single step must finish the voice.
    mixer.update(0.25);
    EXPECT_FALSE(mixer.isPlaying(voice));
}

TEST_F(AudioDriver, DeviceThreadPlaysVoicesToTheirEnd) {
    useDriver("dummy");
    AudioMixer mixer;
    if (!mixer.openDevice()) {
        GTEST_SKIP() << "SDL's dummy audio driver is not available: " << SDL_GetError();
    }
    const AudioVoiceId voice = mixer.play(silentClip(0.05));
    const AudioVoiceId loop = mixer.play(silentClip(0.05), {.loop = true});
    mixer.update(10.0);
    EXPECT_TRUE(mixer.isPlaying(voice)) << "with a device, the device keeps time, not update()";

    // The deadline turns a device thread that never finishes the voice into a failed check instead
    // of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.isPlaying(voice) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(mixer.isPlaying(voice)) << "the device thread mixed it to its end";
    EXPECT_TRUE(mixer.isPlaying(loop));
}

TEST_F(AudioDriver, OpeningTwiceKeepsOneDevice) {
    useDriver("dummy");
    AudioMixer mixer;
    if (!mixer.openDevice()) {
        GTEST_SKIP() << "SDL's dummy audio driver is not available: " << SDL_GetError();
    }
    EXPECT_TRUE(mixer.openDevice());
    EXPECT_TRUE(mixer.hasDevice());
}

}  // namespace
}  // namespace gw
