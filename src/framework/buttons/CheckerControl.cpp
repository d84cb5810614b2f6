// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/buttons/CheckerControl.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Scrollbar.h"

namespace Construction {

// Turns a scrollbar's value into a two-state switch and passes the state to one callback. onCreate
// and OnPointerUp move only the bar back to 0; state changes in OnChangeValue alone, when the new
// value is reported to it.
std::span<const gw::EnumEntry> enumEntries(CheckerState) {
    // The numbers must match the CheckerState values. The array is static because the returned
    // span only points to it.
    static const gw::EnumEntry entries[] = {{"Check", 0}, {"None", 1}};
    return entries;
}

void CheckerControl::describe(gw::TypeBuilder<CheckerControl>& t) {
    t.field("state", &CheckerControl::state);
    t.operation("OnChangeValue", &CheckerControl::OnChangeValue);
    t.operation("OnPointerUp", &CheckerControl::OnPointerUp);
}

void CheckerControl::onCreate() {
    resetScrollbar();
}

void CheckerControl::SetChangeStateCallback(std::function<void(CheckerState)> callback) {
    onChangeState = std::move(callback);
}

void CheckerControl::OnChangeValue(float value) {
    // The exact middle counts as off: 0.5 gives None, 0.6 gives Check.
    state = value > 0.5f ? CheckerState::Check : CheckerState::None;
    if (onChangeState)
        onChangeState(state);
}

void CheckerControl::OnPointerUp() {
    resetScrollbar();
}

void CheckerControl::resetScrollbar() {
    if (gw::Scrollbar* scrollbar = object().getComponent<gw::Scrollbar>())
        scrollbar->setValue(0.0f);
}

}  // namespace Construction
