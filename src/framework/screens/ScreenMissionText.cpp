// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/screens/ScreenMissionText.h"

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLookAt.h"
#include "platform/core/Log.h"

namespace Construction {

// Steps through the running mission's briefing and then hands over to another screen. Each
// SetNextSlide call advances the index, fetches the mission runner again, and either fills the
// texts or asks the GUIController for the next screen.
void ScreenMissionText::describe(gw::TypeBuilder<ScreenMissionText>& t) {
    t.field("missionText", &ScreenMissionText::missionText);
    t.field("missionName", &ScreenMissionText::missionName);
    t.operation("SetNextSlide", &ScreenMissionText::SetNextSlide);
}

void ScreenMissionText::SetNextSlide() {
    // Starts at -1, so the first call shows slide 0. With three slides, calls one to three show 0,
    // 1 and 2, and the fourth leaves the briefing.
    currentSlide += 1;
    // Must be set before runningMission and isLastSlide, which both read this field.
    missions = dynamic_cast<Controller*>(registered<IMissionRunner>());
    const auto mission = runningMission();
    if (isLastSlide()) {
        GUIController* gui = registered<GUIController>();
        if (!gui)
            return;
        if (mission && mission->looksOn) {
            gui->showScreen<ScreenLookAt>();
        } else {
            gui->showScreenForCurrentCar();
        }
        return;
    }
    gw::logInfo("Set text of currentSlide: ", currentSlide);
    // A mission is certain here: without one the count is 0 and isLastSlide has already returned
    // true.
    if (missionText)
        missionText->text = mission->discription[static_cast<std::size_t>(currentSlide)];
    if (missionName)
        missionName->text = mission->missionName;
}

bool ScreenMissionText::isLastSlide() const {
    const auto mission = runningMission();
    const int count = mission ? static_cast<int>(mission->discription.size()) : 0;
    gw::logInfo("missions.currentMission.discription.Count: ", count);
    const bool last = currentSlide >= count;
    gw::logInfo("currentSlide >= missions.currentMission.discription.Count: ",
                last ? "True" : "False");
    return last;
}

std::optional<IMissionRunner::RunningMission> ScreenMissionText::runningMission() const {
    const auto* runner = dynamic_cast<const IMissionRunner*>(missions.get());
    return runner ? runner->runningMission() : std::nullopt;
}

}  // namespace Construction
