// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/GroundLevel.h"

#include "platform/physics/MeshCollider.h"
#include "platform/scene/MeshFilter.h"

namespace ground_test {

void GroundLevel::SetUp() {
    LevelTest::SetUp();
    start(R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [{"name": "Work", "components": [{"type": "CountedTask"}]}]}])");
    lorry().node().setPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

gw::SceneObject& GroundLevel::lorry() {
    return *w->findObject("Lorry");
}

Deformer& GroundLevel::deformer(const glm::vec3& at, float spacing, gw::SceneObject* vehicle) {
    gw::SceneObject& holder = w->createObject("Deformer", &(vehicle ? *vehicle : lorry()).node());
    holder.node().setPosition(at);
    auto& d = holder.addComponent<Deformer>();
    d._spacing = spacing;
    return d;
}

Deformable& GroundLevel::ground(std::shared_ptr<gw::Mesh> mesh, const glm::vec3& at,
                                bool collider) {
    gw::SceneObject& patch = w.spawn("Ground");
    patch.node().setPosition(at);
    patch.addComponent<gw::MeshFilter>().setSharedMesh(std::move(mesh));
    if (collider)
        patch.addComponent<gw::MeshCollider>();
    return patch.addComponent<Deformable>();
}

}  // namespace ground_test
