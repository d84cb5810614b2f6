// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/BoreTunnel.h"

#include "framework/registry/Registered.h"
#include "missions/tasks/TaskBoring.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "vehicles/PlayerController.h"

using namespace Construction;

// Each frame, steers the tracked vehicle at the first unbored section in the tunnel's list order
// with the bore lever held; progress is read from the sections, not stored here.
void BoreTunnel::update(gw::World& world, const TaskBoring& task,
                        const std::function<bool()>& inWorkMode) {
    auto* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    auto* input = world.service<gw::InputSystem>();
    DirtTunnel* tunnel = task.tunnel.get();
    // The mode check comes last because it may tap a button, so it runs only once the rest exists.
    if (!car || !input || !tunnel || !inWorkMode())
        return;
    const PartOfTunnel* next = nullptr;
    for (const gw::Ref<PartOfTunnel>& part : tunnel->parts) {
        if (part && !part->bored()) {
            next = part.get();
            break;
        }
    }
    gw::InputAxes& axes = input->axes();
    DriveCommand c;
    // A section 30 degrees right gives steering 1 and no throttle; at 15 degrees, 0.5 and full
    // throttle. With none left, the zeros overwrite the axes.
    if (next)
        c = driver_.tracked(car->node().position(), car->node().forward(), next->node().position());
    axes.setAxis("ExcavatorMovingVertical", c.throttle);
    axes.setAxis("ExcavatorMovingHorizontal", c.steering);
    axes.setAxis("Lever1", next ? 1.0f : 0.0f);
}
