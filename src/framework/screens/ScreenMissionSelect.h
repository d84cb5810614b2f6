// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "framework/menus/MissionButton.h"
#include "framework/screens/Screen.h"
#include "platform/core/SceneObject.h"

namespace Construction {

class DataController;

// A screen that builds one numbered button per mission of [startMission, endMission) from a
// template and marks the missions that are still locked.
class ScreenMissionSelect : public Screen {
public:
    using Base = Screen;
    static void describe(gw::TypeBuilder<ScreenMissionSelect>& t);

    int startMission = 0;  // first mission index of the grid
    int endMission = 0;    // one past the last mission index
    // Leaves every created button as the template shows it.
    bool unlockAllLevels = false;
    std::vector<gw::Ref<MissionButton>> missionButtons;  // authored; not filled or read
    gw::Ref<MissionButton> buttonPrefub;                 // the button template
    gw::Ref<gw::SceneObject> parentContainer;            // a grid layout
    std::string prefix;                                  // text before each button's number

    using Screen::Init;
    void Init();
    void GenerateButtonGrid();

private:
    void reportMissingTemplateParts() const;
    void markProgress(MissionButton& button, int mission, const DataController& store) const;
};

}  // namespace Construction
