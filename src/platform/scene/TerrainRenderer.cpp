// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/TerrainRenderer.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/core/MathCodecs.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/scene/ColorSpace.h"
#include "platform/scene/HeightfieldMesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/TreeStandIn.h"

namespace gw {
namespace {

// Turns a height grid into one drawable mesh and lists the trees on it as instanced draws. Edits
// to the heights only mark the cached mesh stale; the next call to mesh, heightAt or drawItem
// rebuilds it, so code that writes the fields directly has to call heightsChanged itself. Trees
// are placed anew on each appendTreeDraws call, from template meshes that treesChanged has readied
// and from few-triangle copies cached per mesh for distant trees. Colours pass through linear here
// before they are blended into vertex colours.
glm::vec4 linear(const Color& c) {
    return ColorSpace::toLinear(glm::vec4(c.r, c.g, c.b, c.a));
}

// A part switched off inside the template (not the template itself) is no part of the tree.
bool shownInTemplate(const SceneObject& part, const SceneObject& prototype) {
    // The climb stops before the template root, so a template that is itself switched off still
    // shows its parts, while one inactive object between part and root hides the part. For the
    // root's own renderer the loop never runs and the answer is true.
    for (const Node* n = &part.node(); n && &n->object() != &prototype; n = n->parent()) {
        if (!n->object().activeSelf())
            return false;
    }
    return true;
}

Color tinted(const Color& base, const Color& tint) {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

}  // namespace

// The two operations stand beside the fields because a write by name marks nothing stale; the
// caches themselves are not registered.
void TerrainRenderer::describe(TypeBuilder<TerrainRenderer>& t) {
    t.field("samplesX", &TerrainRenderer::samplesX);
    t.field("samplesZ", &TerrainRenderer::samplesZ);
    t.field("spacing", &TerrainRenderer::spacing);
    t.field("heights", &TerrainRenderer::heights);
    t.field("material", &TerrainRenderer::material);
    t.field("castShadows", &TerrainRenderer::castShadows);
    t.field("colorByHeight", &TerrainRenderer::colorByHeight);
    t.field("lowColor", &TerrainRenderer::lowColor);
    t.field("highColor", &TerrainRenderer::highColor);
    t.field("ground", &TerrainRenderer::ground);
    t.field("treePrototypes", &TerrainRenderer::treePrototypes);
    t.field("trees", &TerrainRenderer::trees);
    t.field("verticalSize", &TerrainRenderer::verticalSize);
    t.field("treeDetailDistance", &TerrainRenderer::treeDetailDistance);
    t.operation("heightsChanged", &TerrainRenderer::heightsChanged);
    t.operation("treesChanged", &TerrainRenderer::treesChanged);
}

void TerrainRenderer::setHeights(std::vector<float> values) {
    heights = std::move(values);
    heightsChanged();
}

// The collider's whole shape replaces this one, sample counts and spacing included, so samplesX,
// samplesZ and spacing here count for nothing while heights is empty and a collider is present.
HeightfieldShape TerrainRenderer::heightfield() const {
    if (heights.empty()) {
        if (const auto* collider = object().getComponent<TerrainCollider>())
            return collider->heightfield();
    }
    return HeightfieldShape{samplesX, samplesZ, spacing, heights};
}

const Mesh& TerrainRenderer::mesh() const {
    if (dirty_)
        rebuild();
    return mesh_;
}

float TerrainRenderer::heightAt(glm::vec2 xz) const {
    if (dirty_)
        rebuild();
    return valid_ ? HeightfieldMesh::heightAt(field_, xz) : 0.0f;
}

void TerrainRenderer::rebuild() const {
    // Cleared before the field is checked, so a bad field is reported once and not again on every
    // call until heightsChanged.
    dirty_ = false;
    field_ = heightfield();
    const std::string problem = HeightfieldMesh::problem(field_);
    valid_ = problem.empty();
    // Stays empty for a bad field, so the moves below also wipe the surface drawn before.
    Mesh built;
    if (valid_) {
        built = HeightfieldMesh::build(field_);
    } else {
        logError("TerrainRenderer on \"", object().path(), "\": ", problem,
                 "; it draws nothing until that is mended");
    }
    if (valid_ && colorByHeight) {
        const auto [low, high] = std::minmax_element(field_.heights.begin(), field_.heights.end());
        // The floor keeps a flat field from dividing by zero; all its vertices then get lowColor.
        // With heights from 10 to 30, a vertex at 15 gives 5 / 20 = 0.25, a quarter of the way to
        // highColor.
        const float range = std::max(*high - *low, 1e-6f);
        for (const glm::vec3& v : built.vertices)
            built.colors.push_back(
                glm::mix(linear(lowColor), linear(highColor), (v.y - *low) / range));
    }
    // The same mesh object keeps its address so that GPU copies see a new version, not a new mesh.
    mesh_.vertices = std::move(built.vertices);
    mesh_.normals = std::move(built.normals);
    mesh_.uvs = std::move(built.uvs);
    mesh_.colors = std::move(built.colors);
    mesh_.triangles = std::move(built.triangles);
    mesh_.markChanged();
}

// The item points at this component's own mesh, so it must not outlive the component. On false the
// item is left as it came.
bool TerrainRenderer::drawItem(DrawItem& item) const {
    const Mesh& surface = mesh();
    if (surface.triangles.empty())
        return false;
    item.mesh = &surface;
    item.world = node().localToWorld();
    item.material = material;
    // Height tints live in the vertex colours, so they are switched on in the item's copy and the
    // material field keeps its own setting.
    item.material.useVertexColors = material.useVertexColors || colorByHeight;
    item.castShadows = castShadows;
    item.ground = ground;
    return true;
}

// A row of n samples spans n - 1 gaps: 5 samples 2 m apart are 8 m wide. The height is
// verticalSize whatever the samples hold, so editing heights does not move the trees.
glm::vec3 TerrainRenderer::size() const {
    const HeightfieldShape field = heightfield();
    return {static_cast<float>(field.samplesX - 1) * field.spacing.x, verticalSize,
            static_cast<float>(field.samplesZ - 1) * field.spacing.y};
}

// Read from the last step back: the template is scaled, turned about its up axis, moved to its
// spot and then carried along by the terrain's own transform. In a terrain of 200 x 100 x 200 m,
// position (0.5, 0.1, 0.5) stands at (100, 10, 100).
glm::mat4 TerrainRenderer::treeToWorld(const TerrainTree& tree) const {
    glm::mat4 m = glm::translate(node().localToWorld(), tree.position * size());
    m = glm::rotate(m, glm::radians(tree.rotation), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::scale(m, glm::vec3(tree.widthScale, tree.heightScale, tree.widthScale));
}

void TerrainRenderer::appendTreeDraws(std::vector<InstancedDrawItem>& out,
                                      const glm::vec3& viewer) const {
    // Squared so that no root is needed per tree: at 60 m the limit is 3600, and a tree exactly
    // that far away still gets full detail.
    const float detailSquared = treeDetailDistance * treeDetailDistance;
    for (std::size_t p = 0; p < treePrototypes.size(); ++p) {
        const SceneObject* prototype = treePrototypes[p].get();
        if (!prototype)
            continue;
        // Trees of one colour and one level of detail share a draw; most keep the template's
        // colour.
        struct Group {
            Color tint;
            bool far = false;
            std::vector<glm::mat4> worlds;
        };
        std::vector<Group> groups;
        for (const TerrainTree& tree : trees) {
            // A tree whose index fits no template matches no p and so drops out here without a
            // check of its own.
            if (tree.prototype != static_cast<int>(p) || tree.hidden())
                continue;
            const glm::mat4 world = treeToWorld(tree);
            const glm::vec3 offset = glm::vec3(world[3]) - viewer;
            const bool far = glm::dot(offset, offset) > detailSquared;
            auto same = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
                return g.tint == tree.color && g.far == far;
            });
            if (same == groups.end())
                same = groups.insert(groups.end(), Group{tree.color, far, {}});
            same->worlds.push_back(world);
        }
        if (groups.empty())
            continue;
        // Takes the template's own place in the scene out of its parts. With the template at x =
        // 50 and a part at x = 51, the part lands 1 m beside each tree's origin.
        const glm::mat4 toPrototype = prototype->node().worldToLocal();
        // Templates are usually inactive, so the search takes in inactive objects too and
        // shownInTemplate sorts out the parts switched off inside.
        for (const MeshRenderer* part : prototype->getComponentsInChildren<MeshRenderer>(true)) {
            DrawItem drawn;
            if (!part->enabled() || !shownInTemplate(part->object(), *prototype) ||
                !part->drawItem(drawn))
                continue;
            const glm::mat4 local = toPrototype * drawn.world;
            for (const Group& group : groups) {
                const Mesh* mesh = group.far ? &standIn(*drawn.mesh) : drawn.mesh;
                InstancedDrawItem item{mesh, {}, drawn.material, drawn.castShadows};
                item.material.color = tinted(drawn.material.color, group.tint);
                item.worlds.reserve(group.worlds.size());
                for (const glm::mat4& world : group.worlds)
                    item.worlds.push_back(world * local);
                out.push_back(std::move(item));
            }
        }
    }
}

const Mesh& TerrainRenderer::standIn(const Mesh& detailed) const {
    StandIn& kept = standIns_[&detailed];
    if (kept.builtFrom != detailed.version()) {
        kept.builtFrom = detailed.version();
        // Read before the assignment, which replaces the mesh and its version. If 7 was shown and
        // the new mesh has 3, it is marked changed until it passes 7.
        const std::uint64_t shown = kept.mesh.version();
        kept.mesh = treeStandIn(detailed);
        // The same object under a newer version: GPU copies refresh instead of going stale.
        while (kept.mesh.version() <= shown)
            kept.mesh.markChanged();
    }
    return kept.mesh;
}

void TerrainRenderer::treesChanged() {
    for (std::size_t i = 0; i < treePrototypes.size(); ++i) {
        if (SceneObject* prototype = treePrototypes[i].get()) {
            // A switched-off template's filters never ran onCreate, so nothing built their meshes.
            for (MeshFilter* filter : prototype->getComponentsInChildren<MeshFilter>(true)) {
                // Meshes that already have vertices are kept as they are.
                if (filter->mesh()->vertices.empty())
                    filter->rebuildMesh();
            }
        } else {
            logError("TerrainRenderer on \"", object().path(), "\": treePrototypes[", i,
                     "] is empty; its trees are not drawn");
        }
    }
    // Only the index is checked: with 3 templates, 0 to 2 pass and 3 or -1 is reported. A tree
    // that points at an empty entry was covered by the loop above.
    for (std::size_t i = 0; i < trees.size(); ++i) {
        const int p = trees[i].prototype;
        if (p < 0 || static_cast<std::size_t>(p) >= treePrototypes.size())
            logError("TerrainRenderer on \"", object().path(), "\": trees[", i, "].prototype is ",
                     p, " but treePrototypes has ", treePrototypes.size(),
                     " entries; that tree is not drawn");
    }
}

}  // namespace gw
