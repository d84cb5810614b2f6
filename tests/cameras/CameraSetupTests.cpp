// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/CameraSetup.h"

#include <string>

#include <gtest/gtest.h>

#include "cameras/CameraLevel.h"
#include "framework/progress/DataController.h"
#include "missions/Task.h"
#include "platform/scene/Camera.h"

namespace {

using Flags = gw::Camera::ClearFlags;

// One mission: task "Work" carrying a CameraSetup with the given fields, then task "Last".
std::string skyLevel(bool disableSkyBox, bool restoreSkyBox, bool withCamera = true) {
    // Loads a one-mission level whose first task carries a CameraSetup, and checks how the main
    // camera clears its background during that task and after it. skyLevel builds the scene text
    // from the case's two flags, loading it and running a frame starts the task, and finishWork
    // completes it. The second task keeps the mission from running out of tasks when the first is
    // done.
    std::string text = R"({"objects": [
        {"name": "Main", "components": [{"type": "MainController",
            "fields": {"controllers": ["data", "gui", "missions", "player"]}}]},
        {"id": "data", "name": "Data", "components": [{"type": "DataController"}]},
        {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
        {"id": "missions", "name": "Missions", "components": [{"type": "MissionController", "fields": {"missions": ["m0"]}}]},
        {"id": "player", "name": "Player", "components": [{"type": "PlayerController", "fields": {"cars": ["lorry"]}}]},
        {"id": "lorry", "name": "Lorry", "components": [{"type": "Vehicle", "fields": {"carType": "Track"}}]},
        {"id": "start", "name": "Start"},
        {"name": "Main Camera", "tag": "MainCamera", "components": [CAMERA]},
        {"id": "m0", "name": "Mission0", "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}], "children": [
            {"name": "Work", "components": [{"type": "Task", "fields": {"repeatAmount": 1}},
                {"type": "CameraSetup", "fields": {"disableSkyBox": DISABLE, "restoreSkyBox": RESTORE}}]},
            {"name": "Last", "components": [{"type": "Task", "fields": {"repeatAmount": 1}}]}]}]})";
    auto replace = [&](std::string_view key, std::string_view with) {
        // Swaps the first match only, and the search is case-sensitive, so DISABLE does not match
        // disableSkyBox. A key that is not in the text makes std::string::replace throw.
        text.replace(text.find(key), key.size(), with);
    };
    // An empty string leaves the Main Camera object in the scene, tag and all, but without a
    // Camera component.
    replace("CAMERA", withCamera ? R"({"type": "Camera"})" : "");
    replace("DISABLE", disableSkyBox ? "true" : "false");
    replace("RESTORE", restoreSkyBox ? "true" : "false");
    return text;
}

class CameraSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        cameras_test::registerAll();
        // An instance may already exist when a test starts. Its mission index goes back to 0, the
        // one mission this level has.
        if (auto* kept = Construction::DataController::Instance())
            kept->currentMission = 0;
    }
    // One call is enough because the task's repeatAmount is 1. The flags are read straight after
    // it, so the sky must be back before Progress returns.
    void finishWork() { w->findObject("Work")->getComponent<Construction::Task>()->Progress(); }

    gw::test::TestWorld w;
};

TEST_F(CameraSetupTest, HidesTheSkyForTheTaskAndBringsItBackOnlyWhenAsked) {
    struct Case {
        bool disable, restore;
        Flags during, after;
    };
    const Case cases[] = {
        // disable restore  during the task     after it
        {false, false, Flags::Skybox, Flags::Skybox},
        {true, false, Flags::SolidColor, Flags::SolidColor},
        {true, true, Flags::SolidColor, Flags::Skybox},
        {false, true, Flags::Skybox, Flags::Skybox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "disableSkyBox " << c.disable << ", restoreSkyBox " << c.restore);
        w.load(skyLevel(c.disable, c.restore));
        w.frame();
        // Looked up again after each load, since the camera of the previous case went with its
        // level.
        gw::Camera* camera = gw::Camera::main(w.world());
        ASSERT_TRUE(camera);
        EXPECT_EQ(camera->clearFlags, c.during);
        finishWork();
        EXPECT_EQ(camera->clearFlags, c.after);
    }
}

TEST_F(CameraSetupTest, WithoutMainCameraItSaysSo) {
    // The capture starts before the level loads, so it also covers messages from the first frame.
    gw::LogCapture log;
    w.load(skyLevel(true, true, false));
    w.frame();
    finishWork();
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "CameraSetup on Mission0/Work: no main camera"));
}

}  // namespace
