// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/Camera.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/MathCodecs.h"
#include "platform/core/World.h"
#include "platform/ui/Display.h"

namespace gw {
namespace {

// Keeps a list of enabled cameras as a service of the World, and turns a camera's fields and node
// pose into the view and matrices that map between world and screen. onEnable and onDisable
// maintain the list; main searches it by tag and settles ties by hierarchy order. Both point
// conversions go through matricesOf, which builds on view, so a change there reaches them both.
glm::vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

struct Matrices {
    glm::mat4 view;
    glm::mat4 projection;
    glm::vec2 screen;
};

// The world's switched-on cameras, so that finding the main one needs no walk of the scene.
struct LiveCameras {
    std::vector<Camera*> cameras;
};

// Where an object comes in the order searches walk: the active scene, then the one that
// survives loads; each depth first, parents before children.
std::vector<int> hierarchyPlace(const SceneObject& object) {
    std::vector<int> place;
    for (const Node* n = &object.node(); n; n = n->parent())
        place.push_back(n->siblingIndex());
    // Pushed last so that the reverse puts it first, where it outweighs the sibling indices: child
    // 1 of root 0 in the active scene gives {0, 0, 1}.
    place.push_back(object.scene().persistent() ? 1 : 0);
    std::reverse(place.begin(), place.end());
    return place;
}

// Vectors compare element by element and a prefix sorts first, so a parent at {0, 0} precedes its
// child at {0, 0, 1}. Cameras on one object have equal places and are told apart by component
// order.
bool comesBefore(const Camera& a, const Camera& b) {
    if (&a.object() != &b.object())
        return hierarchyPlace(a.object()) < hierarchyPlace(b.object());
    for (const auto& c : a.object().components()) {
        if (c.get() == &a || c.get() == &b)
            return c.get() == &a;
    }
    return false;
}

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

// The parameter's type alone selects this overload. The span stays valid because the entries are
// static.
std::span<const EnumEntry> enumEntries(Camera::ClearFlags) {
    static const EnumEntry entries[] = {{"Skybox", 0}, {"SolidColor", 1}};
    return entries;
}

Camera* Camera::main() {
    const World* world = World::current();
    return world ? main(*world) : nullptr;
}

Camera* Camera::main(const World& world) {
    const auto* live = world.service<LiveCameras>();
    if (!live)
        return nullptr;
    Camera* found = nullptr;
    for (Camera* camera : live->cameras) {
        // The list is in order of enabling, not of hierarchy, so the scan cannot stop at the first
        // tagged camera.
        if (camera->object().compareTag("MainCamera") && (!found || comesBefore(*camera, *found)))
            found = camera;
    }
    return found;
}

void Camera::onEnable() {
    auto* live = world().service<LiveCameras>();
    if (!live) {
        // The first camera enabled creates the list; until then main finds no service and returns
        // null.
        world().setService(std::make_shared<LiveCameras>());
        live = world().service<LiveCameras>();
    }
    live->cameras.push_back(this);
}

void Camera::onDisable() {
    // main dereferences the listed pointers, so a camera has to leave the list before it is
    // destroyed.
    if (auto* live = world().service<LiveCameras>())
        std::erase(live->cameras, this);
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
