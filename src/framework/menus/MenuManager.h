// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "framework/menus/LocationLevel.h"
#include "framework/progress/DataController.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// The main menu: locks and opens the authored level and location buttons by the progress and
// starts the chosen level.
class MenuManager : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<MenuManager>& t);

    std::vector<LocationLevel> locationButtons;
    std::vector<gw::Ref<gw::SceneObject>> levelButtons;  // button i starts mission i
    gw::Ref<gw::SceneObject> loadingMenu;
    gw::Ref<gw::SceneObject> dataContainer;  // authored; not read
    gw::Ref<gw::SceneObject> loadingCanvas;  // may be empty
    // The store the registry held when the menu was created.
    gw::Ref<Construction::DataController> data;

    // `loadingLevel` is 1-based: level 3 starts mission index 2.
    void LoadGame(int loadingLevel);
    void UpdateAllowedLevels();
    void LockAllLevels();
    void LockAllLocations();
    void OpenAllowedLocations();

protected:
    void onCreate() override;
    void onStart() override;

private:
    // `data`, or the registry's store once that one is gone (a scene's own store hands its
    // place to the surviving one after its first frame).
    Construction::DataController* store();
    // The keys' focus starts on the newest open level of each location's screen, the one a
    // returning player goes on with.
    void focusNewestLevels();
    void setLevelLocked(int index, bool locked);
    void setLocationLocked(int index, bool locked);
};
