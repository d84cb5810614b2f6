// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/FocusGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRegistry.h"

namespace gw {

// Registers the group while it is enabled and raises shown_ each time, which takeShown() reads and
// clears so that the focus starts over once per showing.
void FocusGroup::describe(TypeBuilder<FocusGroup>& t) {
    t.field("firstFocus", &FocusGroup::firstFocus);
    t.field("remembersFocus", &FocusGroup::remembersFocus);
}

void FocusGroup::setFirstFocus(Button* button) {
    firstFocus = button ? Ref<Button>(button) : Ref<Button>();
}

bool FocusGroup::takeShown() {
    const bool shown = shown_;
    shown_ = false;
    return shown;
}

// The walk begins at the object's own node, so an inner group wins over an outer one; whether it
// is enabled is left to the caller.
FocusGroup* FocusGroup::around(const SceneObject& object) {
    for (const Node* node = &object.node(); node; node = node->parent()) {
        if (FocusGroup* group = node->object().getComponent<FocusGroup>())
            return group;
    }
    return nullptr;
}

void FocusGroup::onEnable() {
    shown_ = true;
    UIRegistry::of(world()).add(*this);
}

void FocusGroup::onDisable() {
    UIRegistry::of(world()).remove(*this);
}

}  // namespace gw
