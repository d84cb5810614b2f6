// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/audio/AudioSource.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "WavFile.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/InputAudioComponents.h"
#include "platform/core/Log.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

using test::TestWorld;

// A headless world with a silent audio service; sounds keep time through audio.update().
class AudioSourceWorld : public testing::Test {
protected:
    // Runs before each test loads its scene, because the scene text refers to AudioSource by its
    // type name.
    void SetUp() override { registerInputAudioComponents(); }

    // One frame of the app's loop: the world, then the audio clock.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            w.frame();
            audio.update(TestWorld::frameSeconds);
        }
    }
    // Adding 0.5 rounds to the nearest whole frame; plain truncation could lose a frame when the
    // float division lands just below a whole number.
    void seconds(float s) { frames(static_cast<int>(s / TestWorld::frameSeconds + 0.5f)); }

    // The named object has to exist and carry an AudioSource, since the component pointer is
    // dereferenced directly.
    AudioSource& source(const char* objectName) {
        SceneObject* object = w->findObject(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        return *object->getComponent<AudioSource>();
    }

    // Member order matters. The log comes first, so it is already capturing while the world is
    // built and is destroyed after it. The audio service is installed into the world and so has to
    // follow it.
    LogCapture log;
    TestWorld w;
    AudioSystem& audio = AudioSystem::install(w.world(), false);
};

TEST_F(AudioSourceWorld, AuthoredFieldsReachTheMixer) {
    w.load(R"({"objects": [{"name": "Pump", "components": [{"type": "AudioSource", "fields": {
        "clip": "sounds/hydraulics_loop.wav", "loop": true, "volume": 0.5, "pitch": 2,
        "playOnAwake": true}}]}]})");
    AudioSource& pump = source("Pump");
    EXPECT_EQ(pump.clip(), "sounds/hydraulics_loop.wav");
    EXPECT_TRUE(pump.loop());
    EXPECT_TRUE(pump.isPlaying()) << "playOnAwake starts it with the scene";

    // Looks the clip up under its resolved path, the key form the service uses, to get the samples
    // the mix is compared with.
    const auto& clip = audio.clip(w->catalog().resolve("sounds/hydraulics_loop.wav").value()).clip;
    ASSERT_TRUE(clip);
    std::vector<float> out(2 * 8);
    audio.mixer().mix(out);
    for (std::size_t frame = 0; frame < 8; ++frame) {
        // sample() counts interleaved values. At pitch 2, output frame n reads clip frame 2n,
        // whose left value is at index 4n: output frame 3 compares with sample 12.
        EXPECT_NEAR(out[frame * 2], clip->sample(frame * 4) * 0.5f, 1e-6f)
            << "half volume, every second frame at pitch 2; frame " << frame;
    }
}

TEST_F(AudioSourceWorld, OneShotPlaysForItsLength) {
    w.load(R"({"objects": [{"name": "Horn", "components": [{"type": "AudioSource",
        "fields": {"clip": "sounds/horn.wav", "playOnAwake": false}}]}]})");
    AudioSource& horn = source("Horn");
    EXPECT_FALSE(horn.isPlaying()) << "playOnAwake off";
    ASSERT_TRUE(horn.call("Play")) << "Play is callable by name from action lists";
    // The checks sit on both sides of the horn's 1.2 s: still playing at 1.0 s, over at 1.3 s.
    seconds(1.0f);
    EXPECT_TRUE(horn.isPlaying());
    seconds(0.3f);
    EXPECT_FALSE(horn.isPlaying()) << "the horn lasts 1.2 s";
}

TEST_F(AudioSourceWorld, PlayRestartsFromTheBeginning) {
    w.load(R"({"objects": [{"name": "Horn", "components": [{"type": "AudioSource",
        "fields": {"clip": "sounds/horn.wav"}}]}]})");
    AudioSource& horn = source("Horn");
    seconds(1.0f);
    // Without a restart the horn would end 0.2 s from here. Still playing a full second later
    // proves that it began again from the start.
    horn.play();
    seconds(1.0f);
    EXPECT_TRUE(horn.isPlaying()) << "1.0 s into the restarted horn";
    ASSERT_TRUE(horn.call("Stop"));
    EXPECT_FALSE(horn.isPlaying());
    EXPECT_EQ(audio.mixer().playingCount(), 0u) << "the first play did not linger";
}

TEST_F(AudioSourceWorld, SwitchingOffStopsAndSwitchingOnReplays) {
    w.load(R"({"objects": [{"name": "Engine", "components": [{"type": "AudioSource",
        "fields": {"clip": "sounds/engine_loop.wav", "loop": true}}]}]})");
    SceneObject& engine = *w->findObject("Engine");
    AudioSource& sound = source("Engine");
    seconds(3.0f);
    EXPECT_TRUE(sound.isPlaying()) << "a loop outlasts its 2 s clip";

    engine.setActive(false);
    EXPECT_FALSE(sound.isPlaying());
    // A play() while the object is inactive must be ignored. The sound that returns below comes
    // from playOnAwake, which acts each time the object is switched on, not only at scene load.
    sound.play();
    EXPECT_FALSE(sound.isPlaying()) << "a switched-off source does not play";

    engine.setActive(true);
    EXPECT_TRUE(sound.isPlaying()) << "playOnAwake again";
    sound.setEnabled(false);
    EXPECT_FALSE(sound.isPlaying()) << "disabling the component stops it too";
}

TEST_F(AudioSourceWorld, DestroyingTheObjectStopsItsSound) {
    w.load(R"({"objects": [{"name": "Engine", "components": [{"type": "AudioSource",
        "fields": {"clip": "sounds/engine_loop.wav", "loop": true}}]}]})");
    w->destroy(*w->findObject("Engine"));
    // The count is taken after a full frame, which leaves room for the destruction to be carried
    // out during the frame.
    frames(1);
    EXPECT_EQ(audio.mixer().playingCount(), 0u);
}

TEST_F(AudioSourceWorld, CopiesPlayOnTheirOwn) {
    w.load(R"({"objects": [{"name": "Engine", "components": [{"type": "AudioSource",
        "fields": {"clip": "sounds/engine_loop.wav", "loop": true, "volume": 0.3}}]}]})");
    // The copy gets the authored fields and starts a voice of its own. If it shared the original's
    // voice id, the stop() below would silence both.
    SceneObject& copy = w->instantiate(*w->findObject("Engine"));
    AudioSource& copied = *copy.getComponent<AudioSource>();
    EXPECT_FLOAT_EQ(copied.volume(), 0.3f);
    EXPECT_TRUE(copied.isPlaying());
    source("Engine").stop();
    EXPECT_TRUE(copied.isPlaying()) << "stopping the original leaves the copy's voice";
    EXPECT_EQ(audio.mixer().playingCount(), 1u);
}

TEST_F(AudioSourceWorld, RunTimeChangesApplyToThePlayingSound) {
    SceneObject& object = w.spawn("Built in code");
    AudioSource& sound = object.addComponent<AudioSource>();
    // Setting a clip does not start it: playOnAwake had its chance when the component was added,
    // and there was no clip then. An explicit play() is needed.
    sound.setClip("sounds/engine_loop.wav");
    EXPECT_FALSE(sound.isPlaying()) << "no clip when it was switched on";
    sound.setLoop(true);
    // Volume and pitch are clamped in the setters, so the getters return the limits and not the
    // values passed in.
    sound.setVolume(7.0f);
    sound.setPitch(100.0f);
    EXPECT_FLOAT_EQ(sound.volume(), 1.0f);
    EXPECT_FLOAT_EQ(sound.pitch(), AudioMixer::maxPitch);
    sound.play();
    seconds(1.0f);
    EXPECT_TRUE(sound.isPlaying()) << "looping";
    sound.setLoop(false);
    // At maximum pitch, 8, the 2 s clip takes 0.25 s. Wherever the loop stands when it is
    // released, the rest of the pass fits in that time; the extra 0.05 s allows for whole-frame
    // steps.
    seconds(2.0f / AudioMixer::maxPitch + 0.05f);
    EXPECT_FALSE(sound.isPlaying()) << "unlooped while playing, so it ends";
}

TEST_F(AudioSourceWorld, TimeScaleDoesNotPauseSound) {
    w.load(R"({"objects": [{"name": "Horn", "components": [{"type": "AudioSource",
        "fields": {"clip": "sounds/horn.wav"}}]}]})");
    w->setTimeScale(0.0f);
    // A time scale of 0 freezes scaled game time, but frames() still hands the full frame length
    // to audio.update(), so the 1.2 s horn runs out within 1.5 s.
    seconds(1.5f);
    EXPECT_FALSE(source("Horn").isPlaying()) << "audio runs on real time, as on the device";
}

TEST_F(AudioSourceWorld, SoundsOfSwitchedOffObjectsAreReadWithTheScene) {
    // A separate assets folder under the temp directory, so that the test can delete its sound
    // file without touching the real assets.
    const std::filesystem::path assets =
        std::filesystem::path(::testing::TempDir()) / "gw_sounds_read_with_the_scene";
    const std::filesystem::path file = assets / "sounds" / "blast.wav";
    std::filesystem::create_directories(file.parent_path());
    w->catalog().setAssetsDirectory(assets.string());
    // 4410 mono samples at 44100 Hz last 0.1 s, long enough for the blast to be still playing
    // after the single frame below.
    test::writeFile(file,
                    test::wavBytes(test::WavEncoding::Pcm, 1, 44100, 16,
                                   test::int16Samples(std::vector<std::int16_t>(4410, 9000))));
    w.load(R"({"objects": [{"name": "Blast", "active": false, "components": [
        {"type": "AudioSource", "fields": {"clip": "sounds/blast.wav"}}]}]})");
    // Gone from the disk before the blast goes off: only a copy read at load time can play.
    std::filesystem::remove(file);
    // Switching the object on triggers playOnAwake, which now has to find the clip in memory. A
    // read at this point would fail and log an error naming blast.wav.
    w->activeScene().roots().front()->setActive(true);
    frames(1);
    EXPECT_TRUE(source("Blast").isPlaying());
    EXPECT_FALSE(log.contains(LogLevel::Error, "blast.wav"));
}

TEST_F(AudioSourceWorld, MissingClipIsAnErrorNamingObjectAndFile) {
    w.load(R"({"objects": [{"name": "Crane", "children": [{"name": "Winch", "components": [
        {"type": "AudioSource", "fields": {"clip": "sounds/no_such.wav"}}]}]}]})");
    // The message gives the object's path from its root, so same-named children of different
    // parents can be told apart.
    EXPECT_TRUE(log.contains(LogLevel::Error, "AudioSource on Crane/Winch"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no_such.wav does not exist"));
    AudioSource& winch = *w->findObject("Winch")->getComponent<AudioSource>();
    // An explicit play() after the failed load must leave the source silent and not crash.
    winch.play();
    EXPECT_FALSE(winch.isPlaying());
}

TEST_F(AudioSourceWorld, OutOfRangeAuthoredValuesAreClampedWithAWarning) {
    w.load(R"({"objects": [{"name": "Loud", "components": [{"type": "AudioSource",
        "fields": {"clip": "sounds/ui_click.wav", "volume": 1.5, "pitch": 20,
                   "playOnAwake": false}}]}]})");
    // Bad numbers are not fatal: the scene loads with the values pulled to the nearest limit, and
    // each one gets its own warning.
    AudioSource& loud = source("Loud");
    EXPECT_FLOAT_EQ(loud.volume(), 1.0f);
    EXPECT_FLOAT_EQ(loud.pitch(), AudioMixer::maxPitch);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "AudioSource on Loud: volume 1.5 is outside 0..1"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "pitch 20 is outside 0.125..8"));
}

TEST_F(AudioSourceWorld, WrongFieldTypeFailsTheSceneLoad) {
    // Unlike an out-of-range number, a value of the wrong type rejects the whole scene. The result
    // is inspected here because its error text must name the field.
    const LoadResult result = w->loadSceneFromText(
        R"({"objects": [{"name": "A", "components": [{"type": "AudioSource",
            "fields": {"volume": "loud"}}]}]})",
        "bad.json");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("volume"), std::string::npos) << result.error;
}

TEST(AudioSystem, LoadsEachFileOnceAndRemembersFailures) {
    AudioSystem audio(false);
    const std::string horn = std::string(GW_ASSETS_DIR) + "/sounds/horn.wav";
    const auto* first = audio.clip(horn).clip.get();
    ASSERT_NE(first, nullptr);
    // The same address means the second request was served from the copy already loaded.
    EXPECT_EQ(audio.clip(horn).clip.get(), first) << "one copy however many sources use it";

    const std::string missing = std::string(GW_ASSETS_DIR) + "/sounds/missing.wav";
    EXPECT_FALSE(audio.clip(missing).clip);
    // Asking again for a failed file must still give the reason, not an empty error.
    EXPECT_NE(audio.clip(missing).error.find("missing.wav"), std::string::npos);
}

TEST(AudioSourceWithoutService, IsSilentAndQuiet) {
    registerInputAudioComponents();
    LogCapture log;
    TestWorld w;
    w.load(R"({"objects": [{"name": "Horn", "components": [{"type": "AudioSource",
        "fields": {"clip": "sounds/horn.wav"}}]}]})");
    // No AudioSystem is installed in this world. Loading with playOnAwake, play() and stop() must
    // all do nothing, without logging.
    AudioSource& horn = *w->findObject("Horn")->getComponent<AudioSource>();
    horn.play();
    EXPECT_FALSE(horn.isPlaying());
    horn.stop();
    EXPECT_FALSE(log.contains("AudioSource")) << "no service is no error";
}

}  // namespace
}  // namespace gw
