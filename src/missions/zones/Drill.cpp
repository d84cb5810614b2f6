// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/Drill.h"

#include "missions/CurrentTask.h"
#include "platform/physics/Collider.h"

namespace Construction {

void Drill::onTriggerEnter(gw::Collider& other) {
    if (other.object().name().find("tunnel_straight") == std::string::npos)
        return;
    if (Task* task = currentTask())
        task->Progress();
}

}  // namespace Construction
