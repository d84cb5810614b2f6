// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// A pump lever that starts pushed to its far end (value 1) rather than resting in the middle.
class LeverConcrete : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<LeverConcrete>&) {}

protected:
    void onStart() override;
};
