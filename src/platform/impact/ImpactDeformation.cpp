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

// Turns collisions into lasting dents in the object's mesh. A collision is boiled down to contact
// points, one push direction and a speed; impact() turns the speed into a depth, has prepare() put
// a private subdivided copy into the mesh filter, then presses that copy and, where a convex
// collider needs one, a coarser hull copy. rest_ and hullRest_ keep the undented positions from
// which the total displacement is limited, so they must stay index for index in step with working_
// and hull_.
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
    // A false result is not kept: impact() calls prepare() again, so a mesh built later is picked
    // up at the first hit that has any depth.
    if (cacheOnLoad)
        prepare();
}

bool ImpactDeformation::prepare() {
    MeshFilter* filter = object().getComponent<MeshFilter>();
    if (!filter)
        return false;
    const std::shared_ptr<Mesh> shown = filter->sharedMesh();
    // Finding working_ in the filter means the copy is current, dents included. Copying it again
    // would subdivide the dented mesh and take its dents for the rest shape.
    if (!working_ || shown != working_) {
        // A filter not built yet has nothing to copy; one that rebuilt its mesh is taken afresh.
        if (shown->vertices.empty())
            return false;
        const glm::vec3 scale = node().lossyScale();
        original_ = shown;
        // The clamp comes before the cast because a negative budget would wrap to a huge unsigned
        // number.
        working_ = std::make_shared<Mesh>(subdivideMesh(
            *shown, scale, cellSize, static_cast<std::size_t>(std::max(maxVertices, 3))));
        rest_ = working_->vertices;
        // The old hull was copied from the previous mesh; handToColliders() makes another from the
        // new original_ once a convex collider needs it.
        hull_.reset();
        filter->setSharedMesh(working_);
    }
    handToColliders();
    return true;
}

void ImpactDeformation::onStart() {
    // Colliders that took the filter's mesh after the copy was made.
    if (working_)
        handToColliders();
}

void ImpactDeformation::handToColliders() {
    for (MeshCollider* collider : object().getComponents<MeshCollider>()) {
        const std::shared_ptr<const Mesh>& held = collider->mesh();
        // Colliders with a mesh of their own are left alone, and so is a convex one that already
        // holds hull_.
        if (held != original_ && held != working_)
            continue;
        if (!collider->convex()) {
            if (held != working_)
                collider->setMesh(working_);
            continue;
        }
        if (!hull_) {
            hull_ = std::make_shared<Mesh>(*original_);
            hullRest_ = hull_->vertices;
        }
        collider->setMesh(hull_);
    }
}

float ImpactDeformation::depthFor(float speed) const {
    if (speed < minImpactSpeed)
        return 0.0f;
    // With the default values a 10 m/s hit gives 10 * 0.5 * 0.03 = 0.15 m. At full resistance the
    // depth is 0, which impact() treats as no hit.
    return speed * (1.0f - std::clamp(forceResistance, 0.0f, 1.0f)) * depthPerSpeed;
}

bool ImpactDeformation::impact(std::span<const glm::vec3> points, const glm::vec3& push,
                               float speed) {
    const float depth = depthFor(speed);
    // prepare() is tested last because it may subdivide and swap the mesh; a hit too weak to dent
    // leaves the shared mesh in place.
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
    bool hullMoved = false;
    for (const glm::vec3& point : points) {
        const glm::vec3 localPoint = n.inverseTransformPoint(point);
        // Each point presses on the shape the previous ones left, so neighbouring contacts add up
        // until maxDent stops them. Unlike ||, |= still makes the call once moved is true.
        moved |= pressDent(working_->vertices, rest_, scale, localPoint, localPush, depth, shape);
        if (hull_)
            hullMoved |=
                pressDent(hull_->vertices, hullRest_, scale, localPoint, localPush, depth, shape);
    }
    if (!moved)
        return false;
    ++impacts_;
    // Normals are redone before the mesh is marked changed, so that the mark covers both.
    if (!working_->normals.empty())
        working_->recalculateNormals();
    working_->markChanged();
    if (hullMoved)
        hull_->markChanged();
    for (MeshCollider* collider : object().getComponents<MeshCollider>()) {
        if (collider->mesh() == working_ || (hullMoved && collider->mesh() == hull_))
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
    // Normals that cancel out, as when the object is squeezed from opposite sides, leave no
    // direction to push in and would make the division below divide by zero.
    const float length = glm::length(push);
    if (length <= 0.0f)
        return;
    // The whole relative speed counts, not just its part along the push, so a grazing hit presses
    // as deep as a head-on one at the same speed.
    impact(points, push / length, glm::length(collision.relativeVelocity));
}

}  // namespace gw
