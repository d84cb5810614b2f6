// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/RenderComponents.h"

#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/TerrainRenderer.h"

namespace gw {

void registerRenderComponents() {
    auto& r = ComponentRegistry::global();
    r.add<MeshFilter>("MeshFilter");
    r.add<MeshRenderer>("MeshRenderer");
    r.add<Camera>("Camera");
    r.add<Light>("Light");
    r.add<LineRenderer>("LineRenderer");
    r.add<ParticleEffect>("ParticleEffect");
    r.add<TerrainRenderer>("TerrainRenderer");
}

}  // namespace gw
