// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped mobile crane on its mission, worked with the player's keys: its work view shows
// the loads and where they go, after a slew the hook comes to rest soon, or no one can lower it
// onto a load, and a load swung into the crane leaves the machine standing.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "framework/registry/Registered.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/PlayerController.h"
#include "vehicles/machines/CraneController.h"

namespace {

using namespace Construction;

class CraneHook : public gw::test::ShippedLevel {
protected:
    void SetUp() override {
        ASSERT_TRUE(load("Panels on the hook"));
        ASSERT_TRUE(toControlScreen());
        auto* player = registered<PlayerController>();
        ASSERT_NE(player, nullptr);
        player->SwitchCarWorkingMode();
        frames(10);
        crane = player->currentCar->object().getComponent<CraneController>();
        ASSERT_NE(crane, nullptr);
        hold("Lever4", 1.0f, 3.0f);  // Y: on the outriggers
    }
    void hold(const char* axis, float value, float seconds) {
        input->axes().setAxis(axis, value);
        frames(static_cast<int>(seconds * 60.0f));
        input->axes().setAxis(axis, 0.0f);
    }

    CraneController* crane = nullptr;
};

// A player's first lift: slew over the first panel and pay out. The hook takes the panel on
// its way down and must come to rest there for good, as a player waits for it to.
TEST_F(CraneHook, TakesThePanelAndSettlesSoonAfterASlew) {
    hold("CraneHorizontal", -1.0f, 9.0f);
    hold("Lever3", -1.0f, 3.0f);
    const float paidOut = crane->trossDist;
    frames(5 * 60);
    const auto* body = crane->hook->getComponent<gw::Rigidbody>();
    float fastest = 0.0f;
    float furthest = 0.0f;
    for (int i = 0; i < 25 * 60; ++i) {
        frame();
        fastest = std::max(fastest, glm::length(body->velocity()));
        furthest = std::max(furthest, std::abs(crane->trossDist - paidOut));
    }
    EXPECT_LT(fastest, 0.5f) << "m/s: the hook hangs nearly still from 5 s after the slew on";
    EXPECT_LT(furthest, 0.3f) << "m: the rope keeps its length, the hook never flies up";
}

// Set up, the operator sees both lying panels west of the crane and the whole foundation east
// of it, where their marks come up, in the open over the slew stick and the levers.
TEST_F(CraneHook, TheWorkViewShowsThePanelsAndTheFoundationClearOfTheControls) {
    const struct {
        const char* what;
        glm::vec3 halfSize;  // m, of its top face, from its middle
        float top;           // m above the object's origin
    } sights[] = {
        {"Panel0", {2.0f, 0.0f, 1.2f}, 0.25f},
        {"Panel1", {2.0f, 0.0f, 1.2f}, 0.25f},
        {"Foundation", {3.0f, 0.0f, 5.5f}, 0.15f},
    };
    for (const auto& sight : sights) {
        const gw::Node& thing = w->findObject(sight.what)->node();
        for (const glm::vec2 corner :
             {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(1, 1)}) {
            const glm::vec3 local(corner.x * sight.halfSize.x, sight.top,
                                  corner.y * sight.halfSize.z);
            EXPECT_TRUE(onTheOpenView(thing.transformPoint(local)))
                << sight.what << "'s corner " << corner.x << ", " << corner.y << " off the view";
        }
    }
}

// Slewing with a panel on the hook, the panel can sweep through the truck's cab.
TEST_F(CraneHook, APanelSweptThroughTheCraneLeavesItStanding) {
    gw::Node& panel = w->findObject("Panel0")->node();
    const auto* truck = crane->object().getComponent<gw::Rigidbody>();
    ASSERT_NE(truck, nullptr);
    const glm::vec3 middle = crane->node().position();
    float fastest = 0.0f;
    for (int i = 0; i <= 60; ++i) {
        panel.setPosition(middle + glm::vec3(-6.0f + 0.2f * static_cast<float>(i), 1.0f, 0.0f));
        frame();
        fastest = std::max(fastest, glm::length(truck->velocity()));
    }
    EXPECT_LT(fastest, 0.5f) << "m/s: the truck is not knocked about by its own load";
}

}  // namespace
