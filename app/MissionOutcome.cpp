// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "MissionOutcome.h"

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLose.h"
#include "framework/screens/ScreenVictory.h"

// Compares the outcome the active screen stands for with the one noted last and returns it only on
// a change. Any other screen, or no GUI at all, clears the note silently, so a second victory is
// reported again.
std::optional<std::string> MissionOutcome::update() {
    auto* gui = Construction::registered<Construction::GUIController>();
    Construction::Screen* active = gui ? gui->activeScreen.get() : nullptr;
    std::string now;
    if (dynamic_cast<Construction::ScreenVictory*>(active))
        now = "victory";
    else if (dynamic_cast<Construction::ScreenLose*>(active))
        now = "lose";
    if (now == shown_)
        return std::nullopt;
    shown_ = now;
    return now.empty() ? std::nullopt : std::optional<std::string>(now);
}
