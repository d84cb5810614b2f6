// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// Every machine's control screen, drive and work alike, lets a drag on the empty view turn the
// orbit camera: its camera pad catches the pointer wherever no control sits.
#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TouchArea.h"

namespace {

using namespace Construction;

class ControlScreenPad : public gw::test::ShippedLevel {};

TEST_F(ControlScreenPad, EmptyViewOfEveryControlScreenStartsAnOrbitDrag) {
    ASSERT_TRUE(loadLevel());
    // The small window a player met the fault in; the points are clear of every control.
    w->service<gw::Display>()->setSize({640, 360});
    frames(3);
    ASSERT_TRUE(toControlScreen());
    const std::vector<ScreenControl*> screens = w->findAll<ScreenControl>();
    ASSERT_FALSE(screens.empty());
    for (ScreenControl* screen : screens) {
        registered<GUIController>()->showScreen(screen->type, screen->ScreenMode);
        frames(2);
        const auto* events = w->findFirst<gw::EventSystem>();
        for (const glm::vec2 at :
             {glm::vec2(320, 120), glm::vec2(320, 150), glm::vec2(200, 135), glm::vec2(320, 200)}) {
            const gw::Widget* under = events->widgetAt(at);
            EXPECT_TRUE(dynamic_cast<const gw::TouchArea*>(under))
                << screen->object().name() << " at " << at.x << ", " << at.y
                << " gives the press to " << (under ? under->object().name() : "nothing");
        }
    }
}

}  // namespace
