// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Mesh.h"
#include "platform/impact/MeshDent.h"

namespace gw {

// Dents its object's mesh where hits land while it is enabled: what the mesh filter draws and
// the mesh colliders that share its mesh take the new shape in the same step. It works on a
// copy of the mesh with cells small enough to dent (made when the object loads with
// `cacheOnLoad`, else at the first hit), so meshes shared with other objects stay whole.
// Convex colliders get a copy of the mesh as it was, dented alike: a hull shows no hollow, so
// the fine cells would only make each hit rebuild a hull of thousands of points, and most
// hits, which move none of the mesh's own corners, rebuild nothing.
class ImpactDeformation : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<ImpactDeformation>& t);

    bool cacheOnLoad = true;  // make the dentable copy on load rather than at the first hit
    ImpactShape impactShape = ImpactShape::Round;
    ImpactType impactType = ImpactType::Dent;
    float forceResistance = 0.5f;  // 0 to 1: the share of a hit's speed the material shrugs off
    float minImpactSpeed = 1.0f;   // m/s: slower hits leave no mark
    float depthPerSpeed = 0.03f;   // m of dent per m/s of hit speed the material takes
    float dentRadius = 1.2f;       // m a dent reaches from the contact point
    float maxDent = 0.6f;          // m a vertex moves from its rest place, all hits together
    float cellSize = 0.5f;         // m, the longest triangle edge of the dentable copy
    int maxVertices = 6000;        // the copy's vertex budget; cells grow to keep within it

    // Dents as a hit at `speed` m/s would at world `points`, pushing along the world unit
    // direction `push`. True when the mesh changed.
    bool impact(std::span<const glm::vec3> points, const glm::vec3& push, float speed);
    // The depth in metres a hit at `speed` presses in, before the `maxDent` limit.
    float depthFor(float speed) const;

    bool prepared() const { return working_ != nullptr; }
    int impactCount() const { return impacts_; }

    void onCollisionEnter(const Collision& collision) override;

protected:
    void onCreate() override;
    void onStart() override;

private:
    // The dentable copy in the filter, the colliders that drew the old mesh given it; false
    // without a mesh filter or while its mesh is not built.
    bool prepare();
    // The colliders that hold the mesh as it was, or the copy, take their shape of it.
    void handToColliders();

    std::shared_ptr<const Mesh> original_;
    std::shared_ptr<Mesh> working_;
    std::vector<glm::vec3> rest_;
    std::shared_ptr<Mesh> hull_;  // for the convex colliders; none without one
    std::vector<glm::vec3> hullRest_;
    int impacts_ = 0;
};

std::span<const EnumEntry> enumEntries(ImpactShape);
std::span<const EnumEntry> enumEntries(ImpactType);

}  // namespace gw
