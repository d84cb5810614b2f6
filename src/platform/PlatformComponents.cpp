// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/PlatformComponents.h"

#include "platform/audio/InputAudioComponents.h"
#include "platform/core/Reflection.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/ui/Text.h"

namespace gw {

void registerPlatformComponents() {
    auto& r = ComponentRegistry::global();
    r.add<Text>("Text");
    registerInputAudioComponents();
    registerPhysicsComponents();
}

}  // namespace gw
