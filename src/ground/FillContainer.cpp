// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/FillContainer.h"

#include <algorithm>

#include "missions/CurrentTask.h"
#include "platform/core/Log.h"

namespace Construction {

// Shows load pieces one at a time until the bed is full. onStart sets the first pieces, Init
// switches the fill zone on, and each TurnOnNext shows one more; the call that completes the load
// hides the zone and advances the current task.
void FillContainer::describe(gw::TypeBuilder<FillContainer>& t) {
    t.field("scoop", &FillContainer::scoop);
    t.field("startAmount", &FillContainer::startAmount);
    t.field("content", &FillContainer::content);
    t.field("zone", &FillContainer::zone);
    t.operation("Init", &FillContainer::Init);
    t.operation("TurnOnNext", &FillContainer::TurnOnNext);
}

void FillContainer::onStart() {
    int shown = 0;
    for (const gw::Ref<gw::SceneObject>& piece : content) {
        if (!piece)
            continue;
        // Null entries do not use up startAmount: with 2 and the content A, null, B, C, pieces A
        // and B are shown and C is hidden.
        piece->setActive(shown < startAmount);
        if (shown < startAmount)
            ++shown;
    }
}

void FillContainer::Init() {
    gw::logInfo("Инициализация контейнера ", object().name(), " для миссии");
    if (gw::Collider* fillZone = zone.get())
        fillZone->object().setActive(true);
}

// Null entries count as shown, and an empty list counts as filled.
bool FillContainer::isFilled() const {
    return std::all_of(content.begin(), content.end(), [](const gw::Ref<gw::SceneObject>& piece) {
        return !piece || piece->activeSelf();
    });
}

void FillContainer::TurnOnNext() {
    // Keeps further calls on a full bed from reporting progress again.
    if (isFilled())
        return;
    for (const gw::Ref<gw::SceneObject>& piece : content) {
        if (piece && !piece->activeSelf()) {
            piece->setActive(true);
            break;
        }
    }
    if (!isFilled())
        return;
    if (gw::Collider* fillZone = zone.get())
        fillZone->object().setActive(false);
    if (Task* task = currentTask())
        task->Progress();
}

}  // namespace Construction
