// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/screens/Screen.h"

#include "framework/screens/GUIController.h"

namespace Construction {

// Switches a set of UI panels on and off as one screen. Init stores the controller, while Show and
// Hide walk the same canvas list and leave the screen's own object untouched.
void Screen::describe(gw::TypeBuilder<Screen>& t) {
    t.field("canvases", &Screen::canvases);
    t.field("controller", &Screen::controller);
    t.field("screenPauseGame", &Screen::screenPauseGame);
    t.operation("Show", &Screen::Show);
    t.operation("Hide", &Screen::Hide);
}

void Screen::Init(GUIController* guiController) {
    controller = guiController;
}

void Screen::Show() {
    // Empty entries in the list are skipped, so one unset panel does not stop the others from
    // being shown.
    for (const gw::Ref<gw::SceneObject>& canvas : canvases) {
        if (canvas)
            canvas->setActive(true);
    }
}

void Screen::Hide() {
    for (const gw::Ref<gw::SceneObject>& canvas : canvases) {
        if (canvas)
            canvas->setActive(false);
    }
}

}  // namespace Construction
