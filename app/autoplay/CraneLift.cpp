// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/CraneLift.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/Autopilot.h"
#include "app/autoplay/PlanView.h"
#include "framework/registry/Registered.h"
#include "missions/tasks/TaskPlace.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/PlayerController.h"
#include "vehicles/machines/CraneController.h"
#include "vehicles/machines/CraneTowerController.h"

using namespace Construction;

namespace {

constexpr float reachBand = 0.3f;   // m the rope's top may sit short of or past the target
constexpr float overTarget = 0.6f;  // m from the hook to the target, seen from above
constexpr float settled = 0.4f;     // m/s of hook swing under which it is lowered
constexpr float clearance = 4.0f;   // m the hook travels over the target's height
constexpr float belowTop = 1.5f;    // m the hook stays under the rope's top at its shortest

// What the operator reads off the crane, and the levers and stick it answers to.
struct CraneRig {
    glm::vec3 pivot{0.0f};  // the tower's turning axis
    glm::vec3 top{0.0f};    // where the rope hangs from
    glm::vec3 hook{0.0f};
    float hookSpeed = 0.0f;  // m/s
    const char* slewAxis = "";
    const char* reachAxis = "";
    float reachSign = 1.0f;  // +1: the lever's +1 end reaches further out
    bool telescope = false;  // works with its telescope ("Lever2") run all the way out
};

bool rigOf(Vehicle& car, CraneRig& rig) {
    if (auto* mobile = car.object().getComponent<CraneController>()) {
        if (!mobile->tower || !mobile->trossAnchor || !mobile->hook)
            return false;
        rig.pivot = mobile->tower->node().position();
        rig.top = mobile->trossAnchor->node().position();
        rig.hook = mobile->hook->node().position();
        auto* body = mobile->hook->getComponent<gw::Rigidbody>();
        rig.hookSpeed = body ? glm::length(body->velocity()) : 0.0f;
        rig.slewAxis = "CraneHorizontal";
        rig.reachAxis = "Lever1";  // the boom: raising it draws the tip in
        rig.reachSign = -1.0f;
        rig.telescope = true;
        return true;
    }
    if (auto* tower = car.object().getComponent<CraneTowerController>()) {
        if (!tower->tower || !tower->hookBase.arm || !tower->hookModel)
            return false;
        rig.pivot = tower->tower->node().position();
        rig.top = tower->hookBase.arm->node().position();
        rig.hook = tower->hookModel->node().position();
        rig.slewAxis = "CraneTowerHorizontal";
        rig.reachAxis = "Lever2";  // the trolley
        rig.reachSign = 1.0f;
        return true;
    }
    return false;
}

float bearingDegrees(glm::vec2 d) {
    return glm::degrees(std::atan2(d.x, d.y));
}

}  // namespace

void liftWithCrane(Autopilot& pilot, TaskPlace& task) {
    auto* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    GrabContainer* load = task.container.get();
    auto* input = pilot.world().service<gw::InputSystem>();
    CraneRig rig;
    if (!car || !load || !input || !rigOf(*car, rig) ||
        !pilot.inMode(ScreenControl::DrivingMode::WORKMODE))
        return;
    // Before the hook has the load it goes to the load's hook point; then to the place zone,
    // low enough that the hanging load's underside enters it.
    AttachZone* attach = load->attach.get();
    const bool carrying = !attach || !attach->object().activeInHierarchy();
    glm::vec3 target;
    if (!carrying) {
        target =
            load->hookPosition ? load->hookPosition->node().position() : load->node().position();
    } else if (PlaceZone* zone = task.zone.get()) {
        const float hangs = load->hookPosition ? rig.hook.y - load->node().position().y : 1.0f;
        target = zone->node().position() + glm::vec3(0.0f, hangs + 0.5f, 0.0f);
    } else {
        return;
    }

    // The hook is aimed rather than the rope's top: paying out shifts the rope a little.
    gw::InputAxes& axes = input->axes();
    float turn =
        bearingDegrees(flat(target - rig.pivot)) - bearingDegrees(flat(rig.hook - rig.pivot));
    turn = std::remainder(turn, 360.0f);
    axes.setAxis(rig.slewAxis, std::clamp(turn / 8.0f, -1.0f, 1.0f));

    const float reachShort =
        glm::length(flat(target - rig.pivot)) - glm::length(flat(rig.hook - rig.pivot));
    float reach = 0.0f;
    if (reachShort > reachBand)
        reach = rig.reachSign;
    else if (reachShort < -reachBand)
        reach = -rig.reachSign;
    axes.setAxis(rig.reachAxis, reach);
    if (rig.telescope)
        axes.setAxis("Lever2", 1.0f);

    const bool over = glm::length(flat(target - rig.hook)) < overTarget;
    const float travel = std::min(target.y + clearance, rig.top.y - belowTop);
    float rope = 0.0f;  // "Lever3": +1 hauls the hook up, -1 pays it out
    if (!over || std::abs(turn) > 2.0f) {
        if (rig.hook.y < travel)
            rope = 1.0f;
    } else if (rig.hookSpeed < settled && rig.hook.y > target.y) {
        rope = -1.0f;
    }
    axes.setAxis("Lever3", rope);
}
