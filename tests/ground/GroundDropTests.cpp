// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ground/GroundDrop.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestWorld.h"

namespace {

// The trigger handlers are called directly and no frame is run, so positions and collider sizes
// play no part; what counts is the tag of the collider passed in. The heap carries the tag the
// drop spot looks for and the rock does not.
TEST(GroundDrop, MarksTheTruckOnlyWhileAColliderOfItsTagIsInside) {
    gw::test::TestWorld w;
    auto& truck = w.spawn("Truck").addComponent<TruckBigContainerController>();
    auto& drop = w.spawn("DropSpot").addComponent<GroundDrop>();
    drop.truckController = &truck;
    drop.tagOfCollider = "Ground";
    gw::SceneObject& heap = w.spawn("Heap");
    heap.setTag("Ground");
    auto& heapCollider = heap.addComponent<gw::BoxCollider>();
    auto& rock = w.spawn("Rock").addComponent<gw::BoxCollider>();

    drop.onTriggerEnter(rock);
    EXPECT_FALSE(truck.isUnderPlaceToDrop) << "an untagged collider is not a drop place";
    drop.onTriggerEnter(heapCollider);
    EXPECT_TRUE(truck.isUnderPlaceToDrop);
    drop.onTriggerExit(rock);
    EXPECT_TRUE(truck.isUnderPlaceToDrop) << "another collider leaving changes nothing";
    drop.onTriggerExit(heapCollider);
    EXPECT_FALSE(truck.isUnderPlaceToDrop);
    // The exit above has cleared the flag, so a true value here can only have been set by the stay
    // handler itself.
    drop.onTriggerStay(heapCollider);
    EXPECT_TRUE(truck.isUnderPlaceToDrop) << "staying inside keeps it set";
}

}  // namespace
