// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/screens/ScreenMissionSelect.h"

#include <string>

#include "framework/menus/MissionButtonCar.h"
#include "framework/progress/DataController.h"
#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Construction {

// Builds a grid of mission buttons from a template and marks each one as locked or open. Init runs
// GenerateButtonGrid, which needs the DataController, the template and the container before it
// makes any copy. Each copy gets its mission index and label, then markProgress colours it from
// the stored progress unless all levels are unlocked.
void ScreenMissionSelect::describe(gw::TypeBuilder<ScreenMissionSelect>& t) {
    t.field("startMission", &ScreenMissionSelect::startMission);
    t.field("endMission", &ScreenMissionSelect::endMission);
    t.field("unlockAllLevels", &ScreenMissionSelect::unlockAllLevels);
    t.field("missionButtons", &ScreenMissionSelect::missionButtons);
    t.field("buttonPrefub", &ScreenMissionSelect::buttonPrefub);
    t.field("parentContainer", &ScreenMissionSelect::parentContainer);
    t.field("prefix", &ScreenMissionSelect::prefix);
    // The cast picks the overload without arguments, since Screen::Init is also visible here.
    t.operation("Init", static_cast<void (ScreenMissionSelect::*)()>(&ScreenMissionSelect::Init));
    t.operation("GenerateButtonGrid", &ScreenMissionSelect::GenerateButtonGrid);
}

void ScreenMissionSelect::Init() {
    GenerateButtonGrid();
}

void ScreenMissionSelect::GenerateButtonGrid() {
    const DataController* store = registered<DataController>();
    if (!store) {
        gw::logError("ScreenMissionSelect on ", object().path(),
                     ": no DataController in the scene's registry");
        return;
    }
    if (!buttonPrefub || !parentContainer) {
        gw::logError("ScreenMissionSelect on ", object().path(), ": ",
                     buttonPrefub ? "parentContainer" : "buttonPrefub", " is not set");
        return;
    }
    // Checked once on the template, so a missing part is logged once and not again for each copy.
    reportMissingTemplateParts();
    // The label counts from 1 whatever the first index is: with startMission 10 and endMission 13
    // the buttons load missions 10, 11 and 12 and read 1, 2 and 3 after the prefix. If endMission
    // is not above startMission, no button is made.
    int n = 1;
    for (int i = startMission; i < endMission; ++i, ++n) {
        gw::SceneObject& copy =
            world().instantiate(buttonPrefub->object(), &parentContainer->node());
        // The template is usually kept switched off outside the grid; its copies are shown.
        copy.setActive(true);
        auto* button = copy.getComponent<MissionButton>();
        if (!button) {
            gw::logError("ScreenMissionSelect on ", object().path(), ": the copy ", copy.path(),
                         " of the template has no MissionButton");
            // All copies share one template, so the loop ends here instead of logging the same
            // error for each.
            return;
        }
        button->missionToLoad = i;
        if (gw::Text* label = button->buttonTextUI())
            label->text = prefix + std::to_string(n);
        if (!unlockAllLevels)
            markProgress(*button, i, *store);
    }
}

// Only reports: the grid is still built, because each later use of a part checks it for null.
void ScreenMissionSelect::reportMissingTemplateParts() const {
    const MissionButton& button = *buttonPrefub;
    auto report = [&](const char* part) {
        gw::logError("Mission button template ", button.object().path(), " has no ", part);
    };
    if (!button.buttonTextUI())
        report("buttonTextUI");
    if (!button.image())
        report("image");
    if (!button.lockImage())
        report("lockImage");
    if (auto* car = dynamic_cast<const MissionButtonCar*>(&button); car && !car->carImage)
        report("carImage");
}

void ScreenMissionSelect::markProgress(MissionButton& button, int mission,
                                       const DataController& store) const {
    // levelUnloced is the highest open index: at 4, mission 4 is open and mission 5 is locked.
    const bool locked = mission > store.levelUnloced;
    if (gw::Image* face = button.image())
        face->color = locked ? store.lockedButtonColor : store.unlockedButtonColor;
    if (gw::Image* padlock = button.lockImage())
        padlock->setEnabled(locked);
    auto* car = dynamic_cast<MissionButtonCar*>(&button);
    // A locked car button keeps the template's picture and colour.
    if (locked || !car || !car->carImage)
        return;
    const CarsInfo* pictures = store.missionsCarsInfo.get();
    // The negative test has to come before the cast to size_t below, which would turn -1 into a
    // huge index.
    if (!pictures || mission < 0 || mission >= static_cast<int>(pictures->missionCar.size())) {
        gw::logError("ScreenMissionSelect on ", object().path(), ": missionsCarsInfo has no ",
                     "vehicle picture for mission ", mission);
        return;
    }
    car->carImage->setPicture(pictures->missionCar[static_cast<std::size_t>(mission)].carSprite);
    car->carImage->color = store.unlockedButtonColor;
}

}  // namespace Construction
