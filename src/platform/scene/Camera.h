// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/scene/CameraMath.h"
#include "platform/scene/RenderFrame.h"

namespace gw {

// A view into the scene from its object's node, looking along +Z. The game shows the main
// camera: the first active one tagged "MainCamera".
class Camera : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<Camera>& t);

    enum class ClearFlags { Skybox, SolidColor };

    float fieldOfView = 60.0f;     // vertical, degrees, 1..179
    float nearClipPlane = 0.3f;    // m, > 0
    float farClipPlane = 1000.0f;  // m, beyond the near plane
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  // behind everything with SolidColor
    Color skyZenith{0.24f, 0.47f, 0.82f, 1.0f};        // sky box gradient, straight up
    Color skyHorizon{0.75f, 0.86f, 0.96f, 1.0f};       // at the horizon; also the fog colour
    Color skyGround{0.46f, 0.44f, 0.40f, 1.0f};        // below the horizon
    float fogDensity = 0.002f;                         // per metre, 0 = none

    // In the world whose frame runs (World::current()), or nullptr.
    static Camera* main();
    static Camera* main(const World& world);

    // The camera as render data, for the frame being built.
    CameraView view() const;
    // Window pixels (the world's Display) from the top left; z is the distance in front (m).
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    CameraMath::Ray screenPointToRay(const glm::vec2& screenPoint) const;

protected:
    void onEnable() override;
    void onDisable() override;
};

std::span<const EnumEntry> enumEntries(Camera::ClearFlags);

}  // namespace gw
