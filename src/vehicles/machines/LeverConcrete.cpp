// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/LeverConcrete.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Scrollbar.h"

void LeverConcrete::onStart() {
    if (gw::Scrollbar* lever = object().getComponent<gw::Scrollbar>())
        lever->setValue(1.0f);
}
