// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/WeldingZone.h"

#include "missions/CurrentTask.h"
#include "missions/tasks/TaskWelding.h"

namespace Construction {

// Publishes the welding fields and ties the zone to TaskWelding; the counting itself is inherited
// from TimedWorkZone. While no TaskWelding is current, a tool entering is ignored.
void WeldingZone::describe(gw::TypeBuilder<WeldingZone>& t) {
    t.field("ObjectTag", &WeldingZone::ObjectTag);
    t.field("isWelding", &WeldingZone::isWelding);
    t.field("timeToWeld", &WeldingZone::timeToWeld);
    t.field("needTimeToWeld", &WeldingZone::needTimeToWeld);
}

Task* WeldingZone::zoneTask() const {
    return currentTaskOfKind<TaskWelding>();
}

}  // namespace Construction
