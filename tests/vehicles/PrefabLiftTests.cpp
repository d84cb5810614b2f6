// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The site's lifting and welding prefabs: their outriggers, rope and welding head as authored,
// and the mobile crane's rope worked from its levers.
#include <string>

#include <gtest/gtest.h>

#include "vehicles/MachineRig.h"
#include "vehicles/PrefabYard.h"
#include "vehicles/machines/CraneController.h"
#include "vehicles/parts/VehicleController.h"

namespace {

const char* const site = R"({"objects": [
    {"name": "Ground", "layer": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [200, 2, 200]}}]},
    {"prefab": "prefabs/autoCraneWithHook.json", "id": "crane", "name": "Crane", "position": [0, 0.3, 0]},
    {"prefab": "prefabs/weldingMachine.json", "id": "welding", "name": "Welding", "position": [30, 0.3, 0]}]})";

constexpr const char* outriggersDown = "craneOutriggersDown";
const char* const feet[] = {"FL", "FR", "RL", "RR"};

class PrefabLift : public gw::test::PrefabYard {
protected:
    void SetUp() override {
        w.load(site);
        w.run(1.0f);  // down on their springs
    }
    gw::Node& foot(const std::string& corner) {
        const std::string o = "Outrigger" + corner;
        return node("Crane", o + "/" + o + "Beam/LegMount/" + o + "Leg/Upright/" + o + "Foot");
    }
    static bool down() { return VehicleController::conditions.at(outriggersDown); }
};

// The set-up task waits on this condition: it must hold only once the feet stand on the
// ground, not while the legs are still on their way down.
TEST_F(PrefabLift, TheOutriggersReportTheCraneSetUpOnlyWithTheirFeetOnTheGround) {
    ASSERT_TRUE(VehicleController::conditions.contains(outriggersDown));
    EXPECT_FALSE(down()) << "legs up";
    hold("Lever4", 1.0f, 0.6f);
    EXPECT_FALSE(down()) << "legs half-way down";
    hold("Lever4", 1.0f, 1.5f);
    EXPECT_TRUE(down()) << "legs down";
    for (const char* corner : feet) {
        const float sole = foot(corner).position().y;
        EXPECT_GT(sole, 0.0f) << corner << " stands on the ground, not in it";
        EXPECT_LT(sole, 0.1f) << corner;
        EXPECT_GT(std::abs(foot(corner).position().x), 2.5f) << corner << " is out to the side";
    }
}

// Paying out or lifting the boom, the hook must hang under the rope's top, or the crane
// cannot set a load where its boom points.
TEST_F(PrefabLift, TheRopeHangsPlumbUnderTheBoomsTipAtAnyLift) {
    for (float lift : {15.0f, 40.0f, 65.0f}) {
        // The boom snaps to its lift, which sets the hook swinging; it settles in ten seconds.
        node("Crane", "Tower/Boom").setLocalEulerAngles({0.0f, 270.0f, lift});
        w.run(10.0f);
        const glm::vec3 top = node("Crane", "Tower/Boom/Section1/Section2/RopeAnchor").position();
        const glm::vec3 hook = node("Crane", "Rope/Hook").position();
        EXPECT_LT(glm::length(glm::vec2(hook.x - top.x, hook.z - top.z)), 0.3f)
            << "hook off plumb at a lift of " << lift;
        EXPECT_LT(hook.y, top.y) << lift;
    }
}

// The welding zone at a rail joint is 1.2 m tall: the head rests above it and lowers into it.
TEST_F(PrefabLift, TheWeldingHeadLowersFromAboveTheRailIntoTheJointsZone) {
    gw::Node& head = node("Welding", "WelderHanger/Welder");
    EXPECT_EQ(head.object().tag(), "Welder");
    EXPECT_GT(head.position().y, 1.6f) << "rests clear of the zone";
    gw::Node* liquid = head.find("Liquid");
    ASSERT_NE(liquid, nullptr) << "the welding zone shows the welder's \"Liquid\" child";
    EXPECT_FALSE(liquid->object().activeSelf()) << "shown only while welding";
    hold("Lever1", -1.0f, 2.0f);
    EXPECT_GT(head.position().y, 0.1f) << "stops above the rail";
    EXPECT_LT(head.position().y, 0.8f) << "well inside the zone";
}

// The mobile crane at work, its levers and slew stick wired as the level wires them.
const char* const craneAtWork = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui"]}}]},
    {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
    {"name": "Work", "components": [{"type": "ScreenControl", "fields": {"type": "AutoCraneWithHook", "ScreenMode": "WORKMODE"}}]},
    {"id": "boomLever", "name": "BoomLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "teleLever", "name": "TeleLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "ropeLever", "name": "RopeLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "stick", "name": "SlewStick", "components": [{"type": "Stick"}]},
    {"name": "Ground", "layer": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [200, 2, 200]}}]},
    {"prefab": "prefabs/autoCraneWithHook.json", "id": "crane", "name": "Crane", "position": [0, 0.3, 0],
     "overrides": [{"component": "CraneController", "fields": {"holeCraneControl": "boomLever",
        "smallCraneControl": "teleLever", "hookCraneControl": "ropeLever", "towerControl": "stick"}}]}]})";

class PrefabCraneRope : public gw::test::MachineRig {};

// Paying out must lower the hook straight down under the boom's tip at whatever lift the boom
// stands, or the operator cannot lower it onto a load the tip is over.
TEST_F(PrefabCraneRope, PayingOutLowersTheHookPlumbUnderTheTipAtAnyLift) {
    ASSERT_NO_FATAL_FAILURE(loadRig(craneAtWork));
    auto* crane = w->findFirst<CraneController>();
    ASSERT_NE(crane, nullptr);
    const auto offPlumb = [&](const glm::vec3& point) {
        const glm::vec3 tip = crane->trossAnchor->node().position();
        return glm::length(glm::vec2(point.x - tip.x, point.z - tip.z));
    };
    // Slewed to the side, where a low boom's hook hangs clear of the cab.
    crane->tower->node().setEulerAngles({0.0f, -90.0f, 0.0f});
    for (const float lift : {20.0f, 40.0f, 60.0f}) {
        crane->holeCrane->node().setLocalEulerAngles({0.0f, 270.0f, lift});
        w.run(10.0f);  // the snapped boom sets the hook swinging
        const float hanging = crane->trossDist;
        lever("RopeLever").setValue(0.0f);
        w.run(3.0f);
        lever("RopeLever").setValue(0.5f);
        ASSERT_GT(crane->trossDist, hanging + 1.0f) << "the rope paid out at a lift of " << lift;
        gw::HingeJoint& top = *crane->TrossBoneJoints.front();
        const glm::vec3 ropeTop = top.connectedBody()->node().transformPoint(top.connectedAnchor());
        EXPECT_LT(offPlumb(ropeTop), 0.02f) << "m: the rope's top at a lift of " << lift;
        w.run(10.0f);
        EXPECT_LT(offPlumb(crane->hook->node().position()), 0.05f)
            << "m: the hook at a lift of " << lift;
    }
}

}  // namespace
