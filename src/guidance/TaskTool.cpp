// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "guidance/TaskTool.h"

#include <string>

#include "missions/tasks/TaskDrill.h"
#include "missions/tasks/TaskFillConcrete.h"
#include "missions/tasks/TaskFillHole.h"
#include "missions/tasks/TaskPlace.h"
#include "missions/tasks/TaskWelding.h"
#include "missions/zones/AttachZone.h"
#include "missions/zones/DrillZoneEnter.h"
#include "missions/zones/FillHoleZone.h"
#include "missions/zones/GrabContainer.h"
#include "missions/zones/Hole.h"
#include "missions/zones/WeldingZone.h"
#include "platform/core/SceneObject.h"
#include "vehicles/machines/PumpController.h"

using namespace Construction;

namespace {

// The tag of the part the task's zone waits for; empty when the task has none.
std::string awaitedTag(const Task& task) {
    // Each kind keeps its tag on a different zone. A broken link on the way there gives an empty
    // tag, which toolOf reads as no tool.
    if (const auto* fill = dynamic_cast<const TaskFillHole*>(&task)) {
        const Hole* hole = fill->hole.get();
        const FillHoleZone* zone = hole ? hole->fillZone.get() : nullptr;
        return zone ? zone->tag : std::string();
    }
    if (const auto* drill = dynamic_cast<const TaskDrill*>(&task)) {
        const Hole* hole = drill->hole.get();
        const DrillZoneEnter* zone = hole ? hole->drillZone.get() : nullptr;
        return zone ? zone->tag : std::string();
    }
    if (const auto* weld = dynamic_cast<const TaskWelding*>(&task)) {
        const WeldingZone* zone = weld->zone.get();
        return zone ? zone->ObjectTag : std::string();
    }
    // The longest path: the task's container, then that container's attach zone, then the tag of
    // the hook the zone waits for.
    if (const auto* place = dynamic_cast<const TaskPlace*>(&task)) {
        const GrabContainer* load = place->container.get();
        const AttachZone* attach = load ? load->attach.get() : nullptr;
        return attach ? attach->HookTag : std::string();
    }
    return {};
}

// Searches depth first, the object itself before its children, so a tagged parent wins over a
// tagged part below it, and among siblings the earlier branch wins.
gw::SceneObject* partTagged(gw::SceneObject& object, const std::string& tag) {
    if (object.compareTag(tag))
        return &object;
    for (gw::Node* child : object.node().children()) {
        if (gw::SceneObject* found = partTagged(child->object(), tag))
            return found;
    }
    return nullptr;
}

}  // namespace

gw::SceneObject* toolOf(const Task& task, gw::SceneObject& machine) {
    // Concrete is settled before any tag is looked up, because awaitedTag has no case for it: the
    // hose end comes straight from the pump component on the machine's own object.
    if (dynamic_cast<const TaskFillConcrete*>(&task)) {
        const auto* pump = machine.getComponent<PumpController>();
        return pump ? pump->hoseEnd.get() : nullptr;
    }
    const std::string tag = awaitedTag(task);
    // An empty tag stops here, so the machine's tree is searched only for a tag that a zone really
    // names.
    return tag.empty() ? nullptr : partTagged(machine, tag);
}
