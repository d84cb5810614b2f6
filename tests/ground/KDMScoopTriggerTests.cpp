// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ground/GroundLevel.h"
#include "ground/KDMScoopTrigger.h"
#include "platform/physics/BoxCollider.h"

namespace {

using ground_test::gridMesh;
using ground_test::GroundLevel;

using DrumTrigger = GroundLevel;

// The drum on the lorry with its trigger below it; the trigger's deformer sits on a patch.
TEST_F(DrumTrigger, TheTurningDrumDeformsOnlyWhileInTheGround) {
    // The drum control must exist, and the deformer must hang under the drum, before the trigger
    // is added: the trigger's scoopControl is checked straight after addComponent, with no frame
    // in between.
    gw::SceneObject& drum = w->createObject("Drum", &lorry().node());
    auto& control = drum.addComponent<KDMScoopControl>();
    Deformer& d = deformer({0.0f, 2.3f, 0.0f}, 0.0f, &drum);
    d.setEnabled(false);
    auto& trigger = d.object().addComponent<KDMScoopTrigger>();
    EXPECT_EQ(trigger.scoopControl.get(), &control);
    // A single 10 m cell has vertices at its corners only. Vertex 0 lies at the origin, 0.3 m
    // below the deformer at height 2.3, so its height alone shows whether the ground was dug.
    Deformable& g = ground(gridMesh(1, 10.0f, 2.0f));
    gw::SceneObject& soil = w.spawn("Soil");
    soil.setTag("Ground");
    auto& soilCollider = soil.addComponent<gw::BoxCollider>();
    auto& rock = w.spawn("Rock").addComponent<gw::BoxCollider>();
    w.frames(5);
    const auto y = [&] { return g.mesh()->vertices[0].y; };

    // Calling the handler directly stands for contact with the soil. The drum is not turning yet,
    // so the deformer has to stay off.
    trigger.onTriggerStay(soilCollider);
    w.frames(5);
    EXPECT_FALSE(control.underGround) << "the drum stands";
    EXPECT_EQ(y(), 2.0f) << "a disabled deformer deforms nothing";

    control.isScoopActive = true;
    trigger.onTriggerStay(rock);
    EXPECT_FALSE(d.enabled()) << "only soil tagged \"Ground\" counts";
    trigger.onTriggerStay(soilCollider);
    w.frames(5);
    EXPECT_TRUE(control.underGround);
    EXPECT_LT(y(), 2.0f);

    trigger.onTriggerExit(soilCollider);
    EXPECT_FALSE(control.underGround);
    EXPECT_FALSE(d.enabled());
    // The depth reached is kept and compared after more frames, which shows that leaving the soil
    // stops the digging and does not restore the ground.
    const float dug = y();
    w.frames(5);
    EXPECT_EQ(y(), dug);
}

}  // namespace
