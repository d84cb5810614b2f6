// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Mesh.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TouchArea.h"
#include "support/RayTriangle.h"

namespace gw::test {

// What the player sees of a point from the main camera of a 1280 x 720 screen.
class SightLines {
public:
    explicit SightLines(World& world) : world_(world) {}

    // The machine's own opaque part between the camera and `point`, leaving out the parts
    // `passes` lets through (those standing on the point itself); empty in plain view.
    std::string partHiding(const SceneObject& machine, const glm::vec3& point,
                           const std::function<bool(const Node&)>& passes) const {
        const glm::vec3 eye = Camera::main(world_)->node().position();
        for (const MeshRenderer* renderer : machine.getComponentsInChildren<MeshRenderer>()) {
            const Node& part = renderer->node();
            if (passes(part))
                continue;
            const auto* filter = renderer->object().getComponent<MeshFilter>();
            const Mesh* mesh = filter ? filter->mesh() : nullptr;
            if (!mesh || !renderer->enabled() || renderer->material.color.a < 1.0f)
                continue;
            const glm::mat4& toWorld = part.localToWorld();
            const auto at = [&](std::uint32_t i) {
                return glm::vec3(toWorld * glm::vec4(mesh->vertices[i], 1.0f));
            };
            for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
                const auto along =
                    rayMeetsTriangle(eye, point - eye, at(mesh->triangles[i]),
                                     at(mesh->triangles[i + 1]), at(mesh->triangles[i + 2]));
                if (along && *along < 1.0f)
                    return renderer->object().path();
            }
        }
        return "";
    }

    // Whether `point` shows on the screen where no control covers it.
    bool onTheOpenView(const glm::vec3& point) const {
        const glm::vec3 at = Camera::main(world_)->worldToScreenPoint(point);
        const Widget* under = world_.findFirst<EventSystem>()->widgetAt({at.x, at.y});
        return at.z > 0.0f && at.x > 0.0f && at.x < 1280.0f && at.y > 0.0f && at.y < 720.0f &&
               (!under || dynamic_cast<const TouchArea*>(under));
    }

private:
    World& world_;
};

}  // namespace gw::test
