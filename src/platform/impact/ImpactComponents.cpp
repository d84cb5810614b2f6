// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/impact/ImpactComponents.h"

#include "platform/core/Reflection.h"
#include "platform/impact/ImpactDeformation.h"

namespace gw {

void registerImpactComponents() {
    ComponentRegistry::global().add<ImpactDeformation>("ImpactDeformation");
}

}  // namespace gw
