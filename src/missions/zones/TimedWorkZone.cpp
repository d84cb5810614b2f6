// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/TimedWorkZone.h"

#include "platform/core/Node.h"
#include "platform/physics/Collider.h"

namespace Construction {

namespace {

// Counts a tool's working time in one-second steps. The trigger callbacks set the working flag,
// onFrame starts a step when none is running, and TimedStep waits, then takes one off the counter.
// A step once begun counts in full even if the tool leaves meanwhile.
constexpr float kStepSeconds = 1.0f;

// Looks at direct children only, not deeper in the tree.
gw::SceneObject* liquidOf(const gw::SceneObject& tool) {
    for (const gw::Node* child : tool.node().children()) {
        if (child->object().name() == "Liquid")
            return &child->object();
    }
    return nullptr;
}

}  // namespace

void TimedWorkZone::describe(gw::TypeBuilder<TimedWorkZone>& t) {
    t.field("isDone", &TimedWorkZone::isDone);
    t.field("effects", &TimedWorkZone::effects);
}

void TimedWorkZone::onTriggerEnter(gw::Collider& other) {
    if (!other.object().compareTag(toolTag()) || !zoneTask())
        return;
    // A tool without a "Liquid" child still works; it just shows nothing.
    if (!effects)
        effects = liquidOf(other.object());
    working() = true;
    if (!isDone && effects)
        effects->setActive(true);
}

void TimedWorkZone::onTriggerExit(gw::Collider& other) {
    if (!other.object().compareTag(toolTag()) || !zoneTask())
        return;
    working() = false;
    if (effects)
        effects->setActive(false);
}

void TimedWorkZone::onFrame() {
    if (readyForStep() && !isDone && working())
        startSequence(TimedStep());
}

gw::Sequence TimedWorkZone::TimedStep() {
    Task* task = zoneTask();
    if (!task)
        co_return;
    // Kept across the wait, so the step charges the task it began with even if another has become
    // current.
    gw::Ref<Task> started = task;
    readyForStep() = false;
    co_await gw::waitSeconds(kStepSeconds);
    // Released before the early returns below; otherwise no further step could start.
    readyForStep() = true;
    task = started.get();
    float* left = task ? secondsLeft(*task) : nullptr;
    if (!left)
        co_return;
    *left -= 1.0f;
    // A counter of 2.5 takes three steps: 1.5, 0.5, -0.5.
    if (*left > 0.0f)
        co_return;
    task->Progress();
    if (effects)
        effects->setActive(false);
    isDone = true;
    onDone(*task);
    object().setActive(false);
}

}  // namespace Construction
