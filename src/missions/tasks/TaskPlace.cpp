// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskPlace.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "vehicles/cargo/Hook.h"

namespace Construction {

// Starting the task switches on the load's attach zone. When the hook enters that zone, AttachZone
// calls SetHookAsParent, which moves the load to the hook and parents it there.
void TaskPlace::describe(gw::TypeBuilder<TaskPlace>& t) {
    t.field("zone", &TaskPlace::zone);
    t.field("container", &TaskPlace::container);
}

void TaskPlace::Init() {
    GrabContainer* load = container.get();
    if (load) {
        if (AttachZone* attach = load->attach.get())
            attach->object().setActive(true);
        gw::logInfo("Activate TaskPlace for ", load->object().name());
    }
    repeatAmount = 1;
}

void TaskPlace::SetHookAsParent(gw::Node& hook) {
    GrabContainer* load = container.get();
    if (!load)
        return;
    gw::Node& loadNode = load->node();
    const Hook* marker = hook.object().getComponent<Hook>();
    if (marker && marker->hookAnchor)
        loadNode.setPosition(marker->hookAnchor->node().position());
    if (load->hookPosition) {
        // The load's origin now sits on the anchor, so d is the way from the hook point back to
        // it. With the anchor at height 10 and the hook point at 12, d is -2: the load drops to 8
        // and its hook point to 10.
        const glm::vec3 d = loadNode.position() - load->hookPosition->node().position();
        gw::logInfo(d);
        loadNode.setPosition(loadNode.position() + d);
    }
    loadNode.setParent(&hook, true);
}

}  // namespace Construction
