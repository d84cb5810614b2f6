// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped level's quarry excavator with the player's keys: it drives on its tracks in drive
// mode, and in work mode its stick reaches the heap at the face and its bucket the truck's bed.
#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "framework/registry/Registered.h"
#include "ground/FillContainer.h"
#include "platform/input/InputSystem.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;

class QuarryExcavator : public gw::test::ShippedLevel {
protected:
    void SetUp() override {
        // The mission that starts the quarry excavator at the heap.
        ASSERT_TRUE(load("Load the dump truck"));
        ASSERT_TRUE(toControlScreen());
        player = registered<PlayerController>();
        ASSERT_NE(player->currentCar.get(), nullptr);
        ASSERT_EQ(player->currentCar->carType, CarType::ExcavatorQuarry);
        frames(60);  // it settles on its tracks
        excavator = &player->currentCar->object();
    }
    void hold(const char* axis, float value, float seconds) {
        input->axes().setAxis(axis, value);
        frames(static_cast<int>(seconds * 60.0f));
        input->axes().setAxis(axis, 0.0f);
    }

    PlayerController* player = nullptr;
    gw::SceneObject* excavator = nullptr;
};

TEST_F(QuarryExcavator, DrivesOnItsTracksInDriveMode) {
    const glm::vec3 start = excavator->node().position();
    hold("ExcavatorMovingVertical", 1.0f, 3.0f);
    EXPECT_GT(glm::distance(excavator->node().position(), start), 2.0f)
        << "its drive screen lets it drive, not park to work";
}

TEST_F(QuarryExcavator, ItsStickReachesTheHeapAndItsBucketTheTrucksBed) {
    player->SwitchCarWorkingMode();
    frames(10);
    gw::Node* bucket =
        excavator->node().find("Tower/Sleeve/StickTravel/Stick/Wrist/Bucket/BucketShell");
    ASSERT_NE(bucket, nullptr);
    gw::SceneObject& soil = bucket->find("Soil")->object();
    hold("Lever2", -1.0f, 8.0f);  // the stick out, down into the heap
    ASSERT_TRUE(soil.activeInHierarchy()) << "the bucket took a load from the heap";

    auto* container = w->findObject("QuarryTruck")->getComponent<FillContainer>();
    hold("Lever2", 1.0f, 2.5f);               // drawn in, the bucket rises
    hold("ExcavatorHorizontal", 1.0f, 5.0f);  // round to the right, over the truck
    hold("Lever3", 1.0f, 2.0f);               // tipped forward
    EXPECT_FALSE(soil.activeInHierarchy()) << "tipped, the bucket let its load go";
    EXPECT_TRUE(container->content.front()->activeSelf()) << "into the truck's bed";
}

}  // namespace
