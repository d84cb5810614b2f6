// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace Construction {
class Task;
}

// How far a task has come, in the form that reads best for its kind.
struct TaskProgress {
    enum class Form { None, Count, Percent };
    Form form = Form::None;
    int done = 0;   // Count: parts done; Percent: 0..100
    int total = 0;  // Count: parts in all

    // "2/5", "60%", or empty.
    std::string text() const;
};

// Reads one task's progress. Made when the task becomes current, it keeps what the task started
// with (the heights of the mounds, the seconds of work), since the tasks only count down.
class TaskMeter {
public:
    TaskMeter() = default;
    explicit TaskMeter(const Construction::Task& task);

    TaskProgress read() const { return read_ ? read_() : TaskProgress{}; }

private:
    std::function<TaskProgress()> read_;
};
