// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/Material.h"

#include "platform/core/MathCodecs.h"

namespace gw {

// Registers the fields a file can author. The path textureFile takes the key "texture", while the
// loaded texture pointer is not registered.
void Material::describe(TypeBuilder<Material>& t) {
    t.field("color", &Material::color);
    t.field("texture", &Material::textureFile);
    t.field("textureScale", &Material::textureScale);
    t.field("textureOffset", &Material::textureOffset);
    t.field("useVertexColors", &Material::useVertexColors);
}

}  // namespace gw
