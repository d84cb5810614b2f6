// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped welding machine at the rail joint on its mission, worked with the player's keys:
// stopped anywhere in the yellow frame, its work view shows the head over the joint's ring, and
// lowering the head there welds the joint.
#include <string>

#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "SightLines.h"
#include "framework/registry/Registered.h"
#include "missions/MissionController.h"
#include "missions/MultiMission.h"
#include "missions/tasks/TaskWelding.h"
#include "missions/zones/WeldingZone.h"
#include "platform/core/World.h"
#include "platform/scene/Camera.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;

class RailJoint : public gw::test::ShippedLevel {
protected:
    // The mission started afresh, up to its weld.
    void toTheWeld() {
        ASSERT_TRUE(load("Weld the rail joint"));
        ASSERT_TRUE(toControlScreen());
        player = registered<PlayerController>();
        ASSERT_NE(player, nullptr);
        // The drive there is another test's: its check points are passed here at once.
        MultiMission* mission = registered<MissionController>()->currentMission.get();
        ASSERT_NE(mission, nullptr);
        for (int i = 0; i < 100 && !dynamic_cast<TaskWelding*>(mission->currentTask.get()); ++i)
            mission->currentTask->Progress();
        ASSERT_NE(dynamic_cast<TaskWelding*>(mission->currentTask.get()), nullptr);
        frames(2);
        joint = w->findObject("RailJointWeld");
        ASSERT_NE(joint, nullptr);
        ASSERT_TRUE(joint->activeInHierarchy()) << "the weld waits at the joint";
    }
    // The frame's middle: its two long sides lie either side of it.
    glm::vec3 frameMiddle() {
        const gw::SceneObject* stand = w->findObject("WeldingStand");
        EXPECT_NE(stand, nullptr) << "the mission shows where the machine stands";
        if (!stand)
            return joint->node().position();
        const glm::vec3 left = stand->node().find("StandFrame0")->position();
        const glm::vec3 right = stand->node().find("StandFrame1")->position();
        return (left + right) * 0.5f;
    }
    // The machine stopped facing north, `offset` from the frame's middle, in work mode.
    void standAt(glm::vec2 offset) {
        gw::SceneObject& spot = w->createObject("Spot");
        spot.node().setPosition(frameMiddle() + glm::vec3(offset.x, 0.3f, offset.y));
        player->SpawnCar(spot.node());
        frames(90);  // it settles on its springs before it parks to work
        player->SwitchCarWorkingMode();
        frames(240);  // the camera comes round to the work view
    }
    gw::Node& head() { return *player->currentCar->node().find("WelderHanger/Welder"); }

    PlayerController* player = nullptr;
    gw::SceneObject* joint = nullptr;
};

// From the cab the head on the machine's right cannot be seen: a player stopped in the frame
// presses M and must see the head, the ring under it and the joint, past the machine's body.
TEST_F(RailJoint, TheWorkViewInTheFrameShowsTheHeadOverTheRing) {
    ASSERT_NO_FATAL_FAILURE(toTheWeld());
    standAt({0.0f, 0.0f});
    const glm::vec3 ring = joint->node().position() + glm::vec3(0.0f, 0.3f, 0.0f);
    const glm::vec3 eye = gw::Camera::main(w.world())->node().position();
    const glm::vec3 toEye = glm::normalize(glm::vec3(eye.x - ring.x, 0.0f, eye.z - ring.z));
    const struct {
        const char* what;
        glm::vec3 point;
    } sights[] = {
        {"the head", head().position()},
        {"the ring's near edge", ring + toEye * 1.4f},
        {"the ring's far edge", ring - toEye * 1.4f},
        {"the joint", joint->node().position() + glm::vec3(0.0f, 0.2f, 0.0f)},
    };
    gw::test::SightLines sight(w.world());
    gw::Node& welder = head();
    for (const auto& s : sights) {
        EXPECT_TRUE(sight.onTheOpenView(s.point)) << s.what << " off the view";
        EXPECT_EQ(sight.partHiding(player->currentCar->object(), s.point,
                                   [&](const gw::Node& part) { return part.isChildOf(welder); }),
                  "")
            << s.what << " hidden";
    }
}

// A newcomer stops by eye: anywhere inside the frame, K lowers the head into the weld.
TEST_F(RailJoint, LoweringTheHeadAnywhereInTheFrameWeldsTheJoint) {
    const struct {
        const char* where;
        glm::vec2 offset;  // m from the frame's middle: across (right +), along (north +)
    } stops[] = {
        {"in the middle", {0.0f, 0.0f}},          {"against its left side", {-0.6f, 0.0f}},
        {"against its right side", {0.6f, 0.0f}}, {"short of its front", {0.0f, -1.5f}},
        {"past its front", {0.0f, 1.5f}},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.where);
        ASSERT_NO_FATAL_FAILURE(toTheWeld());
        const auto* zone = joint->getComponent<WeldingZone>();
        ASSERT_NE(zone, nullptr);
        standAt(stop.offset);
        input->axes().setAxis("Lever1", -1.0f);
        frames(60 * 10);
        input->axes().setAxis("Lever1", 0.0f);
        EXPECT_TRUE(zone->isDone) << stop.where;
    }
}

// Stopped a metre or two off the line, a player runs the head along the jib over the ring
// (O/L) rather than drive a long machine sideways again.
TEST_F(RailJoint, AMachineStoppedOffItsLineReachesTheRingAlongTheJib) {
    const struct {
        const char* where;
        float across;  // m right of the frame's middle
        float run;     // Lever2: out (+1) or in (-1)
    } stops[] = {
        {"wide of the rail", -2.0f, 1.0f},
        {"astride the rail", 1.6f, -1.0f},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.where);
        ASSERT_NO_FATAL_FAILURE(toTheWeld());
        const auto* zone = joint->getComponent<WeldingZone>();
        ASSERT_NE(zone, nullptr);
        standAt({stop.across, 0.0f});
        input->axes().setAxis("Lever1", -1.0f);
        frames(60 * 3);
        EXPECT_FALSE(zone->isWelding) << "the head at rest on the jib comes down off the joint";
        input->axes().setAxis("Lever1", 1.0f);
        frames(60 * 3);
        input->axes().setAxis("Lever1", 0.0f);
        input->axes().setAxis("Lever2", stop.run);
        frames(60 * 4);
        input->axes().setAxis("Lever2", 0.0f);
        input->axes().setAxis("Lever1", -1.0f);
        frames(60 * 10);
        input->axes().setAxis("Lever1", 0.0f);
        EXPECT_TRUE(zone->isDone);
    }
}

}  // namespace
