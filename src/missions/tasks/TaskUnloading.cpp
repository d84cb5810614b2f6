// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskUnloading.h"

#include <algorithm>

#include "missions/zones/UnloadingZone.h"

namespace Construction {

// Starting the task asks for one step per list entry and initialises each zone. Zones can then ask
// whether they are listed and have themselves removed.
void TaskUnloading::describe(gw::TypeBuilder<TaskUnloading>& t) {
    t.field("unloadingZones", &TaskUnloading::unloadingZones);
}

void TaskUnloading::Init() {
    repeatAmount = static_cast<int>(unloadingZones.size());
    // A zone's Init must not call remove on this task, since erasing would invalidate the loop's
    // iterators.
    for (const gw::Ref<UnloadingZone>& zone : unloadingZones) {
        if (zone)
            zone->Init();
    }
}

bool TaskUnloading::lists(const UnloadingZone& zone) const {
    return std::find(unloadingZones.begin(), unloadingZones.end(), &zone) != unloadingZones.end();
}

void TaskUnloading::remove(const UnloadingZone& zone) {
    // Matches by identity; a zone that is not listed changes nothing.
    std::erase_if(unloadingZones,
                  [&](const gw::Ref<UnloadingZone>& listed) { return listed.get() == &zone; });
}

}  // namespace Construction
