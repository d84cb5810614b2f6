// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Mesh.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/ColliderShape.h"
#include "platform/scene/GroundLayers.h"
#include "platform/scene/Material.h"
#include "platform/scene/RenderFrame.h"
#include "platform/scene/TerrainTree.h"

namespace gw {

// Draws a heightfield (laid out like TerrainCollider's, whose heights it takes when its own are
// empty) and the trees painted on it, each a copy of a template object's meshes.
class TerrainRenderer : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<TerrainRenderer>& t);

    int samplesX = 2;            // >= 2
    int samplesZ = 2;            // >= 2
    glm::vec2 spacing{1.0f};     // m between samples along x and z
    std::vector<float> heights;  // m, samplesX * samplesZ, row by row; empty: the collider's
    Material material;
    bool castShadows = true;
    bool colorByHeight = false;  // tints from lowColor at the lowest sample to highColor
    Color lowColor{0.25f, 0.45f, 0.15f, 1.0f};  // sRGB
    Color highColor{0.55f, 0.5f, 0.4f, 1.0f};   // sRGB
    GroundLayers ground;                        // painted ground, when its control is set
    // Usually inactive objects; the MeshFilter and MeshRenderer pairs in each make one tree.
    std::vector<Ref<SceneObject>> treePrototypes;
    std::vector<TerrainTree> trees;
    // m: the terrain's size along y, of which the trees' heights are shares.
    float verticalSize = 100.0f;
    float treeDetailDistance = 60.0f;  // m from the viewer; farther trees are a few triangles

    void setHeights(std::vector<float> values);
    // Rebuilds the mesh on its next use; call after editing the fields or the collider's heights.
    void heightsChanged() { dirty_ = true; }

    // The field drawn: these fields, or the collider's when heights is empty.
    HeightfieldShape heightfield() const;
    // Empty while the field is bad (the problem is logged once per change).
    const Mesh& mesh() const;
    // Surface height (m) at local (x, z); 0 while the field is bad.
    float heightAt(glm::vec2 xz) const;
    // m along x, y and z: the field's width and length, and verticalSize.
    glm::vec3 size() const;

    // False when there is nothing to draw.
    bool drawItem(DrawItem& item) const;
    // Where a tree stands, to world; its template's parts are placed relative to this.
    glm::mat4 treeToWorld(const TerrainTree& tree) const;
    // One item per template mesh part (near) and per stand-in part (far), and per tree colour,
    // holding the shown trees of that template seen from `viewer` (world, m).
    void appendTreeDraws(std::vector<InstancedDrawItem>& out, const glm::vec3& viewer) const;

    // Readies the templates' meshes and reports bad tree data; done when created, again after
    // changing treePrototypes or trees.
    void treesChanged();

protected:
    void onCreate() override { treesChanged(); }

private:
    void rebuild() const;
    // The few-triangle copy of a template part's mesh, made again when that mesh changes.
    const Mesh& standIn(const Mesh& detailed) const;

    struct StandIn {
        std::uint64_t builtFrom = 0;  // the detailed mesh's version
        Mesh mesh;
    };

    mutable bool dirty_ = true;
    mutable bool valid_ = false;
    mutable HeightfieldShape field_;
    mutable Mesh mesh_;
    mutable std::unordered_map<const Mesh*, StandIn> standIns_;
};

}  // namespace gw
