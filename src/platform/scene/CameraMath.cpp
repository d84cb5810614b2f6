// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/CameraMath.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace gw {

// Builds left-handed view and projection matrices, and uses such a pair to go between world points
// and pixels counted from the top left. The two point conversions run the same mapping in opposite
// directions, so a round trip needs the same matrices and screen size in both, and a change to the
// y flip in one must be matched in the other.
glm::mat4 CameraMath::view(const glm::vec3& position, const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::lookAtLH(position, position + forward, up);
}

glm::mat4 CameraMath::projection(float verticalFovDegrees, float aspect, float nearPlane,
                                 float farPlane) {
    const float fov = std::clamp(verticalFovDegrees, 1.0f, 179.0f);
    const float zNear = std::max(nearPlane, 0.001f);
    // Measured from the floored near plane, so depth never divides by a zero range: near 0.3 with
    // far 0.1 gives far 0.3003.
    const float zFar = std::max(farPlane, zNear * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(fov), std::max(aspect, 1e-4f), zNear, zFar);
}

glm::vec3 CameraMath::worldToScreen(const glm::mat4& view, const glm::mat4& projection,
                                    const glm::vec2& screenSize, const glm::vec3& world) {
    const glm::vec4 eye = view * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projection * eye;
    // Behind the camera w is negative; dividing by its magnitude keeps a point that is to the
    // camera's right on the right of the screen instead of mirroring it.
    const float w = std::max(std::abs(clip.w), 1e-6f);
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // On an 800 x 600 screen, ndc (0, 0) lands on (400, 300) and ndc y = 1 on row 0. Depth comes
    // from eye space, which keeps its sign although w lost its own.
    return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (0.5f - ndc.y * 0.5f) * screenSize.y, eye.z};
}

CameraMath::Ray CameraMath::screenPointToRay(const glm::mat4& view, const glm::mat4& projection,
                                             const glm::vec2& screenSize,
                                             const glm::vec2& screenPoint) {
    const glm::vec2 ndc(screenPoint.x / screenSize.x * 2.0f - 1.0f,
                        1.0f - screenPoint.y / screenSize.y * 2.0f);
    const glm::mat4 inverse = glm::inverse(projection * view);
    // Depths -1 and 1 are the near and far planes. The unprojected points are homogeneous, so each
    // needs its own divide by w before they can be subtracted.
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 target = glm::vec3(farPoint) / farPoint.w;
    return {origin, glm::normalize(target - origin)};
}

}  // namespace gw
