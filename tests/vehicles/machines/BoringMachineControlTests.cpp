// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/BoringMachineControl.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Scrollbar.h"
#include "vehicles/MachineWorld.h"

namespace {

using namespace Construction;

// A light borer floating free (no gravity, no drag), its cutter head, the dust and the noise,
// and the hold-to-bore lever.
constexpr const char* borer = R"({"objects": [
    {"name": "Borer", "components": [
        {"type": "Rigidbody", "fields": {"mass": 1, "useGravity": false, "drag": 0}},
        {"type": "BoringMachineControl", "fields": {"digger": "head", "boringGUIControl": "lever",
            "particlesBoring": ["dust"], "audioBoring": "noise"}}],
     "children": [
        {"id": "head", "name": "Head", "position": [0, 1, 2]},
        {"name": "Dust", "components": [{"id": "dust", "type": "ParticleEffect",
            "fields": {"playOnAwake": false}}]},
        {"name": "Noise", "active": false, "components": [{"id": "noise", "type": "AudioSource",
            "fields": {"playOnAwake": false}}]}]},
    {"name": "Lever", "components": [{"type": "Scrollbar"},
        {"id": "lever", "type": "CheckerControl"}]}]})";

class BoringMachine : public ::testing::Test {
protected:
    void SetUp() override {
        w.load(borer);
        control = w->findObject("Borer")->getComponent<BoringMachineControl>();
        lever = w->findObject("Lever")->getComponent<CheckerControl>();
    }
    gw::Rigidbody& body() { return *control->rigidBody; }
    float headRoll() { return w->findObject("Head")->node().localEulerAngles().z; }
    bool dustFlies() {
        return w->findObject("Dust")->getComponent<gw::ParticleEffect>()->isPlaying();
    }

    gw::test::MachineWorld w;
    BoringMachineControl* control = nullptr;
    CheckerControl* lever = nullptr;
};

TEST_F(BoringMachine, TheCutterSpinsWithTheSquaredSpeed) {
    ASSERT_NE(control->rigidBody.get(), nullptr) << "found when created";
    // speed along x (m/s), degrees the head turns about its Z in one second; standing still
    // is a squared speed of 0.001 or less
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.03f, 0.0f}, {0.5f, 50.0f}};
    for (const auto& [speed, turned] : cases) {
        w->findObject("Head")->node().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        body().setVelocity({speed, 0.0f, 0.0f});
        w.run(1.0f);
        EXPECT_NEAR(headRoll(), turned, 0.5f) << "at " << speed << " m/s";
    }
}

TEST_F(BoringMachine, HoldingTheLeverBoresAndLettingGoStopsTheDustButNotTheNoise) {
    lever->OnChangeValue(1.0f);
    EXPECT_EQ(control->boringState, CheckerState::Check);
    EXPECT_TRUE(dustFlies());
    EXPECT_TRUE(w->findObject("Noise")) << "the noise's object is switched on";
    // One frame a physics step, so each frame's push is one step's.
    w->run(1.0f, w->time().fixedDeltaTime);
    EXPECT_NEAR(body().velocity().z, -2.0f, 0.05f) << "2 N towards world -Z on 1 kg for 1 s";
    EXPECT_NEAR(body().velocity().x, 0.0f, 1e-4f);

    lever->OnChangeValue(0.2f);
    EXPECT_EQ(control->boringState, CheckerState::None);
    EXPECT_FALSE(dustFlies());
    EXPECT_TRUE(w->findObject("Noise")) << "the sound keeps playing";
    w->frame(w->time().fixedDeltaTime);  // the step that takes the last push
    const float before = body().velocity().z;
    w->run(0.5f, w->time().fixedDeltaTime);
    EXPECT_NEAR(body().velocity().z, before, 1e-4f) << "no push once let go";
}

}  // namespace
