// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/anim/AnimComponents.h"

#include "platform/anim/ValueAnimator.h"
#include "platform/core/Reflection.h"

namespace gw {

void registerAnimComponents() {
    ComponentRegistry::global().add<ValueAnimator>("ValueAnimator");
}

}  // namespace gw
