// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/screens/ScreenVictory.h"

#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/IMissionRunner.h"

namespace Construction {

// Shows the victory panels and picks the subtitle by whether the mission just won was the last
// one. Show asks wasLastMission on every call, so the choice follows the current progress.
void ScreenVictory::describe(gw::TypeBuilder<ScreenVictory>& t) {
    t.field("subtitle", &ScreenVictory::subtitle);
    t.field("nextJobText", &ScreenVictory::nextJobText);
    t.field("chapterDoneText", &ScreenVictory::chapterDoneText);
}

void ScreenVictory::Show() {
    Screen::Show();
    if (subtitle)
        subtitle->text = wasLastMission() ? chapterDoneText : nextJobText;
}

bool ScreenVictory::wasLastMission() const {
    const IMissionRunner* missions = registered<IMissionRunner>();
    const DataController* progress = registered<DataController>();
    // Mission indexes start at 0: with 5 missions, index 4 gives 5 >= 5 and is the last. If either
    // controller is missing, the next job text is used.
    return missions && progress && progress->currentMission + 1 >= missions->missionCount();
}

}  // namespace Construction
