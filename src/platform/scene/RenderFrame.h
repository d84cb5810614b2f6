// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Mesh.h"
#include "platform/scene/GroundLayers.h"
#include "platform/scene/Material.h"
#include "platform/scene/UiDrawList.h"

namespace gw {

// Everything one frame shows, as plain data: built from the scene each frame, drawn by the
// renderer, which reads it and keeps nothing but GPU copies of meshes and textures. Meshes are
// borrowed: they must outlive the render call.

enum class ClearMode { SkyBox, SolidColor };

// Sky drawn behind everything: a gradient from the horizon up to the zenith and down to the
// ground colour below the horizon, with a glow around the sun. Colours sRGB 0..1.
struct SkyGradient {
    glm::vec3 zenith{0.24f, 0.47f, 0.82f};
    glm::vec3 horizon{0.75f, 0.86f, 0.96f};
    glm::vec3 ground{0.46f, 0.44f, 0.40f};
};

struct CameraView {
    glm::vec3 position{0.0f};                         // world (m)
    glm::quat rotation = glm::identity<glm::quat>();  // looks along its +Z
    float verticalFov = 60.0f;                        // degrees, 1..179
    float nearPlane = 0.3f;                           // (m), > 0
    float farPlane = 1000.0f;                         // (m), > nearPlane
    ClearMode clear = ClearMode::SkyBox;
    glm::vec3 backgroundColor{0.19f, 0.30f, 0.47f};  // sRGB 0..1, for ClearMode::SolidColor
    SkyGradient sky;
    float fogDensity = 0.002f;  // per metre (0 = none); fades distant things into the horizon
};

struct SunLight {
    glm::vec3 direction = glm::normalize(glm::vec3(0.35f, -0.8f, 0.5f));  // travel, unit
    glm::vec3 color{1.0f, 0.96f, 0.88f};                                  // sRGB 0..1
    float intensity = 1.0f;  // 0..4, multiplies the colour
    bool castShadows = true;
    float shadowDistance = 80.0f;  // (m) from the camera that gets shadows, 5..500
};

// Light from the whole sky: skyColor on surfaces facing up, groundColor facing down.
struct AmbientLight {
    glm::vec3 skyColor{0.55f, 0.64f, 0.78f};     // sRGB 0..1
    glm::vec3 groundColor{0.38f, 0.35f, 0.31f};  // sRGB 0..1
    float intensity = 1.0f;                      // 0..4
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    glm::mat4 world{1.0f};  // mesh space to world (m)
    Material material;
    bool castShadows = true;
    // Drawn after the rest of the scene, so nearer scene surfaces never hide it (guides such
    // as the target arrow); it still hides itself where it overlaps. Casts no shadow.
    bool overlay = false;
    GroundLayers ground;  // when painted, replaces the material's texture
};

// One mesh at many places with one material, such as the trees of a terrain.
struct InstancedDrawItem {
    const Mesh* mesh = nullptr;
    std::vector<glm::mat4> worlds;
    Material material;
    bool castShadows = true;
};

struct LineItem {
    glm::vec3 start{0.0f};  // world (m)
    glm::vec3 end{0.0f};    // world (m)
    glm::vec4 color{1.0f};  // sRGB 0..1
    float width = 0.05f;    // (m); never thinner than one pixel on screen
};

// A camera-facing soft round point, such as one mote of dust, smoke or a spark.
struct ParticleItem {
    glm::vec3 position{0.0f};  // world (m)
    glm::vec4 color{1.0f};     // sRGB 0..1, alpha = opacity at the centre
    float size = 0.1f;         // diameter (m)
};

struct RenderFrame {
    CameraView camera;
    SunLight sun;
    AmbientLight ambient;
    std::vector<DrawItem> draws;
    std::vector<InstancedDrawItem> instancedDraws;
    std::vector<LineItem> lines;
    std::vector<ParticleItem> particles;
    UiDrawList ui;  // drawn last, over the scene
};

}  // namespace gw
