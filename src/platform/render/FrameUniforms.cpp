// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/FrameUniforms.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/CameraMath.h"
#include "platform/scene/ColorSpace.h"

namespace gw {

// Derives the camera, light, fog and shadow values of a frame once, and then sends the ones
// shaders need to a program. from() clamps the scene's settings to usable ranges and converts
// colours to linear before scaling them by intensity. apply() writes to the program in use, so the
// caller must call use() on it first.
FrameUniforms FrameUniforms::from(const RenderFrame& frame, const glm::ivec2& size,
                                  int shadowMapResolution) {
    const CameraView& camera = frame.camera;
    // Both sides count as at least 1, so a window with no height does not divide by zero.
    const float aspect = static_cast<float>(std::max(size.x, 1)) / std::max(size.y, 1);
    FrameUniforms u;
    u.view = CameraMath::view(camera.position, camera.rotation);
    u.projection =
        CameraMath::projection(camera.verticalFov, aspect, camera.nearPlane, camera.farPlane);
    u.viewProjection = u.projection * u.view;
    u.cameraPosition = camera.position;
    u.cameraRight = camera.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    u.cameraUp = camera.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    // A 60 degree view over 1080 rows gives about 0.00097 radians a pixel.
    u.pixelAngle = glm::radians(std::clamp(camera.verticalFov, 1.0f, 179.0f)) /
                   static_cast<float>(std::max(size.y, 1));

    const SunLight& sun = frame.sun;
    // Normalising a zero vector would yield NaNs, so a direction this short becomes straight down.
    u.sunDirection = glm::length(sun.direction) > 1e-6f ? glm::normalize(sun.direction)
                                                        : glm::vec3(0.0f, -1.0f, 0.0f);
    u.sunColor = ColorSpace::toLinear(glm::clamp(sun.color, 0.0f, 1.0f)) *
                 std::clamp(sun.intensity, 0.0f, 4.0f);
    const float ambient = std::clamp(frame.ambient.intensity, 0.0f, 4.0f);
    u.ambientSky = ColorSpace::toLinear(glm::clamp(frame.ambient.skyColor, 0.0f, 1.0f)) * ambient;
    u.ambientGround =
        ColorSpace::toLinear(glm::clamp(frame.ambient.groundColor, 0.0f, 1.0f)) * ambient;
    // Fog takes the colour seen behind the scene, so that distant objects blend into it.
    const glm::vec3 fog =
        camera.clear == ClearMode::SkyBox ? camera.sky.horizon : camera.backgroundColor;
    u.fogColor = ColorSpace::toLinear(glm::clamp(fog, 0.0f, 1.0f));
    u.fogDensity = std::max(camera.fogDensity, 0.0f);

    // A sun that gives no light has nothing to shadow, which saves fitting the frustum.
    u.shadows = sun.castShadows && u.sunColor != glm::vec3(0.0f);
    u.shadowDistance = std::clamp(sun.shadowDistance, 5.0f, 500.0f);
    if (u.shadows) {
        // The copy carries the clamped distance, so the fit and the shaders work with the same
        // value.
        SunLight clampedSun = sun;
        clampedSun.shadowDistance = u.shadowDistance;
        u.shadowFrustum = ShadowFrustum::fit(camera, aspect, clampedSun, shadowMapResolution);
        const float nearPlane = std::max(camera.nearPlane, 0.001f);
        // The inner max keeps the upper bound from falling below the lower one, as std::clamp
        // requires. With near 0.3 and far 1000, a shadow distance of 50 puts the far plane at 50;
        // with far 30 it stays at 30; with near 10 and distance 5 it becomes 10.1.
        u.shadowedViewProjection =
            CameraMath::projection(camera.verticalFov, aspect, nearPlane,
                                   std::clamp(u.shadowDistance, nearPlane + 0.1f,
                                              std::max(camera.farPlane, nearPlane + 0.1f))) *
            u.view;
    }
    return u;
}

void FrameUniforms::apply(const GlProgram& program) const {
    program.set("uViewProjection", viewProjection);
    program.set("uCameraPosition", cameraPosition);
    program.set("uSunDirection", sunDirection);
    program.set("uSunColor", sunColor);
    program.set("uAmbientSky", ambientSky);
    program.set("uAmbientGround", ambientGround);
    program.set("uFogColor", fogColor);
    program.set("uFogDensity", fogDensity);
    program.set("uShadowsEnabled", shadows ? 1 : 0);
    // Sent even with shadows off, when the frustum is still the default one.
    program.set("uLightViewProjection", shadowFrustum.viewProjection());
    program.set("uShadowTexel", shadowFrustum.texelSize());
    program.set("uShadowDistance", shadowDistance);
}

}  // namespace gw
