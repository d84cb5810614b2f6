// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "framework/buttons/ButtonSettings.h"
#include "framework/buttons/CheckerControl.h"
#include "missions/MissionComponents.h"
#include "platform/ui/Scrollbar.h"
#include "support/TestWorld.h"

namespace {

using namespace Construction;
using gw::test::TestWorld;
using ::testing::ElementsAre;

// A lever authored away from rest, wired the way control screens wire their switches, and a
// button that a drill may lock.
constexpr const char* controls = R"({"objects": [
    {"id": "lever", "name": "Lever", "components": [
        {"type": "Scrollbar", "fields": {"value": 0.3,
            "onValueChanged": [{"target": "lever", "component": "CheckerControl", "operation": "OnChangeValue"}],
            "onPointerUp": [{"target": "lever", "component": "CheckerControl", "operation": "OnPointerUp"}]}},
        {"type": "CheckerControl"}]},
    {"id": "drillButton", "name": "DrillButton", "components": [{"type": "Button"}, {"type": "ButtonSettings"}]}]})";

// Gives each test a fresh world holding the lever and the drill button, with the lever's two
// components at hand. By the end of SetUp the lever, authored at 0.3, has to be back at 0.
class ControlHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the load, because the scene text refers to its components by type name.
        registerGameComponents();
        registerMissionComponents();
        w.load(controls);
        w.frame();
        gw::SceneObject* lever = w->findObject("Lever");
        scrollbar = lever->getComponent<gw::Scrollbar>();
        checker = lever->getComponent<CheckerControl>();
    }
    TestWorld w;
    gw::Scrollbar* scrollbar = nullptr;
    CheckerControl* checker = nullptr;
};

TEST_F(ControlHelpers, CheckerIsOnOnlyWhileHeldPastTheMiddle) {
    EXPECT_EQ(scrollbar->value(), 0.0f) << "the switch starts at rest";
    EXPECT_EQ(checker->state, CheckerState::None);

    std::vector<CheckerState> heard;
    // Attached after the first frame, so the list holds only the calls caused by the steps below.
    checker->SetChangeStateCallback([&](CheckerState s) { heard.push_back(s); });
    // One call is expected for each step: 0.6 and 0.7 give Check, 0.5 gives None, 0.9 gives Check,
    // and the release gives a single None as the value falls back to 0.
    scrollbar->setValue(0.6f);
    EXPECT_EQ(checker->state, CheckerState::Check);
    scrollbar->setValue(0.7f);
    scrollbar->setValue(0.5f);
    scrollbar->setValue(0.9f);
    scrollbar->onPointerUp.run();  // the pointer that held it is lifted
    EXPECT_EQ(scrollbar->value(), 0.0f);
    EXPECT_EQ(checker->state, CheckerState::None);
    EXPECT_THAT(heard, ElementsAre(CheckerState::Check, CheckerState::Check, CheckerState::None,
                                   CheckerState::Check, CheckerState::None))
        << "every value change is told, also without a change of state; 0.5 is not past the middle";
}

TEST_F(ControlHelpers, ButtonSettingsLocksItsButtonWhileTheDrillIsUnderTheGround) {
    gw::SceneObject* holder = w->findObject("DrillButton");
    auto* button = holder->getComponent<gw::Button>();
    auto* settings = holder->getComponent<ButtonSettings>();
    // The scene sets no such field, so the component must have found the Button on its own object.
    EXPECT_EQ(settings->buttonThis.get(), button);
    // The handler is reached by name with an argument first, then directly. The flag is inverted
    // on the button: true locks it, false frees it.
    settings->call("OnDrillUnderTerrain", true);
    EXPECT_FALSE(button->interactable);
    settings->OnDrillUnderTerrain(false);
    EXPECT_TRUE(button->interactable);
}

}  // namespace
