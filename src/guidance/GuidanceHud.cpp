// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "guidance/GuidanceHud.h"

#include <cmath>
#include <cstdio>

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "guidance/TaskCaption.h"
#include "guidance/TaskTool.h"
#include "missions/CurrentTask.h"
#include "navigation/NavigationArrow.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/PlayerController.h"

using namespace Construction;

namespace {

// Refreshes the driving display late in each frame. It first catches up with the current task,
// then shows or hides the panel, writes the task, distance and speed texts, and counts down the
// notice. The task, its mission and its progress meter are remembered between frames, so a change
// of task can be noticed and announced.
constexpr float kmhPerMetrePerSecond = 3.6f;

bool controlScreenUp() {
    return shownControlScreen(registered<GUIController>()) != nullptr;
}

void setText(const gw::Ref<gw::Text>& text, const std::string& value) {
    if (gw::Text* t = text.get())
        t->text = value;
}

// Along the ground: the tool works straight below or beside where it hangs, and the height is
// plain on screen.
float groundDistance(const glm::vec3& a, const glm::vec3& b) {
    // Only X and Z count: from (0, 5, 0) to (3, 0, 4) is 5 m.
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Null when there is no player controller or it has no current car, and callers then blank their
// texts.
gw::SceneObject* currentVehicle() {
    const PlayerController* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    return car ? &car->object() : nullptr;
}

}  // namespace

void GuidanceHud::describe(gw::TypeBuilder<GuidanceHud>& t) {
    t.field("panel", &GuidanceHud::panel);
    t.field("taskLine", &GuidanceHud::taskLine);
    t.field("distanceText", &GuidanceHud::distanceText);
    t.field("speedText", &GuidanceHud::speedText);
    t.field("notice", &GuidanceHud::notice);
    t.field("noticeText", &GuidanceHud::noticeText);
    t.field("noticeSeconds", &GuidanceHud::noticeSeconds);
}

// Switches to kilometres at 999.5 because rounding would give "1000 m" from there on: 999.4 reads
// "999 m" and 999.5 reads "1.0 km".
std::string GuidanceHud::distanceWords(float metres) {
    char out[32];
    if (metres < 999.5f) {
        std::snprintf(out, sizeof out, "%d m", static_cast<int>(std::lround(metres)));
    } else {
        std::snprintf(out, sizeof out, "%.1f km", static_cast<double>(metres) / 1000.0);
    }
    return out;
}

// Rounded to whole km/h: 10 m/s reads "36 km/h".
std::string GuidanceHud::speedWords(float metresPerSecond) {
    return std::to_string(std::lround(metresPerSecond * kmhPerMetrePerSecond)) + " km/h";
}

void GuidanceHud::onLateFrame() {
    // This comes first, so the lines below are written with the new task and its meter.
    followTask(currentTask());
    if (gw::SceneObject* shown = panel.get()) {
        const bool up = controlScreenUp();
        // The panel is switched only when its state differs, not on each frame.
        if (shown->activeSelf() != up)
            shown->setActive(up);
    }
    writeTaskLine(task_.get());
    writeDistanceAndSpeed();
    // Zero or less means no notice is counting down, so the notice object is switched off once,
    // when the time runs out.
    if (noticeLeft_ > 0.0f) {
        noticeLeft_ -= world().time().deltaTime;
        if (noticeLeft_ <= 0.0f && notice)
            notice->setActive(false);
    }
}

void GuidanceHud::followTask(Task* task) {
    if (task == task_.get())
        return;
    MissionController* missions = registered<MissionController>();
    MultiMission* mission = missions ? missions->currentMission.get() : nullptr;
    // Only a task that follows another of the same mission has a done one before it.
    if (task && task_ && mission && mission == mission_.get())
        showNotice("Done! Next: " + captionOf(*task));
    task_ = task;
    mission_ = mission;
    // The meter is built for one task, so it is replaced with each change and left empty when
    // there is no task.
    meter_ = task ? TaskMeter(*task) : TaskMeter();
}

void GuidanceHud::showNotice(const std::string& text) {
    setText(noticeText, text);
    if (notice)
        notice->setActive(true);
    // A new notice restarts the full time, even if the last one was still showing.
    noticeLeft_ = noticeSeconds;
}

void GuidanceHud::writeTaskLine(Task* task) {
    if (!task) {
        setText(taskLine, "");
        return;
    }
    const std::string progress = meter_.read().text();
    // A task without progress text shows its caption alone, with no trailing space.
    setText(taskLine, progress.empty() ? captionOf(*task) : captionOf(*task) + " " + progress);
}

void GuidanceHud::writeDistanceAndSpeed() {
    gw::SceneObject* vehicle = currentVehicle();
    const NavigationArrow* arrow = NavigationArrow::Instance();
    const gw::SceneObject* target = arrow ? arrow->targetPos.get() : nullptr;
    // A hidden arrow blanks the distance even if it still has a target.
    if (vehicle && target && arrow->object().activeInHierarchy()) {
        // Measured from the tool where the task has one, so that it helps aiming it.
        gw::SceneObject* tool = task_ ? toolOf(*task_, *vehicle) : nullptr;
        const gw::SceneObject& from = tool ? *tool : *vehicle;
        setText(distanceText,
                distanceWords(groundDistance(from.node().position(), target->node().position())));
    } else {
        setText(distanceText, "");
    }
    // Speed needs only a vehicle with a body, so it is shown without a task or target too.
    const auto* body = vehicle ? vehicle->getComponent<gw::Rigidbody>() : nullptr;
    setText(speedText, body ? speedWords(body->speed()) : "");
}
