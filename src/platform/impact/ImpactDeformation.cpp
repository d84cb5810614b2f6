// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/impact/ImpactDeformation.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/MeshFilter.h"

namespace gw {

void ImpactDeformation::describe(TypeBuilder<ImpactDeformation>& t) {
    t.field("cacheOnLoad", &ImpactDeformation::cacheOnLoad);
    t.field("impactShape", &ImpactDeformation::impactShape);
    t.field("impactType", &ImpactDeformation::impactType);
    t.field("forceResistance", &ImpactDeformation::forceResistance);
    t.field("minImpactSpeed", &ImpactDeformation::minImpactSpeed);
    t.field("depthPerSpeed", &ImpactDeformation::depthPerSpeed);
    t.field("dentRadius", &ImpactDeformation::dentRadius);
    t.field("maxDent", &ImpactDeformation::maxDent);
    t.field("cellSize", &ImpactDeformation::cellSize);
    t.field("maxVertices", &ImpactDeformation::maxVertices);
}

std::span<const EnumEntry> enumEntries(ImpactShape) {
    static const EnumEntry entries[] = {{"Round", 0}, {"Flat", 1}};
    return entries;
}

std::span<const EnumEntry> enumEntries(ImpactType) {
    static const EnumEntry entries[] = {{"Dent", 0}, {"Fracture", 1}};
    return entries;
}

void ImpactDeformation::onCreate() {
    if (cacheOnLoad)
        prepare();
}

bool ImpactDeformation::prepare() {
    MeshFilter* filter = object().getComponent<MeshFilter>();
    if (!filter)
        return false;
    const std::shared_ptr<Mesh> shown = filter->sharedMesh();
    if (working_ && shown == working_)
        return true;
    // A filter not built yet has nothing to copy; one that rebuilt its mesh is taken afresh.
    if (shown->vertices.empty())
        return false;
    const glm::vec3 scale = node().lossyScale();
    working_ = std::make_shared<Mesh>(
        subdivideMesh(*shown, scale, cellSize, static_cast<std::size_t>(std::max(maxVertices, 3))));
    rest_ = working_->vertices;
    filter->setSharedMesh(working_);
    for (MeshCollider* collider : object().getComponents<MeshCollider>()) {
        if (collider->mesh() == shown)
            collider->setMesh(working_);
    }
    return true;
}

float ImpactDeformation::depthFor(float speed) const {
    if (speed < minImpactSpeed)
        return 0.0f;
    return speed * (1.0f - std::clamp(forceResistance, 0.0f, 1.0f)) * depthPerSpeed;
}

bool ImpactDeformation::impact(std::span<const glm::vec3> points, const glm::vec3& push,
                               float speed) {
    const float depth = depthFor(speed);
    if (depth <= 0.0f || points.empty() || !prepare())
        return false;
    const Node& n = node();
    const glm::vec3 scale = n.lossyScale();
    // A node squashed flat has no mesh-space direction for a metre of push.
    if (glm::any(glm::equal(scale, glm::vec3(0.0f))))
        return false;
    // One world metre along the push, in mesh units.
    const glm::vec3 localPush = (glm::inverse(n.rotation()) * push) / scale;
    const DentShape shape{impactShape, impactType, dentRadius, maxDent};
    bool moved = false;
    for (const glm::vec3& point : points) {
        moved |= pressDent(working_->vertices, rest_, scale, n.inverseTransformPoint(point),
                           localPush, depth, shape);
    }
    if (!moved)
        return false;
    ++impacts_;
    if (!working_->normals.empty())
        working_->recalculateNormals();
    working_->markChanged();
    for (MeshCollider* collider : object().getComponents<MeshCollider>()) {
        if (collider->mesh() == working_)
            collider->meshChanged();
    }
    return true;
}

void ImpactDeformation::onCollisionEnter(const Collision& collision) {
    if (collision.contacts.empty())
        return;
    std::vector<glm::vec3> points;
    glm::vec3 push(0.0f);
    for (const ContactPoint& contact : collision.contacts) {
        points.push_back(contact.point);
        push += contact.normal;
    }
    const float length = glm::length(push);
    if (length <= 0.0f)
        return;
    impact(points, push / length, glm::length(collision.relativeVelocity));
}

}  // namespace gw
