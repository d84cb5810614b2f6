// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "support/TestWorld.h"
#include "vehicles/DefaultGear.h"

namespace {

// Loads a screen holding a selector and two gear objects, then checks that DefaultGear selects D
// both when loading enables it and when its screen is hidden.
TEST(DefaultGear, ShowingOrHidingTheScreenPutsTheSelectorBackAtDrive) {
    registerGameComponents();
    gw::test::TestWorld w;
    w.load(R"({"objects": [{"name": "Screen", "children": [
        {"name": "Selector", "components": [{"type": "DefaultGear", "fields": {
            "gearD": "d", "gearR": "r", "gearDImage": "d", "gearRImage": "r",
            "gearDButton": "d", "gearRButton": "r"}}]},
        {"id": "d", "name": "D", "active": false, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"id": "r", "name": "R", "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    gw::SceneObject& screen = *w->findObject("Screen");
    gw::SceneObject* gearD = &screen.node().find("D")->object();
    gw::SceneObject* gearR = &screen.node().find("R")->object();
    // The scene has D inactive and R active, so both flags have already been swapped by the time
    // the load returns, without a frame being run.
    EXPECT_TRUE(gearD->activeSelf()) << "enabled at load";
    EXPECT_FALSE(gearR->activeSelf());
    EXPECT_FALSE(gearR->getComponent<gw::Button>()->enabled());
    EXPECT_FALSE(gearR->getComponent<gw::Image>()->enabled());

    // Someone picks reverse while the screen shows; hiding the screen resets it.
    gearR->setActive(true);
    gearD->setActive(false);
    screen.setActive(false);
    // activeSelf is the object's own flag, so D reads true here even though its parent screen is
    // now inactive.
    EXPECT_TRUE(gearD->activeSelf());
    EXPECT_FALSE(gearR->activeSelf());
}

}  // namespace
