// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/TaskLookAt.h"

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "cameras/CameraLevel.h"
#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "missions/MissionController.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ParticleEffect.h"

namespace {

using Construction::TaskLookAt;
using gw::test::TestWorld;

// Drives a look-at task through a small scripted level and checks what the camera follows, when
// explosions go off and when the mission moves on. Each test fills placeholders in the level text,
// has the fixture's start() load it, then steps the world while helpers read the current task, the
// root objects, the log and the follow camera. Times are game time, compared with a tolerance of a
// few of these frames because a wait can only end on a frame. The later tests cover a task
// completed from outside and one lacking a follow camera, a target or a shot.
constexpr float frame = TestWorld::frameSeconds;

// A level whose only mission opens with a look-at task ("Look", its fields `lookFields`) and
// then has one plain task ("After"). Two targets to look at, three explosions (off; the first
// with a particle effect), a lorry that is not placed, and the main camera with
// `cameraComponents` and an orbit camera (on).
std::string lookAtLevel(std::string_view lookFields, std::string_view cameraComponents) {
    // CAMERA and LOOK are placeholders, so the text is valid JSON only after both have been
    // replaced.
    std::string text = R"({"objects": [
        {"name": "Main", "components": [{"type": "MainController",
            "fields": {"controllers": ["data", "gui", "missions", "player"]}}]},
        {"id": "data", "name": "Data", "components": [{"type": "DataController"}]},
        {"id": "gui", "name": "Gui", "components": [{"type": "GUIController", "fields": {"screens": ["victory", "lose"]}}]},
        {"id": "missions", "name": "Missions", "components": [{"type": "MissionController", "fields": {"missions": ["m0"]}}]},
        {"id": "player", "name": "Player", "components": [{"type": "PlayerController", "fields": {"cars": ["lorry"]}}]},
        {"id": "lorry", "name": "Lorry", "position": [5, 0, 5], "components": [{"type": "Vehicle", "fields": {"carType": "Track"}}]},
        {"id": "house", "name": "House", "position": [100, 0, 0]},
        {"id": "bridge", "name": "Bridge", "position": [0, 0, 200]},
        {"id": "boom1", "name": "Boom1", "active": false, "components": [{"type": "ParticleEffect"}]},
        {"id": "boom2", "name": "Boom2", "active": false},
        {"id": "boom3", "name": "Boom3", "active": false},
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            CAMERA
            {"type": "CameraOrbit", "fields": {"target": "lorry"}}]},
        {"id": "victory", "name": "Victory", "components": [{"type": "ScreenVictory"}]},
        {"id": "lose", "name": "Lose", "components": [{"type": "ScreenLose"}]},
        {"id": "m0", "name": "Mission0", "components": [{"type": "MultiMission"}], "children": [
            {"name": "Look", "components": [{"type": "TaskLookAt", "fields": LOOK}]},
            {"name": "After", "components": [{"type": "Task", "fields": {"repeatAmount": 1}}]}]}]})";
    // Replaces the first match only. The search is case-sensitive, so "Main Camera" and
    // "TaskLookAt" are not mistaken for the keys.
    auto replace = [&](std::string_view key, std::string_view with) {
        text.replace(text.find(key), key.size(), with);
    };
    replace("CAMERA", cameraComponents);
    replace("LOOK", lookFields);
    return text;
}

// The trailing comma is needed because the level text continues with the CameraOrbit entry. The
// follow camera is authored off so that a test can see the task switch it on.
constexpr const char* cameraAndFollow =
    R"({"type": "Camera"}, {"type": "FollowCamera", "enabled": false},)";

// Times and heights are left out so that the defaults apply: 3 s before and 8 s after the
// explosions, height 40 and offset 2. Two shots thus take 2 * (3 + 8) = 22 s.
constexpr const char* twoDefaultShots = R"({"car": "Track", "pointsToLook": [
    {"target": "house", "explosions": ["boom1", "boom2"]},
    {"target": "bridge", "explosions": ["boom3"]}]})";

class LookAtTest : public ::testing::Test {
protected:
    void SetUp() override {
        cameras_test::registerAll();
        // A DataController may exist before this test loads its level. Its mission number goes
        // back to 0, the only index the level has.
        if (auto* kept = Construction::DataController::Instance())
            kept->currentMission = 0;
    }
    // Loads the level and runs its first frame, which starts the look-at task.
    void start(std::string_view lookFields, std::string_view cameraComponents = cameraAndFollow) {
        w.load(lookAtLevel(lookFields, cameraComponents));
        w.frame();
        // Looked up again on every start, because the tests with case tables load several levels
        // into the same world.
        camera = w->findObject("Main Camera");
        look = dynamic_cast<TaskLookAt*>(task("Look"));
        ASSERT_TRUE(camera && look);
    }
    // Gives null if the object is not found or has no Task. A TaskLookAt is found through its base
    // class, which the cast in start() relies on.
    Construction::Task* task(const char* name) {
        gw::SceneObject* o = w->findObject(name);
        return o ? o->getComponent<Construction::Task>() : nullptr;
    }
    // Needs a loaded level with a running mission, as neither pointer is checked on the way.
    Construction::Task* current() {
        auto* missions = Construction::registered<Construction::MissionController>();
        return missions->currentMission->currentTask.get();
    }
    // Goes through the roots so that objects switched off, such as the waiting explosions, can be
    // asked about too. A name that is no root is recorded as a test failure and reads as off.
    bool on(const char* name) {
        for (gw::SceneObject* root : w->activeScene().roots()) {
            if (root->name() == name)
                return root->activeSelf();
        }
        ADD_FAILURE() << "no object " << name;
        return false;
    }
    // Game time of the first frame in which `done` holds; -1 if not within `limit` seconds.
    double when(const std::function<bool()>& done, double limit = 60.0) {
        // The condition is tested before the first step, so one that already holds returns the
        // current time without running a frame. The limit is a point in game time, not a duration,
        // and is only reached while the time scale is above 0.
        while (w->time().time < limit) {
            if (done())
                return w->time().time;
            w.frame();
        }
        return -1.0;
    }
    // Reads the follow camera itself, so it checks what the task has handed over and not where the
    // camera has moved to.
    void expectShot(const char* target, float height, float offset, const char* why) {
        auto* follow = camera->getComponent<gw::FollowCamera>();
        EXPECT_EQ(follow->target.get(), w->findObject(target)) << why;
        EXPECT_FLOAT_EQ(follow->height, height) << why;
        EXPECT_FLOAT_EQ(follow->heightOffset, offset) << why;
    }

    TestWorld w;
    gw::LogCapture log;
    gw::SceneObject* camera = nullptr;
    TaskLookAt* look = nullptr;
};

// With the default waits the run goes: House at 0 s, Boom1 and Boom2 at 3 s, Bridge at 11 s, Boom3
// at 14 s, next task at 22 s. The tolerance grows from 2 to 5 frames along the way, since each
// wait can overrun by part of a frame and the next one starts from there.
TEST_F(LookAtTest, TwoDefaultShotsCompleteAfterTwentyTwoSecondsOfGameTime) {
    start(twoDefaultShots);
    EXPECT_EQ(current(), look);
    EXPECT_EQ(look->repeatAmount, 1);
    EXPECT_TRUE(camera->getComponent<gw::FollowCamera>()->enabled()) << "follow camera on";
    EXPECT_FALSE(camera->getComponent<CameraOrbit>()->enabled()) << "orbit camera off";
    // The level text sets neither field, so the task has to find both cameras itself.
    EXPECT_EQ(look->MainCamera.get(), camera->getComponent<gw::Camera>());
    EXPECT_EQ(look->carCamera.get(), camera->getComponent<gw::FollowCamera>());
    // This line is logged when shot 0 comes up, about 3 s before its explosions are switched on.
    // The tests therefore take it as the sign of a new shot, not of a blast.
    EXPECT_TRUE(log.contains(gw::LogLevel::Info, "Explosion 0"));
    EXPECT_FALSE(log.contains("Explosion 1"));
    expectShot("House", 40, 2, "first shot with the default heights");
    EXPECT_EQ(w->findObject("Lorry")->node().position(), glm::vec3(5, 0, 5)) << "not placed";

    const double boom = when([&] { return on("Boom1"); });
    EXPECT_NEAR(boom, 3.0, 2 * frame) << "explosions after timeBeforeExplosion";
    EXPECT_TRUE(on("Boom2")) << "every explosion of the shot";
    EXPECT_TRUE(w->findObject("Boom1")->getComponent<gw::ParticleEffect>()->isPlaying())
        << "its effect goes off with it";
    EXPECT_FALSE(on("Boom3")) << "not those of the next shot";

    const double second = when([&] { return log.contains("Explosion 1"); });
    EXPECT_NEAR(second, 11.0, 3 * frame) << "the second shot 3 + 8 s after the first";
    expectShot("Bridge", 40, 2, "second shot");
    EXPECT_EQ(current(), look);

    const double done = when([&] { return current() != look; });
    EXPECT_NEAR(done, 22.0, 5 * frame) << "completes after both shots";
    EXPECT_EQ(current(), task("After")) << "the mission goes on";
    EXPECT_EQ(look->repeatAmount, 0);
    EXPECT_TRUE(on("Boom1") && on("Boom3")) << "explosions stay on";
    expectShot("Bridge", 40, 2, "the camera keeps the last shot");
    EXPECT_FALSE(camera->getComponent<CameraOrbit>()->enabled());
}

TEST_F(LookAtTest, AStoppedTimeScaleHoldsTheWaits) {
    start(twoDefaultShots);
    // At 5 s the first shot has exploded and is about 2 s into its 8 s wait, so the stop falls in
    // the middle of a wait.
    w.run(5.0f);
    const double paused = w->time().time;
    w->setTimeScale(0.0f);
    // Long enough to pass both the second shot at 11 s and the end at 22 s if the waits ignored
    // the time scale.
    w.run(30.0f);
    EXPECT_DOUBLE_EQ(w->time().time, paused) << "no game time passes";
    EXPECT_FALSE(log.contains("Explosion 1")) << "the shot does not move on";
    EXPECT_EQ(current(), look);
    w->setTimeScale(1.0f);
    EXPECT_NEAR(when([&] { return current() != look; }), 22.0, 5 * frame)
        << "completes after 22 s of game time, however long the pause";
}

TEST_F(LookAtTest, ShotTimingEdgeCases) {
    struct Case {
        const char* what;
        const char* fields;
        double completesAt;    // s of game time
        const char* target;    // followed during the first shot shown
        float height, offset;  // m, of the follow camera then
    };
    // The expected times are sums of the waits: 1 + 2 = 3 s, then 0.5 + 0.5 = 1 s. Starting at
    // shot 1 of two leaves a single default shot, 3 + 8 = 11 s.
    const Case cases[] = {
        {"a shot without explosions still waits both times",
         R"({"pointsToLook": [{"target": "house", "explosions": [],
             "timeBeforeExplosion": 1, "timeAfterExplosion": 2}]})",
         3.0, "House", 40, 2},
        {"shot heights and times as authored",
         R"({"pointsToLook": [{"target": "house", "timeBeforeExplosion": 0.5,
             "timeAfterExplosion": 0.5, "height": 12, "hightOffset": 1}]})",
         1.0, "House", 12, 1},
        {"an authored currentCamera starts there and is not reset",
         R"({"currentCamera": 1, "pointsToLook": [{"target": "house"}, {"target": "bridge"}]})",
         11.0, "Bridge", 40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->setTimeScale(1.0f);
        // Game time runs on from case to case in the same world, so the start is noted, subtracted
        // from the result and added to the limit.
        const double begin = w->time().time;
        start(c.fields);
        expectShot(c.target, c.height, c.offset, c.what);
        EXPECT_NEAR(when([&] { return current() != look; }, begin + 60) - begin, c.completesAt,
                    5 * frame);
    }
}

// A wait takes at least one frame even at 0 s. The shot appears in the frame run by start(), the
// explosion comes one frame later and completion one frame after that.
TEST_F(LookAtTest, ZeroWaitExplodesInALaterFrameNotWithinSetupCamera) {
    start(R"({"pointsToLook": [{"target": "house", "explosions": ["boom1"],
              "timeBeforeExplosion": 0, "timeAfterExplosion": 0}]})");
    EXPECT_FALSE(on("Boom1")) << "not in the frame that showed the shot";
    w.frame();
    EXPECT_TRUE(on("Boom1")) << "the next frame";
    EXPECT_EQ(current(), look) << "the second wait also takes a frame";
    w.frame();
    EXPECT_EQ(current(), task("After"));
}

TEST_F(LookAtTest, NoProgressWhenTheMissionHasMovedOn) {
    start(twoDefaultShots);
    w.run(5.0f);
    // Called while the task's own sequence is still waiting, so that sequence later ends on a task
    // that is no longer current.
    look->Progress();  // something else completed it early
    ASSERT_EQ(current(), task("After"));
    // Takes the world to about 25 s, past the 22 s at which the task would have completed by
    // itself. A second count would leave repeatAmount at -1.
    w.run(20.0f);
    EXPECT_EQ(look->repeatAmount, 0) << "the last wait did not count it down again";
    EXPECT_EQ(current(), task("After"));
}

TEST_F(LookAtTest, MissingFollowCameraLeavesTheTaskWaiting) {
    struct Case {
        const char* cameraComponents;
        const char* error;
        bool orbitOff;  // the orbit camera on a main camera is switched off all the same
    };
    // In the first case the main camera is found, so its orbit camera goes off before the missing
    // FollowCamera is noticed. In the second there is no Camera component, so the object does not
    // count as the main camera and its orbit camera stays on.
    const Case cases[] = {
        {R"({"type": "Camera"},)", "the main camera has no FollowCamera", true},
        {R"({"type": "FollowCamera", "enabled": false},)",
         "no main camera (an active Camera tagged \"MainCamera\")", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraComponents);
        // The log is shared by all cases; without clearing, an earlier case's messages could
        // satisfy the checks.
        log.clear();
        start(twoDefaultShots, c.cameraComponents);
        EXPECT_TRUE(log.contains(gw::LogLevel::Error, "CarCamera not set!!!"));
        EXPECT_TRUE(log.contains(
            gw::LogLevel::Error,
            gw::concat("task 0 \"Look\" (TaskLookAt): ", c.error, "; the task waits for good")));
        EXPECT_FALSE(log.contains("Explosion 0")) << "no shot shown";
        EXPECT_EQ(camera->getComponent<CameraOrbit>()->enabled(), !c.orbitOff);
        // Longer than the 22 s a working task needs, so a task still current here is not just
        // slow.
        w.run(30.0f);
        EXPECT_EQ(current(), look);
        EXPECT_FALSE(on("Boom1"));
    }
}

TEST_F(LookAtTest, AShotWithoutTargetStopsThereForGood) {
    start(R"({"pointsToLook": [{"target": "house", "explosions": ["boom1"]},
                               {"explosions": ["boom3"]}]})");
    // The first shot has a target and runs its full 3 + 8 = 11 s. The missing target is only
    // noticed when the second shot's turn comes.
    const double stuck = when([&] { return log.contains("Camera target not set!!!"); });
    EXPECT_NEAR(stuck, 11.0, 3 * frame) << "reported when that shot comes up";
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "(TaskLookAt): shot 1 of pointsToLook has no "
                             "target; the task waits for good"));
    EXPECT_TRUE(on("Boom1")) << "the shot before it was shown";
    // Boom3 would be due 3 s after the second shot came up, well within this run.
    w.run(30.0f);
    EXPECT_FALSE(on("Boom3"));
    EXPECT_EQ(current(), look);
    expectShot("House", 40, 2, "the camera stays on the last good shot");
}

// Unlike a missing camera or target, which leaves the task waiting, having no valid shot to begin
// with ends on the Lose screen.
TEST_F(LookAtTest, NoShotToShowStopsTheMission) {
    struct Case {
        const char* fields;
        const char* error;
    };
    // Valid values run from 0 to the number of shots minus 1, so the cases take an empty list, the
    // first index past the end (2 of 2 shots) and one below 0.
    const Case cases[] = {
        {R"({"pointsToLook": []})", "the look-at task has no shots to show"},
        {R"({"currentCamera": 2, "pointsToLook": [{"target": "house"}, {"target": "bridge"}]})",
         "currentCamera 2 is not a shot of pointsToLook (2 shots)"},
        {R"({"currentCamera": -1, "pointsToLook": [{"target": "house"}]})",
         "currentCamera -1 is not a shot of pointsToLook (1 shots)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        log.clear();
        start(c.fields);
        EXPECT_TRUE(log.contains(gw::LogLevel::Error, c.error));
        auto* gui = Construction::registered<Construction::GUIController>();
        EXPECT_EQ(gui->activeScreen->object().name(), "Lose");
    }
}

}  // namespace
