// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/camera/MainCamera.h"

#include "platform/core/World.h"

namespace gw {

SceneObject* findMainCamera(const World& world) {
    const std::vector<SceneObject*> tagged = world.findObjectsWithTag("MainCamera");
    return tagged.empty() ? nullptr : tagged.front();
}

}  // namespace gw
