// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/Autopilot.h"

#include <cstdio>
#include <string_view>

#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLookAt.h"
#include "framework/screens/ScreenLose.h"
#include "framework/screens/ScreenVictory.h"
#include "ground/FillContainer.h"
#include "missions/MissionController.h"
#include "navigation/NavigationArrow.h"
#include "navigation/TaskReach.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/UIRect.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "vehicles/PlayerController.h"

using namespace Construction;

namespace {
constexpr std::int64_t fingerId = 9001;  // one finger of its own, apart from real touches

gw::Button* firstButtonUnder(gw::SceneObject& root) {
    for (gw::Button* b : root.getComponentsInChildren<gw::Button>()) {
        if (b->interactable && b->isActiveAndEnabled())
            return b;
    }
    return nullptr;
}

const char* const axesUsed[] = {"Vertical",
                                "Horizontal",
                                "ExcavatorMovingVertical",
                                "ExcavatorMovingHorizontal",
                                "ExcavatorHorizontal",
                                "Lever1",
                                "Lever2",
                                "Lever3"};

bool isTask(const Task* task, std::string_view kind) {
    const gw::TypeInfo* type = task ? task->typeInfo() : nullptr;
    return type && type->name == kind;
}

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

Autopilot::State Autopilot::update() {
    auto* gui = registered<GUIController>();
    auto* missions = registered<MissionController>();
    if (!gui || !missions) {
        failure_ = "the level has no screen switcher or mission controller";
        return State::Failed;
    }
    MultiMission* mission = missions->currentMission.get();
    Task* task = mission ? mission->currentTask.get() : nullptr;
    Screen* active = gui->activeScreen.get();
    const bool won = dynamic_cast<ScreenVictory*>(active) != nullptr;
    // The last task stays current after the victory: it is done once the victory shows.
    if (lastTask_ && (lastTask_.get() != task || won))
        reportDone(*lastTask_);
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
    } else {
        // Shows and other waits need no hands.
        releaseControls();
    }
    return State::Running;
}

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
    lastTap_ = (r.min + r.max) * 0.5f;
    pointer.touchDown(fingerId, lastTap_);
    tapPhase_ = 1;
    return true;
}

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

bool Autopilot::inWorkMode() {
    auto* gui = registered<GUIController>();
    auto* screen = gui ? dynamic_cast<ScreenControl*>(gui->activeScreen.get()) : nullptr;
    if (screen && screen->ScreenMode == ScreenControl::DrivingMode::WORKMODE && tapPhase_ == 0)
        return true;
    releaseControls();
    if (tapPhase_ == 1 || (screen && screen->ScreenMode == ScreenControl::DrivingMode::DRIVEMODE))
        tap(buttonForKey("Mode"));
    return false;
}

void Autopilot::workFillTask() {
    auto* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    auto* input = world_.service<gw::InputSystem>();
    if (!car || !input || !inWorkMode())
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
    view.doorOpen = gw::angleBetween(door ? door->localRotation() : glm::quat(1, 0, 0, 0),
                                     glm::quat(1, 0, 0, 0)) > 30.0f;
    view.digPoint = dig->node().position();
    view.bedPoint = zone->node().position();
    view.bedTop = zone->node().position().y;
    const ExcavatorCommand c = digger_.update(view, world_.time().deltaTime);
    gw::InputAxes& axes = input->axes();
    axes.setAxis("ExcavatorHorizontal", c.slew);
    axes.setAxis("Lever1", c.boom);
    axes.setAxis("Lever2", c.stick);
    axes.setAxis("Lever3", c.bucket);
    if (c.tapDoor || tapPhase_ == 1)
        tap(buttonForKey("Door"));
}

void Autopilot::driveReachTask(const Task& task) {
    auto* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    auto* input = world_.service<gw::InputSystem>();
    if (!car || !input)
        return;
    const auto& reach = static_cast<const TaskReach&>(task);
    NavigationArrow* arrow = NavigationArrow::Instance();
    gw::SceneObject* target = arrow ? arrow->targetPos.get() : nullptr;
    if (!target || !target->activeInHierarchy())
        target = reach.finishPrefub.get();
    if (!target)
        return;
    const gw::Node& node = car->node();
    auto* body = car->object().getComponent<gw::Rigidbody>();
    const float speed = body ? glm::length(body->velocity()) : 0.0f;
    auto* physics = car->object().getComponent<gw::VehiclePhysics>();
    gw::InputAxes& axes = input->axes();
    if (physics && physics->excavator()) {
        const DriveCommand c =
            driver_.tracked(node.position(), node.forward(), target->node().position());
        axes.setAxis("ExcavatorMovingVertical", c.throttle);
        axes.setAxis("ExcavatorMovingHorizontal", c.steering);
    } else {
        const DriveCommand c =
            driver_.wheeled(node.position(), node.forward(), speed, target->node().position(),
                            world_.time().unscaledDeltaTime);
        axes.setAxis("Vertical", c.throttle);
        axes.setAxis("Horizontal", c.steering);
    }
}

void Autopilot::releaseControls() {
    if (auto* input = world_.service<gw::InputSystem>()) {
        for (const char* axis : axesUsed)
            input->axes().setAxis(axis, 0.0f);
    }
}

void Autopilot::reportDone(const Task& task) {
    const gw::TypeInfo* type = task.typeInfo();
    std::printf("task %d done: %s (%s) at %.1f s of game time\n", tasksDone_++,
                task.object().name().c_str(), type ? type->name.c_str() : "Task",
                world_.time().time);
    std::fflush(stdout);
}
