// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "framework/menus/ChapterButton.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenChapters.h"
#include "framework/screens/ScreenStart.h"
#include "menus/MenuFixture.h"

namespace {

using namespace Construction;

// Checks that a chapter button shows its screen through the controller that this screen refers to,
// and does nothing if either is missing.
class Chapters : public gw::test::MenuFixture {};

TEST_F(Chapters, ShowScreenSwitchesThroughTheScreensOwnController) {
    w.load(R"({"objects": [
        {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
        {"name": "Start", "components": [{"type": "ScreenStart"}]},
        {"name": "Chapters", "components": [{"type": "ScreenChapters", "fields": {"controller": "gui"}}]},
        {"name": "Orphan", "components": [{"type": "ScreenStart"}]}]})");
    auto* gui = w->findFirst<GUIController>();
    auto* chapters = w->findFirst<ScreenChapters>();
    EXPECT_TRUE(chapters->buttons.empty()) << "chapter entries are not scene data";

    // A plain local object, not a scene component: showScreen needs only screenToShow. The cases
    // without effect come first, while no screen is active yet, so an unset activeScreen proves
    // that nothing was switched.
    ChapterButton button;
    button.showScreen();  // nothing to show: nothing happens
    EXPECT_FALSE(gui->activeScreen);

    // Looked up by object name because the scene holds two ScreenStart components, and neither has
    // its controller set.
    button.screenToShow = w->findObject("Orphan")->getComponent<Screen>();
    button.showScreen();  // a screen without a controller: nothing happens
    EXPECT_FALSE(gui->activeScreen);

    button.screenToShow = chapters;
    button.showScreen();
    EXPECT_EQ(gui->activeScreen.get(), chapters);
}

}  // namespace
