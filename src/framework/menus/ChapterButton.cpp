// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/menus/ChapterButton.h"

#include "framework/screens/GUIController.h"

namespace Construction {

void ChapterButton::showScreen() {
    Screen* screen = screenToShow.get();
    if (!screen)
        return;
    if (GUIController* controller = screen->controller.get())
        controller->showScreen(screen);
}

}  // namespace Construction
