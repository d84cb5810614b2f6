// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "cameras/CameraComponents.h"
#include "cameras/CameraOrbit.h"
#include "framework/registry/MainController.h"
#include "missions/MissionComponents.h"
#include "platform/camera/CameraFacilities.h"
#include "platform/camera/CameraManager.h"
#include "platform/camera/FollowCamera.h"
#include "platform/input/InputAxes.h"
#include "platform/input/PointerState.h"
#include "platform/scene/SceneComponents.h"
#include "support/TestWorld.h"
#include "vehicles/PlayerController.h"

namespace cameras_test {

inline void registerAll() {
    gw::registerSceneComponents();
    registerGameComponents();
    registerMissionComponents();
    gw::registerCameraFacilities();
    registerCameraComponents();
}

// A lorry facing +X with its camera target 1 m above its root, a cockpit and a wheel point; a
// boring machine (switched off); the main camera with its follow camera (on), orbit camera
// (off), camera manager and view controller; a camera button; a fixed view (off) hiding the HUD.
constexpr const char* cameraLevel = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["player"]}}]},
    {"id": "player", "name": "Player", "components": [
        {"type": "PlayerController", "fields": {"cars": ["lorry", "borer"], "currentCar": "lorry"}}]},
    {"id": "lorry", "name": "Lorry", "position": [0, 0, 20], "rotation": [0, 90, 0],
     "components": [{"type": "Vehicle", "fields": {"carType": "Track", "cameraTarget": "lorryTarget"}}],
     "children": [
        {"id": "lorryTarget", "name": "CamTarget", "position": [0, 1, 0]},
        {"id": "cab", "name": "Cab", "position": [0, 2, 1], "rotation": [5, 0, 0],
         "components": [{"type": "CockpitCamera"}]},
        {"id": "wheel", "name": "FrontWheel", "position": [1.5, 0.5, 2], "rotation": [0, -30, 0],
         "components": [{"type": "WheelCamera"}]}]},
    {"id": "borer", "name": "Borer", "active": false,
     "components": [{"type": "Vehicle", "fields": {"carType": "BoringMachine"}}]},
    {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "Camera"},
        {"type": "FollowCamera", "fields": {"target": "lorryTarget"}},
        {"type": "CameraOrbit", "enabled": false, "fields": {"target": "lorryTarget"}},
        {"type": "CameraManager"},
        {"type": "CameraController"}]},
    {"name": "CameraButton", "components": [{"type": "CameraButton"}]},
    {"id": "hud", "name": "Hud"},
    {"name": "FixedView", "active": false,
     "components": [{"type": "ChangeCameraPosition", "fields": {"OtherUI": ["hud", null]}}]}]})";

// The level loaded and run for one frame, with pointer and input axes installed.
class CameraLevel : public ::testing::Test {
protected:
    void SetUp() override {
        registerAll();
        w->setService(pointerService);
        w->setService(axesService);
        loadLevel();
    }
    // (Re)loads the level, replacing the one running.
    void loadLevel() {
        w.load(cameraLevel);
        w.frame();
        camera = w->findObject("Main Camera");
        ASSERT_TRUE(camera);
        follow = camera->getComponent<gw::FollowCamera>();
        orbit = camera->getComponent<CameraOrbit>();
        manager = camera->getComponent<gw::CameraManager>();
        player = Construction::MainController::instance()
                     ->GetController<Construction::PlayerController>();
        ASSERT_TRUE(follow && orbit && manager && player);
    }
    // An active object of the level.
    gw::SceneObject& object(const char* name) {
        gw::SceneObject* o = w->findObject(name);
        EXPECT_TRUE(o) << name;
        return *o;
    }

    gw::test::TestWorld w;
    std::shared_ptr<gw::PointerState> pointerService = std::make_shared<gw::PointerState>();
    std::shared_ptr<gw::InputAxes> axesService = std::make_shared<gw::InputAxes>();
    gw::PointerState& pointer = *pointerService;
    gw::InputAxes& axes = *axesService;
    gw::SceneObject* camera = nullptr;
    gw::FollowCamera* follow = nullptr;
    CameraOrbit* orbit = nullptr;
    gw::CameraManager* manager = nullptr;
    Construction::PlayerController* player = nullptr;
};

}  // namespace cameras_test
