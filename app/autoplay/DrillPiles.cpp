// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/DrillPiles.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/Autopilot.h"
#include "app/autoplay/PlanView.h"
#include "framework/registry/Registered.h"
#include "missions/zones/Hole.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "vehicles/PlayerController.h"
#include "vehicles/machines/PileDriverController.h"

namespace {

using Construction::ScreenControl;

constexpr float kReachSlack = 0.6f;  // m the pile may lie off the drill's circle
constexpr float kAimed = 1.5f;       // degrees of slew left to go when the drill goes down
constexpr float kRaised = 0.02f;     // local Y short of the top counts as raised
constexpr float kOnStand = 0.5f;     // m from the tower to the stand's middle

}  // namespace

void DrillPiles::update(Autopilot& pilot, Construction::TaskDrill& task) {
    auto* player = Construction::registered<Construction::PlayerController>();
    Construction::Vehicle* car = player ? player->currentCar.get() : nullptr;
    auto* rig = car ? car->object().getComponent<PileDriverController>() : nullptr;
    auto* input = pilot.world().service<gw::InputSystem>();
    Construction::Hole* hole = task.hole.get();
    if (!rig || !input || !hole || !rig->tower || !rig->drill || !rig->tube)
        return;
    if (task_.get() != &task) {
        task_ = &task;
        phase_ = Phase::Raise;
    }
    gw::InputAxes& axes = input->axes();
    const glm::vec2 tower = flat(rig->tower->node().position());
    const glm::vec2 drill = flat(rig->drill->node().position()) - tower;
    const glm::vec2 pile = flat(hole->node().position()) - tower;
    const float reach = glm::length(drill);
    const float offCircle = glm::length(pile) - reach;
    const bool raised = rig->drill->node().localPosition().y >= rig->maxDrillPosition - kRaised;

    if (phase_ == Phase::Raise) {
        if (!pilot.inMode(ScreenControl::DrivingMode::WORKMODE))
            return;
        // The tube goes first: the drill never rises past it.
        axes.setAxis("Lever1", 1.0f);
        axes.setAxis("Lever2", 1.0f);
        if (raised)
            phase_ = std::abs(offCircle) > kReachSlack ? Phase::Approach : Phase::Aim;
        return;
    }
    if (phase_ == Phase::Approach) {
        // The site's stand, when the pile is in reach from it, else anywhere in reach.
        gw::SceneObject* stand = pilot.world().findObject("PileStand");
        if (stand && std::abs(glm::distance(flat(stand->node().position()), tower + pile) - reach) >
                         kReachSlack)
            stand = nullptr;
        const float left = stand ? glm::distance(flat(stand->node().position()), tower)
                                 : std::max(offCircle, 0.0f);
        if ((stand && left <= kOnStand) || (!stand && std::abs(offCircle) <= kReachSlack / 2)) {
            pilot.releaseControls();
            phase_ = Phase::Aim;
            return;
        }
        if (!pilot.inMode(ScreenControl::DrivingMode::DRIVEMODE))
            return;
        if (stand || offCircle > 0.0f) {
            pilot.driveTowards(stand ? stand->node().position() : hole->node().position());
            // Creep the last metres, so the machine stops on its mark.
            const float throttle = std::clamp(left / 3.0f, 0.25f, 1.0f);
            axes.setAxis("ExcavatorMovingVertical",
                         std::min(axes.axis("ExcavatorMovingVertical"), throttle));
        } else {
            axes.setAxis("ExcavatorMovingVertical", -0.3f);
            axes.setAxis("ExcavatorMovingHorizontal", 0.0f);
        }
        return;
    }
    if (!pilot.inMode(ScreenControl::DrivingMode::WORKMODE))
        return;
    const float slew = turnBetween(drill, pile);
    if (phase_ == Phase::Aim) {
        axes.setAxis("PileDriverMovingHorizontal", std::clamp(slew / 15.0f, -1.0f, 1.0f));
        if (std::abs(slew) <= kAimed) {
            axes.setAxis("PileDriverMovingHorizontal", 0.0f);
            phase_ = Phase::Drill;
        }
        return;
    }
    // Down with the drill, the tube following, until the pile's zone is reached.
    axes.setAxis("Lever1", -1.0f);
    axes.setAxis("Lever2", -1.0f);
}
