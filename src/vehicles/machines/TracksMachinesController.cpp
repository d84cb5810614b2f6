// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/TracksMachinesController.h"

#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/MachineInput.h"
#include "vehicles/machines/TrackScroll.h"

// Scrolls the tracks of a tracked machine each frame from the two excavator sticks and the body's
// speed; isNeedX picks the texture coordinate.
void TracksMachinesController::describe(gw::TypeBuilder<TracksMachinesController>& t) {
    t.field("leftTrack", &TracksMachinesController::leftTrack);
    t.field("rightTrack", &TracksMachinesController::rightTrack);
    t.field("isNeedX", &TracksMachinesController::isNeedX);
}

void TracksMachinesController::onFrame() {
    const gw::Rigidbody* body = object().getComponent<gw::Rigidbody>();
    // Without a rigidbody the speed is 0, and since the travel scroll is multiplied by it, only
    // the turning stick still moves the tracks.
    scrollTracks(leftTrack.get(), rightTrack.get(),
                 isNeedX ? TrackCoordinate::U : TrackCoordinate::V,
                 inputAxis(world(), "ExcavatorMovingVertical"),
                 inputAxis(world(), "ExcavatorMovingHorizontal"), body ? body->speed() : 0.0f,
                 world().time().deltaTime);
}
