// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "missions/Task.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"

namespace Construction {

// A zone where a tool works for whole seconds: while the tool (a tagged part with a "Liquid"
// effect child) is inside during the zone's task, each second of game time takes one off a
// counter; at 0 the zone reports to its task and switches itself off.
class TimedWorkZone : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<TimedWorkZone>& t);

    bool isDone = false;
    gw::Ref<gw::SceneObject> effects;  // the "Liquid" child of the first tool that came in

    void onTriggerEnter(gw::Collider& other) override;
    void onTriggerExit(gw::Collider& other) override;

protected:
    void onFrame() override;

    // The derived zone's own names for the shared state.
    virtual const std::string& toolTag() const = 0;
    virtual bool& working() = 0;
    virtual bool& readyForStep() = 0;
    // The current task when it is of the zone's kind.
    virtual Task* zoneTask() const = 0;
    // The counter for `task`, in seconds; none when the task has nowhere to count.
    virtual float* secondsLeft(Task& task) = 0;
    // What else the finished zone changes besides itself.
    virtual void onDone(Task& task) = 0;

private:
    gw::Sequence TimedStep();
};

}  // namespace Construction
