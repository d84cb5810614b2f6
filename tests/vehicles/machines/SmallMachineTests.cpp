// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "vehicles/MachineWorld.h"
#include "vehicles/machines/KDMScoopControl.h"
#include "vehicles/machines/TruckChangeRegimeButton.h"

namespace {

using gw::test::MachineWorld;

// Checks two small components that tests wire by hand instead of loading a scene: a drum switched
// on and off by one call, and a mode button that is usable at a single angle of another part.
// Objects and fields are set before the first frame, because the drum control takes its starting
// angles then; later frames turn the drum or update the button.
TEST(KDMScoopControl, TheButtonStartsAndStopsTheDrumAndItsColliderIsSolidOnlyAtRest) {
    MachineWorld w;
    gw::SceneObject& machine = w.spawn("KDM");
    gw::SceneObject& drum = w.spawnUnder(machine, "Drum");
    drum.node().setLocalEulerAngles({10.0f, 20.0f, 0.0f});
    auto& collider = drum.addComponent<gw::BoxCollider>();
    auto& control = machine.addComponent<KDMScoopControl>();
    control.Scoop = &drum;
    control.ScoopeCollider = &collider;
    control.speed = 30.0f;
    w.frame();
    EXPECT_EQ(control.tempV.y, drum.node().localEulerAngles().y) << "taken on the first frame";

    control.ActivateScope();
    EXPECT_TRUE(control.isScoopActive);
    EXPECT_FALSE(collider.enabled()) << "off while the drum turns";
    w.run(1.0f);
    // The kept angle runs from 10 to 10 - 30 = -20, while the node reports the same pose as 340.
    EXPECT_NEAR(control.tempV.x, -20.0f, 0.05f) << "30 degrees/s backwards about X";
    EXPECT_NEAR(drum.node().localEulerAngles().x, 340.0f, 0.05f);

    // The same call as before, now stopping the drum; the angle must not change in the second that
    // follows.
    control.ActivateScope();
    EXPECT_TRUE(collider.enabled());
    w.run(1.0f);
    EXPECT_NEAR(control.tempV.x, -20.0f, 0.05f) << "stands";
}

TEST(TruckChangeRegimeButton, UsableOnlyAtExactlyTheAllowedAngle) {
    // the part's X angle, whether the button is usable
    const struct {
        float angle;
        bool usable;
    } cases[] = {{0.0f, true}, {0.001f, false}, {20.0f, false}};
    for (const auto& c : cases) {
        // A new world for each case, so the button starts usable and opaque, untouched by the case
        // before.
        MachineWorld w;
        gw::SceneObject& bed = w.spawn("Bed");
        bed.node().setLocalEulerAngles({c.angle, 0.0f, 0.0f});
        gw::SceneObject& modeButton = w.spawn("ModeButton");
        auto& image = modeButton.addComponent<gw::Image>();
        image.color = {0.2f, 0.4f, 0.6f, 1.0f};
        auto& button = modeButton.addComponent<gw::Button>();
        auto& regime = modeButton.addComponent<TruckChangeRegimeButton>();
        regime.TrackPart = &bed;
        regime.allowedAngle = 0.0f;
        w.frames(2);
        EXPECT_EQ(button.interactable, c.usable) << c.angle;
        // Disabling dims the alpha from 1 to 0.4. The green value below is also 0.4, but that is
        // the colour set at the start, left as it was.
        EXPECT_FLOAT_EQ(image.color.a, c.usable ? 1.0f : 0.4f) << c.angle;
        EXPECT_FLOAT_EQ(image.color.g, 0.4f) << "keeps its colour";
    }
}

}  // namespace
