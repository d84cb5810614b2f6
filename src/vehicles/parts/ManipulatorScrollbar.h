// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// Springs the on-screen lever on its object back to the middle, 0.5, whenever it is let go or
// its screen is hidden. Its scene binds the scrollbar's pointer down and up to the operations.
class ManipulatorScrollbar : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ManipulatorScrollbar>& t);

    static constexpr float kRest = 0.5f;

    bool pressed = false;

    void OnPointerDown();
    void OnPointerUp();

protected:
    void onCreate() override { OnPointerUp(); }
    void onDisable() override { OnPointerUp(); }
};
