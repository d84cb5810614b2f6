// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/PlatformComponents.h"

#include "platform/anim/AnimComponents.h"
#include "platform/audio/InputAudioComponents.h"
#include "platform/camera/CameraFacilities.h"
#include "platform/impact/ImpactComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/scene/SceneComponents.h"
#include "platform/services/ServicesComponents.h"
#include "platform/ui/UIComponents.h"
#include "platform/vehicle/VehicleComponents.h"

namespace gw {

// Calls the registration function of each engine area in turn; registerAnimComponents, for one,
// adds ValueAnimator to the global registry. The calls take no arguments and return nothing that
// is checked here. A new area needs its own call in this list.
void registerPlatformComponents() {
    registerUIComponents();
    registerInputAudioComponents();
    registerPhysicsComponents();
    registerVehicleComponents();
    registerSceneComponents();
    registerCameraFacilities();
    registerAnimComponents();
    registerImpactComponents();
    registerServicesComponents();
}

}  // namespace gw
