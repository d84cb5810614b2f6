// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskFillContent.h"

namespace Construction {

// Listens to its zones from Init to Finish and counts each delivery towards the authored
// repeatAmount, which Init leaves as it is.
void TaskFillContent::describe(gw::TypeBuilder<TaskFillContent>& t) {
    t.field("zones", &TaskFillContent::zones);
}

void TaskFillContent::Init() {
    for (const gw::Ref<UnloadingZoneContent>& zone : zones) {
        if (zone)
            zone->AddReceiveListener(*this);
    }
}

// Stops listening, so later deliveries no longer reach this task.
void TaskFillContent::Finish() {
    for (const gw::Ref<UnloadingZoneContent>& zone : zones) {
        if (zone)
            zone->RemoveReceiveListener(*this);
    }
}

void TaskFillContent::OnContentReceive(ContentType) {
    ProgressShowingTheLast();
}

}  // namespace Construction
