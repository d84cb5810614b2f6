// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/screens/GUIController.h"

#include <algorithm>

#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/ICurrentCar.h"
#include "platform/core/World.h"

namespace Construction {

// Switches between the game's screens and stops time for those that ask for it. The ways of
// choosing a screen all lead to ShowSelectedScreen, which hides the listed screens, shows the
// chosen one and records it as activeScreen. HideAllScreens uses that record to decide whether
// time has to run again.
void GUIController::describe(gw::TypeBuilder<GUIController>& t) {
    t.field("screens", &GUIController::screens);
    t.operation("showScreen", &GUIController::showScreenOn);
    t.operation("showScreenForCurrentCar", &GUIController::showScreenForCurrentCar);
    t.operation("HideAllScreens", &GUIController::HideAllScreens);
    t.operation("PauseGame", &GUIController::PauseGame);
    t.operation("ResumeGame", &GUIController::ResumeGame);
}

void GUIController::onCreate() {
    // Screens on inactive objects are not found: those must be authored in the list.
    for (Screen* screen : world().findAll<Screen>()) {
        // Authored entries may already be among the screens found, and this keeps them from being
        // listed twice.
        const bool held = std::any_of(screens.begin(), screens.end(),
                                      [&](const gw::Ref<Screen>& s) { return s.get() == screen; });
        if (!held)
            screens.emplace_back(screen);
    }
}

void GUIController::showScreen(Screen* screen) {
    if (!screen)
        return;
    const bool held = std::any_of(screens.begin(), screens.end(),
                                  [&](const gw::Ref<Screen>& s) { return s.get() == screen; });
    // A screen outside the list is ignored, since HideAllScreens could not hide it again.
    if (held)
        ShowSelectedScreen(screen);
}

void GUIController::showScreenOn(gw::SceneObject* screenObject) {
    if (screenObject)
        showScreen(screenObject->getComponent<Screen>());
}

void GUIController::showScreen(CarType carType, ScreenControl::DrivingMode driveMode) {
    for (const gw::Ref<Screen>& s : screens) {
        auto* control = dynamic_cast<ScreenControl*>(s.get());
        // The first match in list order wins. Nothing is hidden before a match, so without one the
        // current screen stays up.
        if (control && control->type == carType && control->ScreenMode == driveMode) {
            ShowSelectedScreen(control);
            return;
        }
    }
}

void GUIController::showScreenForCurrentCar() {
    // Finds the first registered controller that also implements ICurrentCar. Without one, or
    // without a current car, the screens are left alone.
    const ICurrentCar* player = registered<ICurrentCar>();
    if (const auto car = player ? player->currentCarScreen() : std::nullopt)
        showScreen(car->carType, car->driveMode);
}

void GUIController::ShowSelectedScreen(Screen* screen) {
    // Must run while activeScreen is still the old screen, because it restarts the time that
    // screen stopped. Going from one pausing screen to another sets the scale to 1 here and back
    // to 0 below.
    HideAllScreens();
    if (screen)
        screen->Show();
    activeScreen = screen;
    if (screen && screen->screenPauseGame)
        world().setTimeScale(0.0f);
}

void GUIController::HideAllScreens() {
    // Time is restarted only on behalf of a pausing screen, so a PauseGame made under an ordinary
    // screen outlasts the hiding.
    if (Screen* active = activeScreen.get(); active && active->screenPauseGame) {
        world().setTimeScale(1.0f);
    }
    // Copy: hiding a panel may run handlers that touch the list.
    const std::vector<gw::Ref<Screen>> all = screens;
    for (const gw::Ref<Screen>& s : all) {
        if (s)
            s->Hide();
    }
}

// Pauses are not counted: one ResumeGame undoes any number of PauseGame calls, and also the pause
// of a screen that is still showing.
void GUIController::PauseGame() {
    world().setTimeScale(0.0f);
}
void GUIController::ResumeGame() {
    world().setTimeScale(1.0f);
}

}  // namespace Construction
