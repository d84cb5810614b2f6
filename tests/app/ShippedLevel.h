// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "SightLines.h"
#include "app/autoplay/Autopilot.h"
#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "missions/MissionController.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlEvents.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Display.h"
#include "platform/ui/UIRect.h"
#include "support/TestWorld.h"

namespace gw::test {

// The game's own scenes in a headless world with a 1280 x 720 display and the player's input,
// stepped a frame at a time and played through taps, keys and axes.
class ShippedLevel : public ::testing::Test {
protected:
    ShippedLevel() {
        registerGameComponents();
        giveScreenAndInput();
    }

    // Input given between frames counts in the next one, as events do.
    void frame() {
        input->update(TestWorld::frameSeconds);
        w.frame();
        input->beginFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // The program quits and starts again: only the settings file carries over.
    void restart() {
        w.restart();
        giveScreenAndInput();
    }

    // The "Game" scene, on the mission its progress names.
    [[nodiscard]] bool loadLevel() { return w->loadSceneNow("Game").ok; }
    // The level set to start on the mission at `index`; false when it does not load or has
    // no such mission.
    [[nodiscard]] bool load(int index) {
        if (!loadLevel())
            return false;
        const auto& missions = w->findFirst<Construction::MissionController>()->missions;
        if (index < 0 || static_cast<std::size_t>(index) >= missions.size())
            return false;
        w->findFirst<Construction::DataController>()->currentMission = index;
        return true;
    }
    // The same by the mission's name, whose place in the list moves as missions land.
    [[nodiscard]] bool load(std::string_view missionName) {
        if (!loadLevel())
            return false;
        const auto& missions = w->findFirst<Construction::MissionController>()->missions;
        for (std::size_t i = 0; i < missions.size(); ++i) {
            if (missions[i] && missions[i]->missionName == missionName) {
                w->findFirst<Construction::DataController>()->currentMission = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }

    // Taps through the briefing (and any ad) as a player would, up to the machine's control
    // screen.
    [[nodiscard]] bool toControlScreen() {
        Autopilot pilot(w.world());
        for (int i = 0; i < 600 && !showing<Construction::ScreenControl>(); ++i) {
            pilot.update();
            frame();
        }
        return showing<Construction::ScreenControl>();
    }

    // Asked afresh each time: a scene load replaces the screen switcher.
    template <typename T>
    static bool showing() {
        auto* gui = Construction::registered<Construction::GUIController>();
        return gui && dynamic_cast<T*>(gui->activeScreen.get());
    }

    // A finger down on the button's centre for a frame, then up: a tap as a player makes it.
    void tap(SceneObject& buttonObject) {
        const Rect r = buttonObject.getComponent<UIRect>()->screenRect();
        ASSERT_GT(r.max.x - r.min.x, 0.0f) << buttonObject.path() << " is on screen";
        const glm::vec2 at = (r.min + r.max) * 0.5f;
        input->pointer().touchDown(1, at);
        frame();
        input->pointer().touchUp(1, at);
        frame();
    }
    // Taps the on-screen button of that name, which must be showing.
    void tap(const char* buttonName) {
        SceneObject* button = w->findObject(buttonName);
        ASSERT_NE(button, nullptr) << buttonName << " is showing";
        tap(*button);
    }
    // A key down for a frame, then up, as a player taps it.
    void press(SDL_Scancode key) {
        input->handleEvent(keyEvent(true, key));
        frame();
        input->handleEvent(keyEvent(false, key));
        frame();
    }

    // Whether `point` shows on the main camera's picture where no control covers it.
    bool onTheOpenView(const glm::vec3& point) {
        return SightLines(w.world()).onTheOpenView(point);
    }

    TestWorld w;
    InputSystem* input = nullptr;

private:
    void giveScreenAndInput() {
        w->setService(std::make_shared<Display>(glm::vec2(1280, 720)));
        input = &InputSystem::install(w.world(), {1280, 720});
    }
};

}  // namespace gw::test
