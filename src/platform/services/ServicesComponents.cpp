// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/ServicesComponents.h"

#include "platform/core/Reflection.h"
#include "platform/services/LocalAdPanel.h"

namespace gw {

void registerServicesComponents() {
    ComponentRegistry::global().add<LocalAdPanel>("LocalAdPanel");
}

}  // namespace gw
