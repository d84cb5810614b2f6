// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/CraneTowerController.h"

#include "framework/registry/Registered.h"
#include "framework/screens/ScreenControl.h"
#include "vehicles/MachineInput.h"
#include "vehicles/PlayerController.h"
#include "vehicles/machines/WorkingMachine.h"

// Turns the player's stick and levers into the motion of a tower crane. While a control screen is
// shown and the current car is a tower crane, the frame turns the tower and slides the trolley;
// otherwise it silences the hydraulics and returns. The physics step scales the rope and then puts
// the visible hook at its end. The two sides meet in playHydraulicSound: rope steps raise it
// between frames, and a working frame hands it to the sound and then clears it.
void CraneTowerController::describe(gw::TypeBuilder<CraneTowerController>& t) {
    t.field("tower", &CraneTowerController::tower);
    t.field("hookModel", &CraneTowerController::hookModel);
    t.field("tross", &CraneTowerController::tross);
    t.field("trossAnchor", &CraneTowerController::trossAnchor);
    t.field("hookBase", &CraneTowerController::hookBase);
    t.field("hook", &CraneTowerController::hook);
    t.field("speedTower", &CraneTowerController::speedTower);
    t.field("hydraulicSound", &CraneTowerController::hydraulicSound);
    t.field("playHydraulicSound", &CraneTowerController::playHydraulicSound);
    t.field("currentHydraulicStatus", &CraneTowerController::currentHydraulicStatus);
    t.field("guiControler", &CraneTowerController::guiControler);
}

namespace {

// The flags are summed without normalising: x alone gives (1, 0, 0), while x and z together give
// (1, 0, 1), a step about 1.41 times as long.
glm::vec3 slideDirection(const ArmInput& arm) {
    return {arm.xMoveAxis ? 1.0f : 0.0f, arm.yMoveAxis ? 1.0f : 0.0f, arm.zMoveAxis ? 1.0f : 0.0f};
}

}  // namespace

void CraneTowerController::onStart() {
    guiControler = Construction::registered<Construction::GUIController>();
    currentHydraulicStatus = false;
}

bool CraneTowerController::controlsThisCrane() const {
    using namespace Construction;
    const GUIController* gui = guiControler.get();
    if (!shownControlScreen(gui))
        return false;
    // With no registered player or no current car the answer is false; the match is on the car's
    // type.
    const PlayerController* players = registered<PlayerController>();
    const Vehicle* car = players ? players->currentCar.get() : nullptr;
    return car && car->carType == CarType::CraneTower;
}

void CraneTowerController::onFrame() {
    if (!controlsThisCrane()) {
        if (hydraulicSound)
            hydraulicSound->stop();
        // Reset together with the stop, because updateHydraulicSound is handed this as the noise's
        // last state.
        currentHydraulicStatus = false;
        return;
    }
    const float dt = world().time().deltaTime;
    const float turn = inputAxis(world(), "CraneTowerHorizontal");
    if (turn != 0.0f && tower) {
        gw::Node& node = tower->node();
        node.setEulerAngles(node.eulerAngles() + glm::vec3(0.0f, turn * speedTower * dt, 0.0f));
        playHydraulicSound = true;
    }
    moveTrolley(dt);
    // The rope's steps since the last frame count here too; then the flag starts afresh.
    updateHydraulicSound(playHydraulicSound, currentHydraulicStatus, hydraulicSound.get());
    playHydraulicSound = false;
}

void CraneTowerController::moveTrolley(float dt) {
    if (!hookBase.arm)
        return;
    gw::Node& trolley = hookBase.arm->node();
    const glm::vec3 position = trolley.localPosition();
    // Signed distance from the parent's origin, the sign taken from local Z: (0, 0, -3) gives -3
    // and (0, 0, 3) gives 3. The limits are compared with this value before the step, so the last
    // step may end slightly past them.
    const float travel = position.z < 0.0f ? -glm::length(position) : glm::length(position);
    const glm::vec3 step = slideDirection(hookBase) * hookBase.speed * dt;
    // Silent: the trolley runs on its own motor, not the hydraulics.
    if (leverAtOne(hookBase.input.get()) && travel < hookBase.maxLength)
        trolley.setLocalPosition(position + step);
    else if (leverAtZero(hookBase.input.get()) && travel > hookBase.minLength)
        trolley.setLocalPosition(position - step);
}

void CraneTowerController::onPhysicsStep() {
    if (!hook.arm || !trossAnchor || !tross)
        return;
    const float dt = world().time().deltaTime;
    const glm::vec3 end = hook.arm->node().position();
    const glm::vec3 anchor = trossAnchor->node().position();
    float distance = glm::distance(end, anchor);
    // A hook above the anchor counts as negative length. At 0.4 m above, distance is -0.4, so with
    // limits 1 and 20 hauling in is refused and paying out still works.
    if (hookModel && hookModel->node().position().y > anchor.y)
        distance = -distance;
    gw::Node& rope = tross->node();
    if (leverAtZero(hook.input.get()) && distance < hook.maxLength) {
        // The speed is in units of Y scale per second, whereas the limits are compared with the
        // measured world distance.
        rope.setLocalScale(rope.localScale() + glm::vec3(0.0f, hook.speed * dt, 0.0f));
        playHydraulicSound = true;
    } else if (leverAtOne(hook.input.get()) && distance > hook.minLength) {
        rope.setLocalScale(rope.localScale() - glm::vec3(0.0f, hook.speed * dt, 0.0f));
        playHydraulicSound = true;
    }
    // The position is read afresh, since end was taken before the rope was rescaled.
    if (hookModel)
        hookModel->node().setPosition(hook.arm->node().position());
}
