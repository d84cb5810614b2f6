// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gw {

// Left-handed camera maths: the camera looks along its +Z with +Y up; clip depth runs -1..1.
// Screen points are framebuffer pixels from the top-left corner, y downwards.
class CameraMath {
public:
    struct Ray {
        glm::vec3 origin;
        glm::vec3 direction;  // unit
    };

    static glm::mat4 view(const glm::vec3& position, const glm::quat& rotation);
    // Out-of-range values are clamped: fov to 1..179 degrees, near to >= 0.001 m, far beyond
    // near, aspect (width / height) to > 0.
    static glm::mat4 projection(float verticalFovDegrees, float aspect, float nearPlane,
                                float farPlane);

    // x, y in pixels; z is the distance in front of the camera (m), negative behind it.
    static glm::vec3 worldToScreen(const glm::mat4& view, const glm::mat4& projection,
                                   const glm::vec2& screenSize, const glm::vec3& world);
    // From the camera through a screen point, starting on the near plane.
    static Ray screenPointToRay(const glm::mat4& view, const glm::mat4& projection,
                                const glm::vec2& screenSize, const glm::vec2& screenPoint);
};

}  // namespace gw
