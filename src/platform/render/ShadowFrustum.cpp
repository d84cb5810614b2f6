// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/ShadowFrustum.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/CameraMath.h"

namespace gw {

ShadowFrustum ShadowFrustum::fit(const CameraView& camera, float aspect, const SunLight& sun,
                                 int mapResolution) {
    const float nearPlane = std::max(camera.nearPlane, 0.001f);
    const float farPlane = std::clamp(sun.shadowDistance, nearPlane + 0.1f,
                                      std::max(camera.farPlane, nearPlane + 0.1f));
    const float tanHalf =
        std::tan(glm::radians(std::clamp(camera.verticalFov, 1.0f, 179.0f)) * 0.5f);
    const glm::mat4 cameraToWorld =
        glm::inverse(CameraMath::view(camera.position, camera.rotation));

    glm::vec3 corners[8];
    glm::vec3 centre(0.0f);
    int n = 0;
    for (const float z : {nearPlane, farPlane}) {
        const float halfHeight = z * tanHalf;
        const float halfWidth = halfHeight * std::max(aspect, 1e-4f);
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {-1.0f, 1.0f}) {
                corners[n] =
                    glm::vec3(cameraToWorld * glm::vec4(sx * halfWidth, sy * halfHeight, z, 1.0f));
                centre += corners[n];
                ++n;
            }
        }
    }
    centre /= 8.0f;
    float radius = 0.0f;
    for (const glm::vec3& corner : corners)
        radius = std::max(radius, glm::distance(corner, centre));
    // Rounding keeps the radius from flickering with float noise as the camera turns.
    radius = std::ceil(radius * 2.0f) * 0.5f;

    glm::vec3 direction = sun.direction;
    if (glm::length(direction) < 1e-6f)
        direction = glm::vec3(0.0f, -1.0f, 0.0f);
    direction = glm::normalize(direction);
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightView = glm::lookAtLH(glm::vec3(0.0f), direction, up);

    const int resolution = std::max(mapResolution, 1);
    ShadowFrustum frustum;
    frustum.radius_ = radius;
    frustum.texelSize_ = 2.0f * radius / static_cast<float>(resolution);
    glm::vec3 lightCentre = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    lightCentre.x = std::floor(lightCentre.x / frustum.texelSize_) * frustum.texelSize_;
    lightCentre.y = std::floor(lightCentre.y / frustum.texelSize_) * frustum.texelSize_;
    const glm::mat4 projection = glm::orthoLH_NO(
        lightCentre.x - radius, lightCentre.x + radius, lightCentre.y - radius,
        lightCentre.y + radius, lightCentre.z - radius - kCasterReach, lightCentre.z + radius);
    frustum.viewProjection_ = projection * lightView;
    return frustum;
}

}  // namespace gw
