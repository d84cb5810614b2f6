// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/Autopilot.h"

#include <cstdio>

#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLookAt.h"
#include "framework/screens/ScreenLose.h"
#include "framework/screens/ScreenVictory.h"
#include "missions/MissionController.h"
#include "navigation/NavigationArrow.h"
#include "navigation/TaskReach.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRect.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "services/VTAdsManager.h"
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

// The close button of an ad that covers the game, null when none does.
gw::Button* shownAdCloseButton(gw::World& world) {
    VTAdsManager* manager = VTAdsManager::Instance.get();
    if (manager && &manager->world() == &world && manager->adCanvasGO &&
        manager->adCanvasGO->activeInHierarchy() && manager->fakeAdevertButton)
        return manager->fakeAdevertButton.get();
    auto* provider = dynamic_cast<gw::LocalAdsProvider*>(world.service<gw::AdsProvider>());
    gw::SceneObject* panel = provider ? provider->shownAd() : nullptr;
    gw::Node* close = panel ? panel->node().find("CloseButton") : nullptr;
    return close ? close->object().getComponent<gw::Button>() : nullptr;
}

const char* const axesUsed[] = {"Vertical", "Horizontal", "ExcavatorMovingVertical",
                                "ExcavatorMovingHorizontal"};
}  // namespace

Autopilot::State Autopilot::update() {
    auto* gui = registered<GUIController>();
    auto* missions = registered<MissionController>();
    if (!gui || !missions) {
        failure_ = "the level has no screen switcher or mission controller";
        return State::Failed;
    }
    if (gw::Button* close = shownAdCloseButton(world_)) {
        releaseControls();
        if (!liftFinger())
            press(*close);
        return State::Running;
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
    } else {
        // Shows and other waits need no hands.
        releaseControls();
    }
    return State::Running;
}

void Autopilot::tapButtonOnActiveScreen() {
    auto* gui = registered<GUIController>();
    Screen* screen = gui ? gui->activeScreen.get() : nullptr;
    if (!screen || liftFinger())
        return;
    for (const gw::Ref<gw::SceneObject>& canvas : screen->canvases) {
        gw::Button* button = canvas ? firstButtonUnder(*canvas) : nullptr;
        if (button && press(*button))
            return;
    }
}

bool Autopilot::liftFinger() {
    auto* input = world_.service<gw::InputSystem>();
    if (!input || tapPhase_ != 1)
        return false;
    input->pointer().touchUp(fingerId, lastTap_);
    tapPhase_ = 0;
    return true;
}

bool Autopilot::press(gw::Button& button) {
    auto* input = world_.service<gw::InputSystem>();
    gw::UIRect* rect = button.object().getComponent<gw::UIRect>();
    if (!input || !rect)
        return false;
    const gw::Rect r = rect->screenRect();
    lastTap_ = (r.min + r.max) * 0.5f;
    input->pointer().touchDown(fingerId, lastTap_);
    tapPhase_ = 1;
    return true;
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
