// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

namespace Construction {

// A preparation component of a task, on the task's object or below it: started before the
// task's own Init and finished after its own Finish.
class ITaskPreparing : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ITaskPreparing>&) {}

    virtual void Init() = 0;
    virtual void Finish() = 0;
};

}  // namespace Construction
