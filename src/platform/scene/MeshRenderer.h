// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/Material.h"
#include "platform/scene/RenderFrame.h"

namespace gw {

// Draws the mesh of the MeshFilter on its object with a material. Disabling the component
// hides the mesh; colliders and the mesh itself stay.
class MeshRenderer : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<MeshRenderer>& t);

    Material material;  // game code may change it every frame (scrolling tracks)
    bool castShadows = true;
    bool overlay = false;  // drawn over the scene: see DrawItem::overlay

    // This frame's draw; false when there is nothing to draw (no filter or an empty mesh).
    bool drawItem(DrawItem& item) const;
};

}  // namespace gw
