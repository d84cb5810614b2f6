// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

#include "GameComponents.h"
#include "app/autoplay/Autopilot.h"
#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "missions/MissionController.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Display.h"
#include "support/TestWorld.h"

namespace app_test {

// The game's own level in a headless world with a 1280 x 720 display and the player's input.
class ShippedLevel {
public:
    ShippedLevel() {
        registerGameComponents();
        w->setService(std::make_shared<gw::Display>(glm::vec2(1280, 720)));
        input = &gw::InputSystem::install(w.world(), {1280, 720});
    }

    // One frame, with the input stepped as the game's loop steps it.
    void frame() {
        input->update(gw::test::TestWorld::frameSeconds);
        w.frame();
        input->beginFrame();
    }

    // Loads the level to start the mission whose object is `missionObject`; false when the
    // level does not load or has no such mission.
    bool load(std::string_view missionObject) {
        if (!w->loadSceneNow("Game").ok)
            return false;
        auto* missions = w->findFirst<Construction::MissionController>();
        for (std::size_t i = 0; missions && i < missions->missions.size(); ++i) {
            if (missions->missions[i] && missions->missions[i]->object().name() == missionObject) {
                w->findFirst<Construction::DataController>()->currentMission = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }

    // Taps through the briefing as a player would, up to the machine's control screen.
    bool toControlScreen() {
        Autopilot pilot(w.world());
        for (int i = 0; i < 600 && !showing<Construction::ScreenControl>(); ++i) {
            pilot.update();
            frame();
        }
        return showing<Construction::ScreenControl>();
    }

    template <typename T>
    static bool showing() {
        auto* gui = Construction::registered<Construction::GUIController>();
        return gui && dynamic_cast<T*>(gui->activeScreen.get());
    }

    gw::test::TestWorld w;
    gw::InputSystem* input = nullptr;
};

}  // namespace app_test
