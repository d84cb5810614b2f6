// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "framework/buttons/CheckerState.h"
#include "platform/core/Component.h"

namespace Construction {

// Turns the scrollbar on its object into a hold-to-activate switch: past the middle it is on,
// released it snaps back to 0 and off. Its scene binds the scrollbar's value changes to
// OnChangeValue and its pointer release to OnPointerUp.
class CheckerControl : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<CheckerControl>& t);

    CheckerState state = CheckerState::None;
    // One listener, told of every value change; a new one replaces the old.
    std::function<void(CheckerState)> onChangeState;

    void SetChangeStateCallback(std::function<void(CheckerState)> callback);
    void OnChangeValue(float value);
    void OnPointerUp();

protected:
    void onCreate() override;

private:
    void resetScrollbar();
};

}  // namespace Construction
