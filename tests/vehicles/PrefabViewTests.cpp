// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The cockpit and wheel views of every machine prefab look out, not at the machine's own parts.
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/camera/CameraViewPoint.h"
#include "platform/core/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "support/RayTriangle.h"
#include "support/TestWorld.h"

namespace {

// Nearer than this, an own opaque surface in the middle of a view fills most of the screen.
constexpr float clearAhead = 1.5f;  // m

// Distance along the ray to a triangle whose front faces the ray's origin (back faces are not
// drawn), if the ray meets it.
std::optional<float> frontHit(const glm::vec3& origin, const glm::vec3& direction,
                              const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    if (glm::dot(glm::cross(b - a, c - a), direction) >= 0.0f)
        return std::nullopt;
    return gw::test::rayMeetsTriangle(origin, direction, a, b, c);
}

// The nearest own opaque part straight ahead of `view`, and how far it is.
std::optional<std::pair<float, std::string>> nearestPartAhead(const gw::SceneObject& machine,
                                                              const gw::Node& view) {
    std::optional<std::pair<float, std::string>> nearest;
    const glm::vec3 origin = view.position();
    const glm::vec3 direction = view.forward();
    for (const gw::MeshRenderer* renderer : machine.getComponentsInChildren<gw::MeshRenderer>()) {
        const auto* filter = renderer->object().getComponent<gw::MeshFilter>();
        const gw::Mesh* mesh = filter ? filter->mesh() : nullptr;
        if (!mesh || renderer->material.color.a < 1.0f)
            continue;
        const glm::mat4& world = renderer->node().localToWorld();
        const auto at = [&](std::uint32_t i) {
            return glm::vec3(world * glm::vec4(mesh->vertices[i], 1.0f));
        };
        for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
            const auto hit = frontHit(origin, direction, at(mesh->triangles[i]),
                                      at(mesh->triangles[i + 1]), at(mesh->triangles[i + 2]));
            if (hit && (!nearest || *hit < nearest->first))
                nearest = {{*hit, renderer->object().path()}};
        }
    }
    return nearest;
}

TEST(PrefabViews, EveryViewPointOfEveryMachineLooksPastTheMachinesOwnParts) {
    registerGameComponents();
    int views = 0;
    for (const auto& file : std::filesystem::directory_iterator(GW_ASSETS_DIR "/prefabs")) {
        if (file.path().extension() != ".json")
            continue;
        gw::test::TestWorld w;
        const std::string prefab = "prefabs/" + file.path().filename().string();
        w.load(R"({"objects": [{"prefab": ")" + prefab + R"(", "id": "machine"}]})");
        w.frame();
        const gw::SceneObject& machine = *w->activeScene().roots().front();
        for (const gw::CameraViewPoint* point :
             machine.getComponentsInChildren<gw::CameraViewPoint>()) {
            ++views;
            const auto part = nearestPartAhead(machine, point->node());
            EXPECT_FALSE(part && part->first < clearAhead)
                << prefab << ": the view from " << point->object().path() << " looks at "
                << part->second << " " << part->first << " m ahead";
        }
    }
    EXPECT_GT(views, 0) << "the machines carry their view points";
}

}  // namespace
