// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/SceneComponents.h"

#include "platform/core/Reflection.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/ModelRenderer.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/TerrainRenderer.h"

namespace gw {

// Enters the scene's component types in the global component registry, each under its own class
// name.
void registerSceneComponents() {
    // Held by reference, so the entries go into the shared registry itself. A new scene component
    // type needs its own line below.
    auto& r = ComponentRegistry::global();
    r.add<MeshFilter>("MeshFilter");
    r.add<MeshRenderer>("MeshRenderer");
    r.add<ModelRenderer>("ModelRenderer");
    r.add<Camera>("Camera");
    r.add<Light>("Light");
    r.add<LineRenderer>("LineRenderer");
    r.add<ParticleEffect>("ParticleEffect");
    r.add<TerrainRenderer>("TerrainRenderer");
}

}  // namespace gw
