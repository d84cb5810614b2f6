// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "app/autoplay/CraneLift.h"
#include "app/autoplay/SetUpOutriggers.h"
#include "app/autoplay/WeldJoint.h"
#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLookAt.h"
#include "framework/screens/ScreenLose.h"
#include "framework/screens/ScreenVictory.h"
#include "ground/FillContainer.h"
#include "ground/GroundSmooth.h"
#include "missions/MissionController.h"
#include "missions/tasks/TaskBoring.h"
#include "missions/tasks/TaskDestroy.h"
#include "missions/tasks/TaskMoveInside.h"
#include "missions/tasks/TaskOnWrap.h"
#include "missions/tasks/TaskPlace.h"
#include "missions/tasks/TaskSmooth.h"
#include "missions/tasks/TaskUnloading.h"
#include "missions/tasks/TaskWelding.h"
#include "missions/zones/EnterMoveZone.h"
#include "missions/zones/UnloadingZone.h"
#include "navigation/NavigationArrow.h"
#include "navigation/TaskReach.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/UIRect.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "services/VTAdsManager.h"
#include "vehicles/PlayerController.h"
#include "vehicles/machines/KDMScoopControl.h"

using namespace Construction;

namespace {
// Plays a mission through the same input a player has: axis values and taps on buttons. Each
// update() deals first with an ad, then with the active screen, and then hands the current task to
// the one worker that fits its type. Workers decide anew on every call from the positions in the
// world, and keep between calls only small marks such as tippedFor_, crossing_ and pushing_. A tap
// is spread over two calls, finger down and then finger up, and inMode() holds a worker back until
// a pending tap is finished and the right driving mode is on.
constexpr std::int64_t fingerId = 9001;  // one finger of its own, apart from real touches

// Returns the first button that can be pressed, in the order the component search yields them.
// Null when there is none, which tap() accepts.
gw::Button* firstButtonUnder(gw::SceneObject& root) {
    for (gw::Button* b : root.getComponentsInChildren<gw::Button>()) {
        if (b->interactable && b->isActiveAndEnabled())
            return b;
    }
    return nullptr;
}

// The close button of an ad that covers the game, null when none does.
gw::Button* shownAdCloseButton(gw::World& world) {
    // Two sources of ads are asked in turn: the game's own ad canvas, then the panel of the local
    // provider. The canvas wins if both are up.
    VTAdsManager* manager = VTAdsManager::Instance.in(world);
    if (manager && manager->adCanvasGO && manager->adCanvasGO->activeInHierarchy() &&
        manager->fakeAdevertButton)
        return manager->fakeAdevertButton.get();
    // With another kind of provider, or none, the cast gives null and no close button is reported.
    auto* provider = dynamic_cast<gw::LocalAdsProvider*>(world.service<gw::AdsProvider>());
    gw::SceneObject* panel = provider ? provider->shownAd() : nullptr;
    gw::Node* close = panel ? panel->node().find("CloseButton") : nullptr;
    return close ? close->object().getComponent<gw::Button>() : nullptr;
}

// These are the axes releaseControls() sets to zero. One that a worker starts to use has to be
// listed here too, or a release will pass it over.
const char* const axesUsed[] = {"Vertical",
                                "Horizontal",
                                "ExcavatorMovingVertical",
                                "ExcavatorMovingHorizontal",
                                "ExcavatorHorizontal",
                                "Lever1",
                                "Lever2",
                                "Lever3",
                                "Lever4",
                                "CraneHorizontal",
                                "CraneTowerHorizontal"};

// Compares the exact type name, so a type derived from that kind does not match, unlike the casts
// used for the other tasks. A null task matches nothing.
bool isTask(const Task* task, std::string_view kind) {
    const gw::TypeInfo* type = task ? task->typeInfo() : nullptr;
    return type && type->name == kind;
}

// Searches depth first: a child is tested before its own children, and a whole branch before the
// next sibling. The node passed in is not tested itself.
gw::Node* findDescendant(gw::Node& node, std::string_view name) {
    for (int i = 0; i < node.childCount(); ++i) {
        gw::Node& child = *node.child(i);
        if (child.object().name() == name)
            return &child;
        if (gw::Node* found = findDescendant(child, name))
            return found;
    }
    return nullptr;
}

// The fill zone a fill task has opened over its bed, if any.
gw::SceneObject* openFillZone(gw::World& world) {
    for (FillContainer* bed : world.findAll<FillContainer>()) {
        gw::Collider* zone = bed->zone.get();
        if (zone && zone->object().activeInHierarchy())
            return &zone->object();
    }
    return nullptr;
}

// Compares full 3D distances, height included. On a tie the first one found stays, and null comes
// back when nothing carries the tag.
gw::SceneObject* nearestTagged(gw::World& world, std::string_view tag, glm::vec3 from) {
    gw::SceneObject* best = nullptr;
    for (gw::SceneObject* o : world.findObjectsWithTag(tag)) {
        if (!best || glm::distance(o->node().position(), from) <
                         glm::distance(best->node().position(), from))
            best = o;
    }
    return best;
}
}  // namespace

// The order of the checks matters. Victory and loss are handled before the general screen case,
// which would otherwise treat them as a briefing and tap their first button. Only the control and
// look-at screens let the task be worked on. A null task matches no worker and ends in the last
// branch, with the controls released.
Autopilot::State Autopilot::update() {
    auto* gui = registered<GUIController>();
    auto* missions = registered<MissionController>();
    if (!gui || !missions) {
        failure_ = "the level has no screen switcher or mission controller";
        return State::Failed;
    }
    // An ad covers the game: close it as a player would, first.
    if (gw::Button* close = shownAdCloseButton(world_)) {
        // Axes set by an earlier update are zeroed first, so the machine is not driven on while
        // the ad is up.
        releaseControls();
        tap(close);
        return State::Running;
    }
    MultiMission* mission = missions->currentMission.get();
    Task* task = mission ? mission->currentTask.get() : nullptr;
    Screen* active = gui->activeScreen.get();
    const bool won = dynamic_cast<ScreenVictory*>(active) != nullptr;
    // The last task stays current after the victory: it is done once the victory shows.
    if (lastTask_ && (lastTask_.get() != task || won))
        reportDone(*lastTask_);
    // Null after a win, so another update() on the victory screen does not report the last task
    // again.
    lastTask_ = won ? nullptr : task;
    if (won) {
        releaseControls();
        return State::Won;
    }
    if (dynamic_cast<ScreenLose*>(active)) {
        failure_ = "the mission was lost (see the log above)";
        return State::Failed;
    }
    if (active && !dynamic_cast<ScreenControl*>(active) && !dynamic_cast<ScreenLookAt*>(active)) {
        // The briefing (or a pause): its first button goes on.
        releaseControls();
        tapButtonOnActiveScreen();
        return State::Running;
    }
    if (dynamic_cast<TaskReach*>(task)) {
        driveReachTask(*task);
    } else if (isTask(task, "TaskFill")) {
        workFillTask();
    } else if (auto* unloading = dynamic_cast<TaskUnloading*>(task)) {
        workUnloadingTask(*unloading);
    } else if (auto* smooth = dynamic_cast<TaskSmooth*>(task)) {
        workSmoothTask(*smooth);
    } else if (auto* moveInside = dynamic_cast<TaskMoveInside*>(task)) {
        workMoveInsideTask(*moveInside);
    } else if (isTask(task, "TaskFillContent")) {
        if (inMode(ScreenControl::DrivingMode::DRIVEMODE))
            loader_.drive(world_, *task);
    } else if (dynamic_cast<TaskOnWrap*>(task)) {
        setUpOutriggers(*this);
    } else if (auto* place = dynamic_cast<TaskPlace*>(task)) {
        liftWithCrane(*this, *place);
    } else if (auto* welding = dynamic_cast<TaskWelding*>(task)) {
        weldJoint(*this, *welding);
    } else if (auto* boring = dynamic_cast<TaskBoring*>(task)) {
        // Handed over as a callback because inMode() does more than answer: it may release the
        // controls and tap the mode button. The borer thus decides when that happens.
        borer_.update(world_, *boring,
                      [this] { return inMode(ScreenControl::DrivingMode::WORKMODE); });
    } else if (auto* destroy = dynamic_cast<TaskDestroy*>(task)) {
        wrecker_.swing(*this, *destroy);
    } else {
        // Shows and other waits need no hands.
        releaseControls();
    }
    return State::Running;
}

// A finger that is still down is lifted first, and that is all this call then does. Otherwise the
// screen's canvases are tried in order until one has a button that takes the tap.
void Autopilot::tapButtonOnActiveScreen() {
    auto* gui = registered<GUIController>();
    Screen* screen = gui ? gui->activeScreen.get() : nullptr;
    if (!screen || (tapPhase_ == 1 && tap(nullptr)))
        return;
    for (const gw::Ref<gw::SceneObject>& canvas : screen->canvases) {
        if (canvas && tap(firstButtonUnder(*canvas)))
            return;
    }
}

// One tap takes two calls. The first puts the finger down in the middle of the button; the next
// lifts it at the same point, whatever button it is given, null included. False means that nothing
// was sent: there is no input system, no button, or no rectangle to aim at.
bool Autopilot::tap(gw::Button* button) {
    auto* input = world_.service<gw::InputSystem>();
    if (!input)
        return false;
    gw::PointerState& pointer = input->pointer();
    if (tapPhase_ == 1) {
        pointer.touchUp(fingerId, lastTap_);
        tapPhase_ = 0;
        return true;
    }
    gw::UIRect* rect = button ? button->object().getComponent<gw::UIRect>() : nullptr;
    if (!rect)
        return false;
    const gw::Rect r = rect->screenRect();
    // The middle of the button: corners (100, 40) and (180, 80) give (140, 60). It is kept because
    // the button may be gone or moved when the finger is lifted.
    lastTap_ = (r.min + r.max) * 0.5f;
    pointer.touchDown(fingerId, lastTap_);
    tapPhase_ = 1;
    return true;
}

// Finds a button by the input name of its shortcut, among the canvases of the active screen. A
// button that is disabled or hidden counts as absent, so the caller's tap does nothing and can be
// tried again on a later update.
gw::Button* Autopilot::buttonForKey(const char* inputButton) const {
    auto* gui = registered<GUIController>();
    Screen* screen = gui ? gui->activeScreen.get() : nullptr;
    if (!screen)
        return nullptr;
    for (const gw::Ref<gw::SceneObject>& canvas : screen->canvases) {
        if (!canvas)
            continue;
        for (gw::KeyShortcut* key : canvas->getComponentsInChildren<gw::KeyShortcut>()) {
            gw::Button* button = key->object().getComponent<gw::Button>();
            if (key->inputButton == inputButton && button && button->interactable &&
                button->isActiveAndEnabled())
                return button;
        }
    }
    return nullptr;
}

// Both asks and acts. When the mode is wrong or a tap is pending, it zeroes the axes, moves the
// tap on the mode button one phase on and returns false. Callers return at once and ask again on
// the next update, so a switch takes several updates.
bool Autopilot::inMode(ScreenControl::DrivingMode wanted) {
    auto* gui = registered<GUIController>();
    auto* screen = gui ? dynamic_cast<ScreenControl*>(gui->activeScreen.get()) : nullptr;
    // The right mode is not enough: a finger still down has to be lifted before a worker takes
    // over.
    if (screen && screen->ScreenMode == wanted && tapPhase_ == 0)
        return true;
    releaseControls();
    // With the finger down, tap() ignores the button it is given, so the finger is lifted even if
    // the control screen has gone in the meantime.
    if (tapPhase_ == 1 || screen)
        tap(buttonForKey("Mode"));
    return false;
}

// Gathers what the excavator's controller needs to know into a view, lets the controller choose a
// command, and writes that command to the axes. If a node, the open fill zone or the digging place
// is missing, it returns without writing axes.
void Autopilot::workFillTask() {
    auto* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    auto* input = world_.service<gw::InputSystem>();
    if (!car || !input || !inMode(ScreenControl::DrivingMode::WORKMODE))
        return;
    gw::Node* tower = findDescendant(car->node(), "Tower");
    gw::Node* bucket = findDescendant(car->node(), "BucketShell");
    gw::Node* soil = bucket ? findDescendant(*bucket, "Soil") : nullptr;
    gw::Node* door = bucket ? findDescendant(*bucket, "Door") : nullptr;
    gw::SceneObject* zone = openFillZone(world_);
    gw::SceneObject* dig = nearestTagged(world_, "CorrectZone", car->node().position());
    if (!tower || !bucket || !soil || !zone || !dig)
        return;
    ExcavatorView view;
    view.tower = tower->position();
    view.towerForward = tower->forward();
    view.bucket = bucket->position();
    view.loaded = soil->object().activeInHierarchy();
    // The door counts as open once it is turned more than 30 degrees from its rest pose. A bucket
    // without a door node compares the rest pose with itself, gets 0 and counts as closed.
    view.doorOpen = gw::angleBetween(door ? door->localRotation() : glm::quat(1, 0, 0, 0),
                                     glm::quat(1, 0, 0, 0)) > 30.0f;
    view.digPoint = dig->node().position();
    view.bedPoint = zone->node().position();
    view.bedTop = zone->node().position().y - 1.0f;  // about the top of the walls
    const bool quarry = car->carType == CarType::ExcavatorQuarry;
    const float dt = world_.time().deltaTime;
    // Only the controller that fits the machine is advanced; the other keeps its state untouched.
    const ExcavatorCommand c = quarry ? faceLoader_.update(view, dt) : digger_.update(view, dt);
    gw::InputAxes& axes = input->axes();
    axes.setAxis("ExcavatorHorizontal", c.slew);
    axes.setAxis("Lever1", c.boom);
    // The quarry excavator's stick lever pulls the stick in at its top end.
    axes.setAxis("Lever2", quarry ? -c.stick : c.stick);
    axes.setAxis("Lever3", c.bucket);
    // The finger put down here is normally lifted by inMode() on the next update, which then
    // returns false and leaves the axes released for that one update.
    if (c.tapDoor || tapPhase_ == 1)
        tap(buttonForKey("Door"));
}

// Works in two phases on the first active zone. The truck drives in and brakes to a stand in drive
// mode, then tips in work mode. tippedFor_ tells the phases apart: it stays at 0 until tipping has
// begun and returns to 0 when the truck is out of the zone.
void Autopilot::workUnloadingTask(Task& task) {
    auto& unloading = static_cast<TaskUnloading&>(task);
    auto* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    auto* input = world_.service<gw::InputSystem>();
    UnloadingZone* zone = nullptr;
    for (const gw::Ref<UnloadingZone>& z : unloading.unloadingZones) {
        if (z && z->object().activeInHierarchy()) {
            zone = z.get();
            break;
        }
    }
    if (!car || !input || !zone)
        return;
    gw::InputAxes& axes = input->axes();
    const glm::vec3 target = zone->node().position();
    const glm::vec3 at = car->node().position();
    auto* body = car->object().getComponent<gw::Rigidbody>();
    const float speed = body ? glm::length(body->velocity()) : 0.0f;
    // Measured on the ground plane, so a difference in height between truck and zone does not
    // count.
    const bool there = glm::distance(glm::vec2(at.x, at.z), glm::vec2(target.x, target.z)) < 4.0f;
    // Speed matters only before tipping. At 3 m and 0.5 m/s the truck brakes while tippedFor_ is
    // 0, but with tippedFor_ at 1.2 it goes on tipping, so movement during tipping does not bring
    // the bed down again. Leaving the 4 m circle does.
    if (!there || (speed > 0.3f && tippedFor_ == 0.0f)) {
        // Drive into the zone with the bed down, brake there and stand still.
        tippedFor_ = 0.0f;
        if (!inMode(ScreenControl::DrivingMode::DRIVEMODE))
            return;
        DriveCommand c;
        if (!there) {
            c = driver_.wheeled(at, car->node().forward(), speed, target,
                                world_.time().unscaledDeltaTime);
        }
        const bool forwards =
            glm::dot(body ? body->velocity() : glm::vec3(0.0f), car->node().forward()) >= 0.0f;
        // Brakes by driving against the motion: a velocity along the truck's forward direction
        // gives -1, one against it gives 1.
        if (there)
            c.throttle = forwards ? -1.0f : 1.0f;
        axes.setAxis("Vertical", c.throttle);
        axes.setAxis("Horizontal", c.steering);
        // This end of the lever keeps the bed down on the way; tipping below uses the opposite
        // end.
        axes.setAxis("Lever1", 1.0f);
        return;
    }
    // Tip the bed and hold it up until the zone has counted its seconds.
    if (!inMode(ScreenControl::DrivingMode::WORKMODE))
        return;
    // Time is added only once work mode is on, and from then on the value above 0 also switches
    // off the speed check.
    tippedFor_ += world_.time().deltaTime;
    axes.setAxis("Lever1", -1.0f);
}

// Chooses both the steering method and the axes by the kind of vehicle: excavators are driven as
// tracked machines on axes of their own, others as wheeled ones, which also need their speed and
// the frame time. Without a car or an input system the axes stay as they were.
void Autopilot::driveTowards(glm::vec3 target) {
    auto* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    auto* input = world_.service<gw::InputSystem>();
    if (!car || !input)
        return;
    const gw::Node& node = car->node();
    auto* body = car->object().getComponent<gw::Rigidbody>();
    const float speed = body ? glm::length(body->velocity()) : 0.0f;
    auto* physics = car->object().getComponent<gw::VehiclePhysics>();
    gw::InputAxes& axes = input->axes();
    if (physics && physics->excavator()) {
        const DriveCommand c = driver_.tracked(node.position(), node.forward(), target);
        axes.setAxis("ExcavatorMovingVertical", c.throttle);
        axes.setAxis("ExcavatorMovingHorizontal", c.steering);
    } else {
        const DriveCommand c = driver_.wheeled(node.position(), node.forward(), speed, target,
                                               world_.time().unscaledDeltaTime);
        axes.setAxis("Vertical", c.throttle);
        axes.setAxis("Horizontal", c.steering);
    }
}

// Each heap is crossed straight through its middle along +Z, from a point short of it to one
// past it, so the blade passes over the middle and both sides of it.
void Autopilot::workSmoothTask(Task& task) {
    constexpr float approach = 8.0f;  // m before and after the heap's middle
    auto& smooth = static_cast<TaskSmooth&>(task);
    GroundSmooth* patch = nullptr;
    for (const gw::Ref<GroundSmooth>& g : smooth.groundToSmooth) {
        if (g && g->object().activeInHierarchy()) {
            patch = g.get();
            break;
        }
    }
    auto* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    // A drum machine levels with its drum turning, in work mode; a blade levels as it drives.
    auto* drum = car ? car->object().getComponent<KDMScoopControl>() : nullptr;
    if (!patch || !car ||
        !inMode(drum ? ScreenControl::DrivingMode::WORKMODE
                     : ScreenControl::DrivingMode::DRIVEMODE))
        return;
    // The drum is started before any driving. The finger put down here is lifted by inMode() on
    // the next update, and this step repeats until the drum reports that it is active.
    if (drum && !drum->isScoopActive) {
        tap(buttonForKey("Drum"));
        return;
    }
    const glm::vec3 middle = patch->node().position();
    // With the heap's middle at z = 20, the pass runs from z = 12 to z = 28.
    const glm::vec3 entry = middle - glm::vec3(0, 0, approach);
    const glm::vec3 exit = middle + glm::vec3(0, 0, approach);
    const glm::vec3 at = car->node().position();
    const auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
    // crossing_ remembers which end is being driven to. Without it the target would fall back to
    // the entry as soon as the machine had moved on from it. An end counts as reached within 2 m
    // on the ground plane.
    if (!crossing_ && glm::distance(flat(at), flat(entry)) < 2.0f)
        crossing_ = true;
    if (crossing_ && glm::distance(flat(at), flat(exit)) < 2.0f)
        crossing_ = false;  // not level yet: round again
    driveTowards(crossing_ ? exit : entry);
}

// A rock is pushed from behind along the line to the zone: first round to a point behind it on
// that line, then straight at the zone; a rock that slips off the blade is gone round again.
void Autopilot::workMoveInsideTask(Task& task) {
    constexpr float behind = 5.5f;   // m from the rock's middle to the dozer's, pushing
    constexpr float offLine = 1.5f;  // m the rock may sit beside the push line
    auto& move = static_cast<TaskMoveInside&>(task);
    auto* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    EnterMoveZone* zone = move.correctZone.get();
    gw::SceneObject* rock = nullptr;
    for (const gw::Ref<gw::SceneObject>& r : move.rocks) {
        if (r && r->activeInHierarchy()) {
            rock = r.get();
            break;
        }
    }
    if (!car || !zone || !rock || !inMode(ScreenControl::DrivingMode::DRIVEMODE))
        return;
    const auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
    const glm::vec2 at = flat(car->node().position());
    const glm::vec2 stone = flat(rock->node().position());
    const glm::vec2 goal = flat(zone->node().position());
    // From here on, points are on the ground plane, with y holding the world's z. A rock at (0, 0)
    // and a zone at (0, 10) give the line (0, 1) and a starting place at (0, -5.5), on the far
    // side of the rock from the zone. The rock and the zone's centre must not coincide, since a
    // zero vector has no direction.
    const glm::vec2 line = glm::normalize(goal - stone);
    const glm::vec2 start = stone - line * behind;
    const glm::vec2 toRock = stone - at;
    // The cross product with a unit vector is the distance between the rock and the line through
    // the dozer along the push direction. With toRock (2, 5) and line (0, 1) it is 2, which is
    // beyond offLine.
    const float beside = std::abs(toRock.x * line.y - toRock.y * line.x);
    // A rock that slipped off the blade, or the next rock once one is in, is gone round to.
    if (pushing_ && (glm::length(toRock) > behind + 3.0f ||
                     (glm::length(toRock) < behind + 1.0f &&
                      (beside > offLine || glm::dot(toRock, line) < 0.0f))))
        pushing_ = false;
    // Pushing begins only within 1.5 m of the starting place, but goes on under looser limits:
    // until the rock is more than 8.5 m away, or is nearer than 6.5 m and off the line or behind
    // the dozer. The gap between the limits keeps it from switching to and fro.
    if (!pushing_ && glm::distance(at, start) < 1.5f)
        pushing_ = true;
    // The aim lies 2 m beyond the zone's centre, so the dozer keeps pushing when the rock nears
    // it.
    glm::vec2 aim = pushing_ ? goal + line * 2.0f : start;
    if (!pushing_) {
        // Round the rock, not through it, on the side the dozer is on.
        const glm::vec2 way = start - at;
        // Finds the point of the straight way that is nearest to the rock, clamped to its two
        // ends. For a dozer at (0, 10), a rock at (0, 0) and a start at (0, -5.5), along is 155 /
        // 240.25, about 0.65, and the nearest point is the rock itself. That is under 3.5 m, so
        // the aim moves to (-5, 0), beside the rock.
        const float along = std::clamp(glm::dot(stone - at, way) / glm::dot(way, way), 0.0f, 1.0f);
        if (glm::distance(at + way * along, stone) < 3.5f) {
            const glm::vec2 side(-line.y, line.x);
            aim = stone + (glm::dot(at - stone, side) >= 0.0f ? side : -side) * 5.0f;
        }
    }
    const glm::vec3 target(aim.x, 0.0f, aim.y);
    const float bearing =
        DriveToPoint::bearing(car->node().position(), car->node().forward(), target);
    auto* input = world_.service<gw::InputSystem>();
    if (pushing_ && std::abs(bearing) > 6.0f && input) {
        // Square up behind the rock on the spot before pushing.
        input->axes().setAxis("ExcavatorMovingVertical", 0.0f);
        // Full turn with no forward drive. The sign follows the bearing, and within 6 degrees
        // either way the dozer drives on instead.
        input->axes().setAxis("ExcavatorMovingHorizontal", bearing > 0.0f ? 1.0f : -1.0f);
        return;
    }
    driveTowards(target);
    if (!pushing_ && glm::distance(at, start) < 6.0f && input) {
        // Come up to the pushing place slowly, so the machine stops on it.
        gw::InputAxes& axes = input->axes();
        // Has to follow driveTowards(), whose value it reads back and limits: a throttle of 0.8
        // becomes 0.3, and one of 0.2 stays.
        axes.setAxis("ExcavatorMovingVertical",
                     std::clamp(axes.axis("ExcavatorMovingVertical"), -0.3f, 0.3f));
    }
}

// Follows the navigation arrow's target where there is an active one, and otherwise the finish
// object of the task. With neither, the axes are left as they were.
void Autopilot::driveReachTask(const Task& task) {
    const auto& reach = static_cast<const TaskReach&>(task);
    NavigationArrow* arrow = NavigationArrow::Instance();
    gw::SceneObject* target = arrow ? arrow->targetPos.get() : nullptr;
    if (!target || !target->activeInHierarchy())
        target = reach.finishPrefub.get();
    if (target)
        driveTowards(target->node().position());
}

// Zeroes the axes only. A finger that is down stays down until the next tap() lifts it.
void Autopilot::releaseControls() {
    if (auto* input = world_.service<gw::InputSystem>()) {
        for (const char* axis : axesUsed)
            input->axes().setAxis(axis, 0.0f);
    }
}

// Prints the count as it stood before this task and then raises it. The flush puts the line out at
// once, even when the output goes to a pipe or a file.
void Autopilot::reportDone(const Task& task) {
    const gw::TypeInfo* type = task.typeInfo();
    std::printf("task %d done: %s (%s) at %.1f s of game time\n", tasksDone_++,
                task.object().name().c_str(), type ? type->name.c_str() : "Task",
                world_.time().time);
    std::fflush(stdout);
}
