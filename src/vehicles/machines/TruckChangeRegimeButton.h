// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// Makes the button on its object usable only while a truck part stands at exactly one angle
// (the mode button, usable only with the body lowered); the button fades while it is not.
class TruckChangeRegimeButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<TruckChangeRegimeButton>& t);

    enum class axies : int { Axies_x = 0, Axies_y = 1, Axies_z = 2 };

    static constexpr float kFadedAlpha = 0.4f;

    gw::Ref<gw::SceneObject> TrackPart;
    float allowedAngle = 0.0f;  // degrees of local Euler angle, compared exactly
    axies checkAxies = axies::Axies_x;
    float currentAngle = 0.0f;  // the latest reading

protected:
    void onFrame() override;
};

std::span<const gw::EnumEntry> enumEntries(TruckChangeRegimeButton::axies);
