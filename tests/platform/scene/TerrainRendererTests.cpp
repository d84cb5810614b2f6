// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/TerrainRenderer.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/SceneRenderer.h"
#include "support/TestWorld.h"

namespace gw::test {
namespace {

// A 4 x 10 x 4 m terrain (a ramp rising 1 m per metre along +x), a pine template kept out of
// sight far away, and painted trees: two shown, one pointing at a template that does not exist,
// two hidden and one tinted.
constexpr const char* kForest = R"({"objects": [
    {"id": "pine", "name": "Pine", "active": false, "position": [100, 7, 100],
     "rotation": [0, 45, 0], "children": [
        {"name": "Trunk", "position": [0, 1, 0], "components": [
            {"type": "MeshFilter", "fields": {"primitive": "Cylinder"}},
            {"type": "MeshRenderer", "fields": {"material": {"color": "#6b4a2b"}}}]},
        {"name": "Crown", "position": [1, 3, 0], "components": [
            {"type": "MeshFilter", "fields": {"primitive": "Sphere"}},
            {"type": "MeshRenderer", "fields": {"castShadows": false}}]},
        {"name": "Snow", "active": false, "components": [
            {"type": "MeshFilter", "fields": {"primitive": "Sphere"}}, {"type": "MeshRenderer"}]}]},
    {"name": "Hill", "position": [10, 0, 5], "components": [{"type": "TerrainRenderer", "fields": {
        "samplesX": 3, "samplesZ": 2, "spacing": [2, 4], "heights": [0, 2, 4, 0, 2, 4],
        "material": {"color": "#33aa33"}, "treePrototypes": ["pine"], "verticalSize": 10,
        "trees": [{"prototype": 0, "position": [0.25, 0.1, 0.5]},
                  {"prototype": 0, "position": [0.75, 0.35, 0.25], "widthScale": 2,
                   "heightScale": 3, "rotation": 90},
                  {"prototype": 1, "position": [0.5, 0, 0.5]},
                  {"prototype": 0, "position": [0.5, 0, 0.5], "widthScale": 0},
                  {"prototype": 0, "position": [0.5, 0, 0.5], "heightScale": 0},
                  {"prototype": 0, "position": [1, 0.4, 1], "color": [0.5, 1, 1, 1]}]}}]}]})";

// Keeps one scene renderer for a whole test, so repeated builds go through the same caches. The
// world is a member of its own, which lets tests edit the scene between builds.
class TerrainRendererTest : public ::testing::Test {
protected:
    RenderFrame build() {
        RenderFrame frame;
        scene.build(w.world(), {320.0f, 240.0f}, frame);
        return frame;
    }
    // Looks the terrain up anew on each call and dereferences the results unchecked, so a scene
    // with an object called Hill that carries a terrain renderer must be loaded first.
    TerrainRenderer& hill() { return *w->findObject("Hill")->getComponent<TerrainRenderer>(); }

    TestWorld w;
    SceneRenderer scene{GW_ASSETS_DIR};
};

// Where a template point lands for a tree, worked out without matrices.
glm::vec3 expectedPoint(const glm::vec3& terrainOrigin, const glm::vec3& standsAt,
                        const glm::vec3& scale, float yawDegrees,
                        const glm::vec3& pointInTemplate) {
    const float yaw = glm::radians(yawDegrees);
    const glm::vec3 p = pointInTemplate * scale;
    // A yaw of 90 degrees sends (x, z) to (z, -x). For the crown of the second tree, (1, 3, 0)
    // scaled by (2, 3, 2) is (2, 9, 0), turned it is (0, 9, -2), and from the hill at (10, 0, 5)
    // with the tree at (3, 3.5, 1) it lands at (13, 12.5, 4).
    const glm::vec3 turned{p.x * std::cos(yaw) + p.z * std::sin(yaw), p.y,
                           -p.x * std::sin(yaw) + p.z * std::cos(yaw)};
    return terrainOrigin + standsAt + turned;
}

// Trees go to the instanced list, so the plain list holds the terrain alone. Its mesh has one
// vertex per sample, 3 x 2 = 6, and red is 0x33 / 255 = 0.2.
TEST_F(TerrainRendererTest, TheTerrainDrawsAsOneMeshWithItsMaterial) {
    w.load(kForest);
    const RenderFrame frame = build();
    ASSERT_EQ(frame.draws.size(), 1u) << "the template is not drawn where it is kept";
    EXPECT_EQ(frame.draws[0].mesh, &hill().mesh());
    EXPECT_EQ(frame.draws[0].mesh->vertices.size(), 6u);
    EXPECT_EQ(glm::vec3(frame.draws[0].world[3]), glm::vec3(10.0f, 0.0f, 5.0f));
    EXPECT_NEAR(frame.draws[0].material.color.r, 0.2f, 1e-6f);
    EXPECT_FALSE(frame.draws[0].material.useVertexColors);
}

TEST_F(TerrainRendererTest, TreesStandAtTheirShareOfTheTerrainsSizeTurnedAndScaled) {
    w.load(kForest);
    // The extent comes from the gaps between samples, not their number: (3 - 1) x 2 = 4 along x
    // and (2 - 1) x 4 = 4 along z. The height of 10 is the given vertical size, although the
    // samples reach only 4.
    EXPECT_EQ(hill().size(), glm::vec3(4.0f, 10.0f, 4.0f));
    RenderFrame frame = build();
    ASSERT_EQ(frame.instancedDraws.size(), 4u)
        << "trunk and crown, each for the plain and the tinted trees; the switched-off snow is out";
    // The list is ordered by part, and within a part by tint: trunk, tinted trunk, crown, tinted
    // crown. These references point into `frame` and must not be used once it is assigned again
    // further down.
    const InstancedDrawItem& trunk = frame.instancedDraws[0];
    const InstancedDrawItem& tintedTrunk = frame.instancedDraws[1];
    const InstancedDrawItem& crown = frame.instancedDraws[2];
    EXPECT_EQ(trunk.mesh, hill()
                              .treePrototypes[0]
                              ->node()
                              .find("Trunk")
                              ->object()
                              .getComponent<MeshFilter>()
                              ->mesh());
    EXPECT_NEAR(trunk.material.color.r, 0x6b / 255.0f, 1e-6f);
    // The tree's colour multiplies the part's material colour: red is halved while green,
    // multiplied by 1, stays as it was.
    EXPECT_NEAR(tintedTrunk.material.color.r, 0.5f * 0x6b / 255.0f, 1e-6f);
    EXPECT_NEAR(tintedTrunk.material.color.g, 0x4a / 255.0f, 1e-6f);
    EXPECT_FALSE(crown.castShadows);
    // Six trees are painted. One names no existing template, one has no width, one has no height
    // and one is tinted, which leaves two for the plain draw.
    ASSERT_EQ(trunk.worlds.size(), 2u)
        << "the tree of a missing template and the two hidden trees are left out";
    ASSERT_EQ(crown.worlds.size(), 2u);
    ASSERT_EQ(tintedTrunk.worlds.size(), 1u);

    struct Case {
        const InstancedDrawItem& part;
        std::size_t tree;
        glm::vec3 standsAt;  // m in the terrain: the tree's position times (4, 10, 4)
        glm::vec3 scale;     // width, height, width
        float yaw;
        glm::vec3 partOrigin;
    };
    // Tree indices count the entries of that draw, not of the painted list. The template's own
    // placement, at (100, 7, 100) turned by 45 degrees, appears nowhere in the expected values: a
    // tree takes just the parts' layout below the template's root, and an unrotated tree has a yaw
    // of 0.
    const Case cases[] = {
        {trunk, 0, {1.0f, 1.0f, 2.0f}, glm::vec3(1.0f), 0.0f, {0.0f, 1.0f, 0.0f}},
        {crown, 0, {1.0f, 1.0f, 2.0f}, glm::vec3(1.0f), 0.0f, {1.0f, 3.0f, 0.0f}},
        {crown, 1, {3.0f, 3.5f, 1.0f}, {2.0f, 3.0f, 2.0f}, 90.0f, {1.0f, 3.0f, 0.0f}},
        {tintedTrunk, 0, {4.0f, 4.0f, 4.0f}, glm::vec3(1.0f), 0.0f, {0.0f, 1.0f, 0.0f}},
    };
    const glm::vec3 hillAt{10.0f, 0.0f, 5.0f};
    for (const Case& c : cases) {
        const glm::mat4& m = c.part.worlds[c.tree];
        const glm::vec3 expected = expectedPoint(hillAt, c.standsAt, c.scale, c.yaw, c.partOrigin);
        EXPECT_NEAR(glm::distance(glm::vec3(m[3]), expected), 0.0f, 1e-4f) << "tree " << c.tree;
        // Column lengths are the scale along each axis: width for the first column, height for the
        // second.
        EXPECT_NEAR(glm::length(glm::vec3(m[0])), c.scale.x, 1e-5f);
        EXPECT_NEAR(glm::length(glm::vec3(m[1])), c.scale.y, 1e-5f);
        // The part's own +x turns with the yaw.
        const glm::vec3 side = expectedPoint({}, {}, glm::vec3(1.0f), c.yaw, {1.0f, 0.0f, 0.0f});
        EXPECT_NEAR(glm::distance(glm::normalize(glm::vec3(m[0])), side), 0.0f, 1e-5f);
    }

    w->findObject("Hill")->node().setPosition({0.0f, -2.0f, 0.0f});
    w->findObject("Hill")->node().setEulerAngles({0.0f, 180.0f, 0.0f});
    frame = build();
    const glm::vec3 moved = glm::vec3(frame.instancedDraws[0].worlds[0][3]);
    // The first tree's trunk is at (1, 1 + 1, 2) within the terrain. A half turn negates x and z,
    // and the hill's new height of -2 brings y to 0, giving (-1, 0, -2).
    EXPECT_NEAR(glm::distance(moved, glm::vec3(-1.0f, -2.0f + 1.0f + 1.0f, -2.0f)), 0.0f, 1e-4f)
        << "trees move and turn with the terrain";
}

TEST_F(TerrainRendererTest, AHiddenTreeShowsAgainWhenItsScalesComeBack) {
    w.load(kForest);
    // A copy of the whole list, so that assigning it back restores both scales exactly.
    const std::vector<TerrainTree> painted = hill().trees;
    hill().trees[0].widthScale = 0.0f;
    hill().trees[0].heightScale = 0.0f;
    // Entry 0 is the plain trunk draw. Edits to the tree list show in the next build without any
    // call to announce them.
    EXPECT_EQ(build().instancedDraws[0].worlds.size(), 1u) << "the hidden tree is not drawn";
    hill().trees = painted;
    EXPECT_EQ(build().instancedDraws[0].worlds.size(), 2u) << "the painted trees as they were";
}

std::pair<glm::vec3, glm::vec3> bounds(const Mesh& mesh) {
    // Starts inside out, so the first vertex sets both corners. A mesh without vertices would
    // return these extremes, low above high.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& v : mesh.vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    return {low, high};
}

TEST_F(TerrainRendererTest, FarTreesAreAFewTrianglesInTheSameBoundsAndHiddenTreesAreLeftOut) {
    w.load(kForest);
    // Of the five that remain, two are shown and three are left out, as before.
    hill().trees.resize(5);  // without the tinted tree, which would draw apart
    // Seen from the world's origin (there is no camera) the first tree stands 13.1 m away,
    // the second 14.7 m.
    hill().treeDetailDistance = 14.0f;
    RenderFrame frame = build();
    ASSERT_EQ(frame.instancedDraws.size(), 4u) << "trunk and crown, near and far";
    // Kept only to compare addresses after later builds: it tells whether a draw uses the
    // template's own mesh.
    const Mesh* detailedTrunk = frame.instancedDraws[0].mesh;
    for (std::size_t part = 0; part < 2; ++part) {
        // Draws come in pairs by part, near before far: 0 and 1 are the trunk, 2 and 3 the crown.
        const InstancedDrawItem& near = frame.instancedDraws[2 * part];
        const InstancedDrawItem& far = frame.instancedDraws[2 * part + 1];
        ASSERT_EQ(near.worlds.size(), 1u) << "part " << part;
        ASSERT_EQ(far.worlds.size(), 1u) << "part " << part;
        // Both parts of the second tree have x = 13. The trunk sits on the tree's axis at 10 + 3,
        // and the crown's sideways offset is turned fully into z by the 90 degree yaw.
        EXPECT_NEAR(far.worlds[0][3].x, 13.0f, 1e-4f) << "part " << part << ": the second tree";
        // The triangle list holds three vertex indices per triangle, hence the division.
        EXPECT_GT(near.mesh->triangles.size() / 3, 50u) << "part " << part;
        EXPECT_LE(far.mesh->triangles.size() / 3, 16u) << "part " << part;
        const auto [nearLow, nearHigh] = bounds(*near.mesh);
        const auto [farLow, farHigh] = bounds(*far.mesh);
        // Adds the gaps at both corners, so one limit covers the whole box and the outline doesn't
        // jump when a tree changes detail.
        EXPECT_LT(glm::distance(nearLow, farLow) + glm::distance(nearHigh, farHigh), 1e-4f)
            << "part " << part << ": the stand-in fills the part's bounds";
        EXPECT_EQ(far.material.color, near.material.color) << "part " << part;
    }
    // The same address in the next frame shows that the simple mesh is reused between builds.
    const Mesh* standIn = frame.instancedDraws[1].mesh;
    frame = build();
    EXPECT_EQ(frame.instancedDraws[1].mesh, standIn) << "the stand-in is made once";

    hill().trees[0].widthScale = 0.0f;
    frame = build();
    ASSERT_EQ(frame.instancedDraws.size(), 2u) << "the hidden near tree is not drawn at all";
    EXPECT_NE(frame.instancedDraws[0].mesh, detailedTrunk);
    EXPECT_EQ(frame.instancedDraws[0].worlds.size(), 1u);

    // 100 m covers the second tree too, so both parts go back to the detailed mesh.
    hill().treeDetailDistance = 100.0f;
    frame = build();
    ASSERT_EQ(frame.instancedDraws.size(), 2u);
    EXPECT_EQ(frame.instancedDraws[0].mesh, detailedTrunk) << "within reach it is detailed";
    EXPECT_EQ(frame.instancedDraws[0].worlds.size(), 1u) << "and stays hidden";
}

TEST_F(TerrainRendererTest, BadTreeDataIsReportedByObjectAndField) {
    // Must exist before the load, since the bad index is reported while the scene loads.
    LogCapture log;
    w.load(kForest);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "TerrainRenderer on \"Hill\": trees[2].prototype is 1 but "
                             "treePrototypes has 1 entries"))
        << ::testing::PrintToString(log.texts());

    // The test steps a frame before building, so what it checks is the state once the destroy has
    // been followed by a full frame, not a build straight after the call.
    w->destroy(*hill().treePrototypes[0]);
    w.frame();
    EXPECT_TRUE(build().instancedDraws.empty()) << "a destroyed template draws no trees";
}

// 3 x 3 samples need 9 heights and only 4 are given. The terrain is skipped in each build, but the
// message appears once.
TEST_F(TerrainRendererTest, AHeightsCountThatDoesNotMatchIsAnErrorAndDrawsNothing) {
    LogCapture log;
    w.load(R"({"objects": [{"name": "Hill", "components": [{"type": "TerrainRenderer",
        "fields": {"samplesX": 3, "samplesZ": 3, "heights": [0, 1, 2, 3]}}]}]})");
    EXPECT_TRUE(build().draws.empty());
    build();
    EXPECT_EQ(log.lines().size(), 1u) << "reported once, not every frame";
    EXPECT_TRUE(log.contains(LogLevel::Error, "TerrainRenderer on \"Hill\": heights has 4 values"))
        << ::testing::PrintToString(log.texts());

    hill().samplesX = 2;
    hill().samplesZ = 2;
    // The sample counts are plain fields, so the terrain is told here to look at its data again. 2
    // x 2 now fits the 4 heights.
    hill().heightsChanged();
    EXPECT_EQ(build().draws.size(), 1u) << "mended data draws again";
}

// Draws refer to the mesh by address, so new heights are written into the same object and the
// raised version is what shows the change. Level heights must also give normals straight up, which
// shows that normals are rebuilt along with positions.
TEST_F(TerrainRendererTest, NewHeightsRebuildTheSameMeshUnderANewVersion) {
    w.load(kForest);
    const Mesh& mesh = hill().mesh();
    const std::uint64_t before = mesh.version();
    hill().setHeights({5, 5, 5, 5, 5, 5});
    EXPECT_EQ(&hill().mesh(), &mesh);
    EXPECT_GT(mesh.version(), before);
    EXPECT_EQ(mesh.vertices[4].y, 5.0f);
    EXPECT_EQ(mesh.normals[4], glm::vec3(0.0f, 1.0f, 0.0f));
    // 0.1 of the height of 10 puts the tree at 1, and the trunk's own offset adds 1. The surface
    // at 5 plays no part.
    EXPECT_EQ(build().instancedDraws[0].worlds[0][3].y, 2.0f)
        << "a tree stands at its painted height, whatever the surface does";
}

TEST_F(TerrainRendererTest, WithoutHeightsItDrawsTheCollidersField) {
    SceneObject& ground = w.spawn("Ground");
    auto& collider = ground.addComponent<TerrainCollider>();
    // 2 samples along x and 3 along z, 3 m and 1 m apart, with x running fastest. Vertex 5 is
    // therefore the last of the third row: x = 3, z = 2, height 2.
    collider.setHeightfield({2, 3, {3.0f, 1.0f}, {0, 0, 1, 1, 2, 2}});
    auto& terrain = ground.addComponent<TerrainRenderer>();
    ASSERT_EQ(terrain.mesh().vertices.size(), 6u);
    EXPECT_EQ(terrain.mesh().vertices[5], glm::vec3(3.0f, 2.0f, 2.0f));
    // Takes x and z. z = 1.5 is midway between the rows of height 1 and 2, and as each row is
    // level, x makes no difference.
    EXPECT_NEAR(terrain.heightAt({1.5f, 1.5f}), 1.5f, 1e-5f);

    collider.setHeightfield({2, 2, {1.0f, 1.0f}, {7, 7, 7, 7}});
    // Called after the collider's field is replaced, so that the terrain takes over the new sample
    // count and heights.
    terrain.heightsChanged();
    EXPECT_EQ(terrain.mesh().vertices.size(), 4u);
    EXPECT_EQ(terrain.mesh().vertices[0].y, 7.0f);
}

// Colours are spread over the range actually present, here 1 to 3. The lowest sample gets the low
// colour, the highest the high one, and height 2 is (2 - 1) / (3 - 1) = 0.5 of the way.
TEST_F(TerrainRendererTest, ColourByHeightRunsFromLowToHighInLinearColour) {
    w.load(R"({"objects": [{"name": "Hill", "components": [{"type": "TerrainRenderer",
        "fields": {"heights": [1, 3, 2, 1], "colorByHeight": true,
                   "lowColor": [0, 0, 0, 1], "highColor": [1, 1, 1, 1]}}]}]})");
    const Mesh& mesh = hill().mesh();
    ASSERT_EQ(mesh.colors.size(), 4u);
    EXPECT_EQ(mesh.colors[0], glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(mesh.colors[1], glm::vec4(1.0f));
    EXPECT_NEAR(mesh.colors[2].x, 0.5f, 1e-6f) << "midway in linear light";
    // The colours sit in the mesh, so the material of the draw must ask for them; without
    // colouring by height this flag is off.
    EXPECT_TRUE(build().draws[0].material.useVertexColors);
}

}  // namespace
}  // namespace gw::test
