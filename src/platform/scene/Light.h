// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/scene/RenderFrame.h"

namespace gw {

// The sun: light from far away along its node's +Z, with a shadow map, plus the light of the
// sky on everything. The first active light of the scene is the one that shines.
class Light : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<Light>& t);

    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;  // 0..4
    bool shadows = true;
    float shadowDistance = 80.0f;  // m from the camera that shows shadows, 5..500
    Color ambientSkyColor{0.55f, 0.64f, 0.78f, 1.0f};     // on surfaces facing up
    Color ambientGroundColor{0.38f, 0.35f, 0.31f, 1.0f};  // on surfaces facing down
    float ambientIntensity = 1.0f;                        // 0..4

    SunLight sun() const;
    AmbientLight ambient() const;
};

}  // namespace gw
