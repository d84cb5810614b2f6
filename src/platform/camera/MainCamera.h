// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

class SceneObject;
class World;

// The first active object tagged "MainCamera", nullptr when the loaded scenes have none.
SceneObject* findMainCamera(const World& world);

}  // namespace gw
