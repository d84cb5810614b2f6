// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Construction {
class Task;
}

// On a task's object: what the on-screen task line calls the task ("Drive to the pit").
class TaskCaption : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<TaskCaption>& t) { t.field("text", &TaskCaption::text); }

    std::string text;
};

// The task's caption, or without one its object's name in words ("PushTheRocks": "Push the
// rocks"), so kinds and missions added later still read.
std::string captionOf(const Construction::Task& task);
