// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/Camera.h"

#include "platform/core/MathCodecs.h"
#include "platform/core/World.h"
#include "platform/ui/Display.h"

namespace gw {
namespace {

glm::vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

struct Matrices {
    glm::mat4 view;
    glm::mat4 projection;
    glm::vec2 screen;
};

Matrices matricesOf(const Camera& camera) {
    const glm::vec2 screen = Display::sizeOf(camera.world());
    const CameraView v = camera.view();
    return {CameraMath::view(v.position, v.rotation),
            CameraMath::projection(v.verticalFov, screen.x / screen.y, v.nearPlane, v.farPlane),
            screen};
}

}  // namespace

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClipPlane", &Camera::nearClipPlane);
    t.field("farClipPlane", &Camera::farClipPlane);
    t.field("clearFlags", &Camera::clearFlags);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("skyZenith", &Camera::skyZenith);
    t.field("skyHorizon", &Camera::skyHorizon);
    t.field("skyGround", &Camera::skyGround);
    t.field("fogDensity", &Camera::fogDensity);
}

std::span<const EnumEntry> enumEntries(Camera::ClearFlags) {
    static const EnumEntry entries[] = {{"Skybox", 0}, {"SolidColor", 1}};
    return entries;
}

Camera* Camera::main() {
    const World* world = World::current();
    return world ? main(*world) : nullptr;
}

Camera* Camera::main(const World& world) {
    Camera* found = nullptr;
    world.forEachActiveObject([&](SceneObject& object) {
        if (found || !object.compareTag("MainCamera"))
            return;
        for (Camera* camera : object.getComponents<Camera>()) {
            if (camera->isActiveAndEnabled()) {
                found = camera;
                return;
            }
        }
    });
    return found;
}

CameraView Camera::view() const {
    CameraView v;
    v.position = node().position();
    v.rotation = node().rotation();
    v.verticalFov = fieldOfView;
    v.nearPlane = nearClipPlane;
    v.farPlane = farClipPlane;
    v.clear = clearFlags == ClearFlags::SolidColor ? ClearMode::SolidColor : ClearMode::SkyBox;
    v.backgroundColor = rgb(backgroundColor);
    v.sky = {rgb(skyZenith), rgb(skyHorizon), rgb(skyGround)};
    v.fogDensity = fogDensity;
    return v;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const Matrices m = matricesOf(*this);
    return CameraMath::worldToScreen(m.view, m.projection, m.screen, world);
}

CameraMath::Ray Camera::screenPointToRay(const glm::vec2& screenPoint) const {
    const Matrices m = matricesOf(*this);
    return CameraMath::screenPointToRay(m.view, m.projection, m.screen, screenPoint);
}

}  // namespace gw
