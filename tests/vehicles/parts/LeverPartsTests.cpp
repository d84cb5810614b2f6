// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/ui/Scrollbar.h"
#include "vehicles/MachineWorld.h"
#include "vehicles/parts/ManipulatorScrollbar.h"
#include "vehicles/parts/OnTuch.h"
#include "vehicles/parts/ParticlesOn.h"
#include "vehicles/parts/VehicleController.h"

namespace {

using gw::test::MachineWorld;

TEST(ManipulatorScrollbar, TheLeverSpringsBackToTheMiddle) {
    MachineWorld w;
    gw::SceneObject& lever = w.spawn("Lever");
    // The object is off while its components are added, so the spring first wakes with the
    // scrollbar already beside it.
    lever.setActive(false);
    auto& scrollbar = lever.addComponent<gw::Scrollbar>();
    auto& spring = lever.addComponent<ManipulatorScrollbar>();
    lever.setActive(true);
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.5f) << "created at rest";

    spring.OnPointerDown();
    scrollbar.setValue(1.0f);
    EXPECT_TRUE(spring.pressed);
    // Several frames pass to show that nothing pulls the lever back frame by frame while it is
    // held.
    w.frames(3);
    EXPECT_FLOAT_EQ(scrollbar.value(), 1.0f) << "held while pressed";
    spring.OnPointerUp();
    EXPECT_FALSE(spring.pressed);
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.5f);

    // This second press gets no OnPointerUp, so switching the object off has to clear the pressed
    // flag and centre the lever by itself.
    spring.OnPointerDown();
    scrollbar.setValue(0.0f);
    lever.setActive(false);  // its screen is hidden while the finger is down
    EXPECT_FALSE(spring.pressed);
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.5f);
}

TEST(ParticlesOn, EmitsWhileItsAxisIsDeflected) {
    MachineWorld w;
    gw::SceneObject& machine = w.spawn("Machine");
    gw::SceneObject& smoke = w.spawnUnder(machine, "Smoke");
    auto& effect = smoke.addComponent<gw::ParticleEffect>();
    // With this off, activating the smoke object does not start the effect, so emission seen later
    // comes from the axis.
    effect.playOnAwake = false;
    smoke.setActive(false);
    // The machine stays off until the axis name and particle list are filled in, because waking it
    // is what switches the smoke object on.
    machine.setActive(false);
    auto& on = machine.addComponent<ParticlesOn>();
    on.axisName = "Boom";
    on.particles.emplace_back(&effect);
    machine.setActive(true);
    EXPECT_TRUE(smoke.activeSelf()) << "switched on, not emitting";
    EXPECT_FALSE(effect.isEmitting());

    // A tenth of full travel is enough here, unlike the rotating parts of VehicleController, which
    // wait for half.
    w.setAxis("Boom", 0.1f);
    w.frame();
    EXPECT_TRUE(effect.isEmitting()) << "any deflection";
    w.setAxis("Boom", 0.0f);
    w.frame();
    EXPECT_FALSE(effect.isEmitting());
}

TEST(OnTuch, SetsItsConditionOnceTheLayerIsJustBelow) {
    // the thing below is on the detector's layer, its distance below, whether it sets the
    // condition
    const struct {
        bool onGround;
        float below;
        bool sets;
    } cases[] = {{true, 0.05f, true}, {true, 0.3f, false}, {false, 0.05f, false}};
    for (const auto& c : cases) {
        // The conditions map is static and outlives each world. Starting from true proves that
        // waking the detector resets the entry to false.
        VehicleController::conditions["touch-test"] = true;  // left by an earlier level
        MachineWorld w;
        const int ground = gw::Layers::nameToLayer("Ground");
        // The third case puts the floor on layer 0 as the wrong layer, so the named layer must be
        // a different one for the cases to differ.
        ASSERT_GT(ground, 0) << "the project names the layer";
        gw::SceneObject& floor = w.spawn("Floor");
        floor.setLayer(c.onGround ? ground : 0);
        // The cube's centre is half a metre under its top: for 0.05 it sits at -0.55, which puts
        // the top at -0.05. The detector stays at the origin.
        floor.node().setPosition({0.0f, -c.below - 0.5f, 0.0f});
        floor.addComponent<gw::BoxCollider>();  // a 1 m cube: its top is `below` down
        gw::SceneObject& detector = w.spawn("Detector");
        // Kept off until both names are set, since the start state is written under conditionName
        // on waking.
        detector.setActive(false);
        auto& touch = detector.addComponent<OnTuch>();
        touch.layerName = "Ground";
        touch.conditionName = "touch-test";
        detector.setActive(true);
        EXPECT_FALSE(VehicleController::conditions.at("touch-test")) << "start state set";
        w.frames(3);
        EXPECT_EQ(VehicleController::conditions.at("touch-test"), c.sets)
            << (c.onGround ? "Ground" : "Default") << ", " << c.below << " m below";
        // The floor drops far out of reach. A condition that was set stays true, so the detector
        // only ever switches it on after its start.
        floor.node().setPosition({0.0f, -10.0f, 0.0f});
        w.frames(3);
        EXPECT_EQ(VehicleController::conditions.at("touch-test"), c.sets) << "never set back";
    }
}

}  // namespace
