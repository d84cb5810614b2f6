// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/render/GlProgram.h"
#include "platform/render/ShadowFrustum.h"
#include "platform/scene/RenderFrame.h"

namespace gw {

// What every 3D pass needs to know about the frame's camera and light, colours made linear.
struct FrameUniforms {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};
    float pixelAngle = 0.0f;  // view angle of one pixel (radians)
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 sunColor{1.0f};
    glm::vec3 ambientSky{0.0f};
    glm::vec3 ambientGround{0.0f};
    glm::vec3 fogColor{0.0f};
    float fogDensity = 0.0f;
    bool shadows = false;
    ShadowFrustum shadowFrustum;
    float shadowDistance = 0.0f;
    // The camera's view cut off at the shadow distance: where shadows show.
    glm::mat4 shadowedViewProjection{1.0f};

    static FrameUniforms from(const RenderFrame& frame, const glm::ivec2& size,
                              int shadowMapResolution);
    // Sets the uniforms of the names the mesh, line and sky shaders share.
    void apply(const GlProgram& program) const;
};

}  // namespace gw
