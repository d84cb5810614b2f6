// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/Train.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestWorld.h"
#include "support/Tolerance.h"

namespace {

using gw::test::near;

// Runs a small train level step by step and checks the velocities and horn starts that the Train
// component produces. TrainLevel builds a fresh world from a scene text. Its steps() counts
// physics steps for the push tests, while listen() runs frames and records horn starts for the
// timing tests. Both advance the same world clock, so calls on one level add up.
constexpr float kVelocity = 1e-3f;  // m/s

// A locomotive laid along +X (not the world's forward axis) and two carriages behind it, all
// free bodies of 1 kg without gravity or drag, a horn, and the train pushing with 2 N·s a step.
class TrainLevel {
public:
    // The locomotive is pasted in as raw JSON, so the default carries its own quotes and "null"
    // becomes a real JSON null.
    explicit TrainLevel(bool enabled = true, const char* locomotive = "\"loco\"") {
        registerGameComponents();
        std::string text = R"({"objects": [
            {"id": "loco", "name": "Loco", "rotation": [0, 90, 0], "components": [
                {"type": "Rigidbody", "fields": {"useGravity": false}}, {"type": "SphereCollider"}]},
            {"id": "car1", "name": "Car1", "position": [-5, 0, 0], "components": [
                {"type": "Rigidbody", "fields": {"useGravity": false}}, {"type": "SphereCollider"}]},
            {"id": "car2", "name": "Car2", "position": [-10, 0, 0], "components": [
                {"type": "Rigidbody", "fields": {"useGravity": false}}, {"type": "SphereCollider"}]},
            {"id": "horn", "name": "Horn", "components": [
                {"type": "AudioSource", "fields": {"clip": "sounds/horn.wav", "playOnAwake": false}}]},
            {"name": "Train", "components": [{"type": "Train", "enabled": @ENABLED@, "fields": {
                "train": @TRAIN@, "carriages": ["car1", "car2"], "speed": 2, "horn": "horn"}}]}]})";
        // The 9 here and the 7 below are the lengths of the placeholders, marks included; renaming
        // one means changing its number too.
        text.replace(text.find("@ENABLED@"), 9, enabled ? "true" : "false");
        text.replace(text.find("@TRAIN@"), 7, locomotive);
        w.load(text);
    }

    Train& train() { return *w->findObject("Train")->getComponent<Train>(); }
    gw::AudioSource& horn() { return *w->findObject("Horn")->getComponent<gw::AudioSource>(); }
    glm::vec3 velocity(const char* name) {
        return w->findObject(name)->getComponent<gw::Rigidbody>()->velocity();
    }
    // Runs frames until exactly `count` more physics steps have been taken.
    void steps(int count) {
        // The goal is relative to the steps already taken, so repeated calls continue from where
        // the last one stopped.
        const auto goal = w->time().physicsStepCount + static_cast<std::uint64_t>(count);
        while (w->time().physicsStepCount < goal)
            w.frame(0.005f);
        // Catches a frame that took more than one physics step and ran past the goal, which would
        // spoil the exact velocities expected.
        ASSERT_EQ(w->time().physicsStepCount, goal);
    }
    // Runs the app's loop for `seconds`, noting the scaled time of every start of the horn.
    void listen(float seconds) {
        // The cast drops any part frame, so the run may end just short of the time asked for.
        const int frames = static_cast<int>(seconds / gw::test::TestWorld::frameSeconds);
        for (int i = 0; i < frames; ++i) {
            // A start is a change from silent to playing across one frame, so a horn retriggered
            // while still sounding would not be noted.
            const bool before = horn().isPlaying();
            w.frame();
            audio.update(gw::test::TestWorld::frameSeconds);
            if (!before && horn().isPlaying())
                hornStarts.push_back(w->time().time);
        }
    }

    gw::test::TestWorld w;
    // Must stay declared after w, whose world it is installed in. Both are ready before the
    // constructor body loads the scene.
    gw::AudioSystem& audio = gw::AudioSystem::install(w.world(), false);
    std::vector<double> hornStarts;  // s
};

TEST(Train, PushesAlongTheWorldsForwardAxisAndPressesCarriagesEveryTenthStep) {
    struct Case {
        int steps;
        float carriagePresses;
    };
    // 9 and 10 sit on either side of the first carriage press; 25 shows that presses repeat and
    // that the remainder is kept in the counter.
    const Case cases[] = {
        // steps  carriage presses
        {1, 0},
        {9, 0},
        {10, 1},
        {25, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("after " + std::to_string(c.steps) + " steps");
        TrainLevel level;
        EXPECT_TRUE(level.train().startMove) << "set when enabled";
        level.steps(c.steps);
        const float n = static_cast<float>(c.steps);
        // After 25 steps the locomotive has {0, -25, 50}, and the carriages have {0, -2, 50},
        // pressed on steps 10 and 20, with the counter at 5.
        EXPECT_TRUE(near(level.velocity("Loco"), {0, -n, 2 * n}, kVelocity))
            << "forward is +Z although the locomotive lies along +X; pressed down every step";
        EXPECT_TRUE(near(level.velocity("Car1"), {0, -c.carriagePresses, 2 * n}, kVelocity));
        EXPECT_TRUE(near(level.velocity("Car2"), {0, -c.carriagePresses, 2 * n}, kVelocity));
        EXPECT_EQ(level.train().counter, c.steps % 10);
    }
}

TEST(Train, StartsMovingWhenFirstEnabledAndNeedsItsLocomotive) {
    TrainLevel off(false);
    off.steps(5);
    EXPECT_FALSE(off.train().startMove);
    EXPECT_TRUE(near(off.velocity("Loco"), {0, 0, 0}, kVelocity));
    off.train().setEnabled(true);
    off.steps(1);
    EXPECT_TRUE(near(off.velocity("Loco"), {0, -1, 2}, kVelocity));

    // Ten steps reach the one on which carriages would be pressed down, so a zero velocity rules
    // out both the forward push and the press.
    TrainLevel noLocomotive(true, "null");
    noLocomotive.steps(10);
    EXPECT_TRUE(near(noLocomotive.velocity("Car1"), {0, 0, 0}, kVelocity))
        << "without a locomotive nothing is pushed";
}

TEST(Train, SoundsTheHornEveryThreeOrFourSeconds) {
    TrainLevel level;
    level.listen(40.0f);
    const auto& starts = level.hornStarts;
    // Nine waits of 4 s take 36 s, which leaves 4 s of the 40 for the frames lost between waits.
    ASSERT_GE(starts.size(), 9u);
    int threes = 0;
    int fours = 0;
    double last = 0.0;
    for (double start : starts) {
        const double wait = start - last;
        // The next wait begins on the frame after the horn sounds.
        const double late = wait - std::floor(wait);
        // Lateness is the part of the wait beyond whole seconds, so a horn sounding early, say
        // after 2.9 s, fails here as 0.9 s late.
        EXPECT_LE(late, 2.5 * gw::test::TestWorld::frameSeconds) << "wait " << wait;
        threes += std::floor(wait) == 3.0;
        fours += std::floor(wait) == 4.0;
        last = start;
    }
    EXPECT_EQ(threes + fours, static_cast<int>(starts.size())) << "every wait 3 or 4 s";
    EXPECT_GT(threes, 0);
    EXPECT_GT(fours, 0);
}

TEST(Train, SwitchedOffDuringAHornWaitItStillSoundsWhenBackOn) {
    TrainLevel level;
    level.listen(1.0f);
    level.train().setEnabled(false);
    level.train().setEnabled(true);
    level.listen(5.0f);
    // The earliest second horn would come about 3 s after one at 4 s, beyond the 6 s run in total.
    // A wait of 3 s surviving from the start would sound before 4 s and fail the next check.
    ASSERT_EQ(level.hornStarts.size(), 1u);
    EXPECT_GE(level.hornStarts[0], 4.0) << "a new wait of 3 or 4 s from the second frame";
}

}  // namespace
