// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/PileDriverController.h"

#include <algorithm>

#include "framework/registry/Registered.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "vehicles/MachineInput.h"
#include "vehicles/machines/TrackScroll.h"
#include "vehicles/machines/WorkingMachine.h"

// Runs the machine each frame in one of two modes. With the driving screen up it scrolls the
// tracks, releases the machine for driving and closes the dig window; otherwise it parks and steps
// tower, drill, hoist and tube from their inputs. The steps share playHydraulicSound, cleared
// before them and set by whichever part moves, and drillUnderTerrain, written by moveDrill and
// read by slewTower. onStart must first record the offset between drill and tube, on which the
// travel bounds of both rest.
void PileDriverController::describe(gw::TypeBuilder<PileDriverController>& t) {
    t.field("tower", &PileDriverController::tower);
    t.field("drill", &PileDriverController::drill);
    t.field("tube", &PileDriverController::tube);
    t.field("leftTrack", &PileDriverController::leftTrack);
    t.field("rightTrack", &PileDriverController::rightTrack);
    t.field("hook", &PileDriverController::hook);
    t.field("trossAnchor", &PileDriverController::trossAnchor);
    t.field("tross", &PileDriverController::tross);
    t.field("speedTower", &PileDriverController::speedTower);
    t.field("speedDrill", &PileDriverController::speedDrill);
    t.field("speedRotDrill", &PileDriverController::speedRotDrill);
    t.field("speedHook", &PileDriverController::speedHook);
    t.field("minDrillPosition", &PileDriverController::minDrillPosition);
    t.field("maxDrillPosition", &PileDriverController::maxDrillPosition);
    t.field("maxTrosLength", &PileDriverController::maxTrosLength);
    t.field("minTubePosition", &PileDriverController::minTubePosition);
    t.field("maxTubePosition", &PileDriverController::maxTubePosition);
    t.field("speedMovTubing", &PileDriverController::speedMovTubing);
    t.field("drillControls", &PileDriverController::drillControls);
    t.field("tubeControls", &PileDriverController::tubeControls);
    t.field("hookCraneControl", &PileDriverController::hookCraneControl);
    t.field("hydraulicSound", &PileDriverController::hydraulicSound);
    t.field("keyInCorrectZone", &PileDriverController::keyInCorrectZone);
    t.field("DrillButton", &PileDriverController::DrillButton);
    t.field("guiController", &PileDriverController::guiController);
    t.field("drillTubeOffset", &PileDriverController::drillTubeOffset);
    t.field("inCorrectZone", &PileDriverController::inCorrectZone);
    t.field("drillUnderTerrain", &PileDriverController::drillUnderTerrain);
    t.field("currentDrillTerrainStatus", &PileDriverController::currentDrillTerrainStatus);
    t.field("playHydraulicSound", &PileDriverController::playHydraulicSound);
    t.field("currentHydraulicStatus", &PileDriverController::currentHydraulicStatus);
    t.operation("CorrectZoneHandler", &PileDriverController::CorrectZoneHandler);
}

void PileDriverController::CorrectZoneHandler(std::string message) {
    // A message other than keyInCorrectZone clears the flag, so leaving the zone needs no text of
    // its own.
    inCorrectZone = message == keyInCorrectZone;
}

void PileDriverController::onStart() {
    guiController = Construction::registered<Construction::GUIController>();
    drillUnderTerrain = false;
    currentDrillTerrainStatus = false;
    inCorrectZone = false;
    currentHydraulicStatus = false;
    // Taken once from the start pose: a tube at 160 and a drill at 150 give 10, the gap that
    // moveDrill and moveTube then use as their limit.
    if (drill && tube)
        drillTubeOffset = tube->node().localPosition().y - drill->node().localPosition().y;
    // Casts across from the interface to the component so that a Ref can hold it. With no deformer
    // the null carries through and setDigWindow does nothing.
    deformer = dynamic_cast<gw::Component*>(object().getComponentInChildren<IGroundDeformer>());
}

void PileDriverController::onFrame() {
    const float dt = world().time().deltaTime;
    gw::Rigidbody* body = object().getComponent<gw::Rigidbody>();
    if (drivingScreenUp(guiController.get())) {
        scrollTracks(leftTrack.get(), rightTrack.get(), TrackCoordinate::V,
                     inputAxis(world(), "Vertical"), inputAxis(world(), "Horizontal"),
                     body ? body->speed() : 0.0f, dt);
        releaseForDriving(body, hydraulicSound.get());
        // No working frame follows to close a dig window the lowered drill left open, and a
        // machine that digs as it drives is held back.
        setDigWindow(false);
        return;
    }
    parkForWork(body);
    playHydraulicSound = false;
    slewTower(dt);
    // The drill goes before the tube, so moveTube takes its bound from this frame's drill height.
    // The tower has already moved, under the drill state of the frame before.
    moveDrill(dt);
    moveHoist(dt);
    moveTube(dt);
    updateHydraulicSound(playHydraulicSound, currentHydraulicStatus, hydraulicSound.get());
    // Acts on a change only, because showDrillButton flips the button; called every frame it would
    // make it flicker.
    if (drillUnderTerrain != currentDrillTerrainStatus) {
        currentDrillTerrainStatus = drillUnderTerrain;
        showDrillButton();
    }
}

void PileDriverController::slewTower(float dt) {
    // A drill in the ground locks the tower.
    const float slew = drillUnderTerrain ? 0.0f : inputAxis(world(), "PileDriverMovingHorizontal");
    if (slew == 0.0f || !tower)
        return;
    gw::Node& node = tower->node();
    // Half stick at speedTower 20 and dt 0.02 turns the tower by 0.2 degrees.
    node.setEulerAngles(node.eulerAngles() + glm::vec3(0.0f, slew * speedTower * dt, 0.0f));
    playHydraulicSound = true;
}

void PileDriverController::moveDrill(float dt) {
    if (!drill)
        return;
    const float tubeY = tube ? tube->node().localPosition().y : maxDrillPosition;
    // The tube limits the drill from above: with the tube at 156 and an offset of 10 the bound is
    // 146, even if maxDrillPosition is 150.
    const float upper = std::min(tubeY - drillTubeOffset, maxDrillPosition);
    moveVertically(*drill, drillControls.get(), minDrillPosition, upper, speedDrill, dt, true);
    gw::Node& node = drill->node();
    float spin = 0.0f;
    if (leverAtOne(drillControls.get()))
        spin = speedRotDrill * dt;
    else if (leverAtZero(drillControls.get()))
        spin = -speedRotDrill * dt;
    if (spin != 0.0f) {
        // Spins also when held at a bound.
        glm::vec3 euler = node.localEulerAngles();
        euler.y += spin;
        node.setLocalEulerAngles(euler);
        playHydraulicSound = true;
    }
    // Measured after the move; at exactly kTerrainMark the drill still counts as out of the
    // ground.
    drillUnderTerrain = node.localPosition().y < kTerrainMark;
}

void PileDriverController::moveTube(float dt) {
    if (!tube)
        return;
    const float drillY = drill ? drill->node().localPosition().y : minTubePosition;
    // The drill leads downwards and the tube follows, never closer than the start offset.
    const float lower = std::max(minTubePosition, drillY + drillTubeOffset);
    moveVertically(*tube, tubeControls.get(), lower, maxTubePosition, speedMovTubing, dt, false);
}

void PileDriverController::moveHoist(float dt) {
    if (!hook || !trossAnchor || !tross)
        return;
    const glm::vec3 hookAt = hook->node().position();
    const glm::vec3 anchorAt = trossAnchor->node().position();
    float distance = glm::distance(hookAt, anchorAt);
    // The sign tells the sides apart: a hook 8 m below the anchor gives 8 and can be hauled in,
    // while one 8 m above gives -8 and fails the kShortestRope test.
    if (hookAt.y > anchorAt.y)
        distance = -distance;
    gw::Node& rope = tross->node();
    if (leverAtZero(hookCraneControl.get()) && distance < maxTrosLength) {
        rope.setLocalScale(rope.localScale() + glm::vec3(0.0f, speedHook * dt, 0.0f));
        playHydraulicSound = true;
    } else if (distance > kShortestRope && leverAtOne(hookCraneControl.get())) {
        rope.setLocalScale(rope.localScale() - glm::vec3(0.0f, speedHook * dt, 0.0f));
        playHydraulicSound = true;
    }
    // Done after the scaling and also with the lever idle, so the hook stays on the rope's end
    // when the tower turns.
    if (const gw::Node* end = rope.child(0))
        hook->node().setPosition(end->position());
}

void PileDriverController::moveVertically(gw::SceneObject& part, const gw::Scrollbar* lever,
                                          float lower, float upper, float speed, float dt,
                                          bool deforms) {
    gw::Node& node = part.node();
    glm::vec3 position = node.localPosition();
    // A part can pass its bound by up to one step: at 149.99 under a bound of 150, speed 2 and dt
    // 0.02 give 150.03. The next frame refuses to go on but does not pull it back.
    if (upper > position.y && leverAtOne(lever)) {
        position.y += speed * dt;
        node.setLocalPosition(position);
        playHydraulicSound = true;
        return;
    }
    if (lower < position.y && leverAtZero(lever)) {
        position.y -= speed * dt;
        node.setLocalPosition(position);
        playHydraulicSound = true;
        // Each step down sets the window anew from the zone flag, so a drill that leaves the zone
        // while sinking closes it.
        if (deforms)
            setDigWindow(inCorrectZone);
        return;
    }
    // Reached when no step was taken, so a drill resting at its lower bound stops deforming the
    // ground.
    if (deforms)
        setDigWindow(false);
}

void PileDriverController::showDrillButton() {
    gw::Button* button = DrillButton.get();
    if (!button)
        return;
    // Flips whatever state it finds, so the button has to start enabled to match the false that
    // onStart gives currentDrillTerrainStatus.
    const bool usable = !button->enabled();
    button->setEnabled(usable);
    if (auto* image = button->object().getComponent<gw::Image>())
        image->color =
            usable ? gw::Color{1.0f, 1.0f, 1.0f, 1.0f} : gw::Color{0.5f, 0.5f, 0.5f, 1.0f};
}

void PileDriverController::setDigWindow(bool open) {
    if (auto* ground = dynamic_cast<IGroundDeformer*>(deformer.get()))
        ground->SetCanDeform(open);
}
