// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/RenderFrame.h"

namespace gw {

// The sun's view of the part of the camera's frustum that gets shadows: an orthographic box
// around a sphere enclosing that part, so its size does not change as the camera turns, moved
// in whole shadow-map texels, so shadow edges do not crawl as the camera moves.
class ShadowFrustum {
public:
    // Casters this far (m) towards the sun beyond the sphere still throw shadows into it.
    static constexpr float kCasterReach = 150.0f;

    static ShadowFrustum fit(const CameraView& camera, float aspect, const SunLight& sun,
                             int mapResolution);

    const glm::mat4& viewProjection() const { return viewProjection_; }
    float texelSize() const { return texelSize_; }  // world size of one map texel (m)
    float radius() const { return radius_; }        // of the covered sphere (m)

private:
    glm::mat4 viewProjection_{1.0f};
    float texelSize_ = 0.0f;
    float radius_ = 0.0f;
};

}  // namespace gw
