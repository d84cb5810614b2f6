// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/MeshFilter.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/scene/SceneComponents.h"
#include "support/TestWorld.h"

namespace gw::test {
namespace {

// Checks where a mesh filter's shape can come from: primitive fields, mesh data inside the scene,
// a mesh file, or code. Most tests wrap a JSON object of fields in a scene with one object, load
// it into the test world and look at the mesh that results. Bad mesh data goes through a load that
// reports its error, so the text can be searched. Two tests also settle ownership: which filters
// share a mesh and which have their own.
class MeshFilterTest : public ::testing::Test {
protected:
    // The component types must be registered before a test loads a scene that names them.
    MeshFilterTest() { registerSceneComponents(); }

    // A scene of one object "Part" with a MeshFilter of these fields.
    static std::string scene(const std::string& fields) {
        // The fields are spliced in as they are, so they must be a whole JSON object with its own
        // braces.
        return R"({"objects": [{"name": "Part", "components": [{"type": "MeshFilter", "fields": )" +
               fields + "}]}]}";
    }
    // The reference is to the filter's own mesh, so each case is done with it before the next
    // scene is loaded.
    const Mesh& loaded(const std::string& fields) {
        w.load(scene(fields));
        const MeshFilter* filter = w->findFirst<MeshFilter>();
        EXPECT_NE(filter, nullptr);
        return *filter->mesh();
    }

    TestWorld w;
};

TEST_F(MeshFilterTest, PrimitivesTakeTheirSizesFromTheFields) {
    struct Case {
        const char* fields;
        glm::vec3 boundsMax;
        std::size_t vertices;
    };
    // The largest corner is half the full size: a box of 2 x 4 x 6 ends at (1, 2, 3). The
    // capsule's height includes its round ends, so 3 gives 1.5. Vertex counts include repeated
    // seams and edges: a box has 6 * 4 = 24, a sphere of 4 segments and 2 rings has 5 * 3 = 15,
    // and a plane of 5 x 2 cells has 6 * 3 = 18.
    const Case cases[] = {
        // fields, largest corner (m), vertex count
        {R"({"primitive": "Box", "size": [2, 4, 6]})", {1, 2, 3}, 24},
        {R"({"primitive": "Cylinder", "radius": 1, "height": 3, "segments": 8})",
         {1, 1.5f, 1},
         2 * 9 + 2 * 10},
        {R"({"primitive": "Sphere", "radius": 2, "segments": 4, "rings": 2})", {2, 2, 2}, 15},
        {R"({"primitive": "Capsule", "radius": 0.5, "height": 3, "segments": 4, "rings": 2})",
         {0.5f, 1.5f, 0.5f},
         20},
        {R"({"primitive": "Plane", "size": [10, 0, 4], "cellsX": 5, "cellsZ": 2})", {5, 0, 2}, 18},
    };
    for (const Case& c : cases) {
        const Mesh& mesh = loaded(c.fields);
        EXPECT_EQ(mesh.vertices.size(), c.vertices) << c.fields;
        const glm::vec3 max = mesh.boundsMax();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(max[i], c.boundsMax[i], 1e-5f) << c.fields;
    }
}

TEST_F(MeshFilterTest, MeshDataFromTheSceneFileGetsNormalsWhenItHasNone) {
    const Mesh& mesh = loaded(R"({"meshData": {
        "vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "uvs": [[0, 0], [0, 1], [1, 0]],
        "triangles": [0, 1, 2]}})");
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.triangles, (std::vector<std::uint32_t>{0, 1, 2}));
    ASSERT_EQ(mesh.normals.size(), 3u);
    // The edges from vertex 0 are +z and then +x, and their cross product is +y.
    EXPECT_EQ(mesh.normals[0], glm::vec3(0.0f, 1.0f, 0.0f)) << "clockwise from above faces up";
    EXPECT_EQ(mesh.uvs[1], glm::vec2(0.0f, 1.0f));
}

TEST_F(MeshFilterTest, AMeshFileGivesEveryUserItsOwnCopyOfTheShape) {
    const auto folder = std::filesystem::path(TestWorld::freshSettingsPath()).parent_path();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the scene reads it.
    std::ofstream(folder / "wedge.mesh.json")
        << R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "triangles": [0, 1, 2]})";
    // The scene gives only a bare file name, so the folder has to be set before loading.
    w->catalog().setAssetsDirectory(folder.string());
    w.load(R"({"objects": [
        {"name": "A", "components": [{"type": "MeshFilter", "fields": {"meshFile": "wedge.mesh.json"}}]},
        {"name": "B", "components": [{"type": "MeshFilter", "fields": {"meshFile": "wedge.mesh.json"}}]}]})");
    Mesh* a = w->findObject("A")->getComponent<MeshFilter>()->mesh();
    Mesh* b = w->findObject("B")->getComponent<MeshFilter>()->mesh();
    ASSERT_EQ(a->vertices.size(), 3u);
    EXPECT_EQ(a->vertices, b->vertices);
    a->vertices[1].y = -1.0f;  // ground deformation edits one mesh, not the other
    EXPECT_EQ(b->vertices[1].y, 1.0f);
}

TEST_F(MeshFilterTest, DamagedMeshDataFailsTheSceneSayingWhere) {
    struct Case {
        const char* meshData;
        const char* complaint;
    };
    // Each complaint carries the path to the bad entry, counted from zero: in [0, 0, 7] the 7 is
    // .triangles[2]. An index of -1 must be reported as -1, not as a huge unsigned number.
    const Case cases[] = {
        // meshData, what the error must say
        {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 7]})",
         ".triangles[2]: vertex 7 does not exist (the mesh has 1 vertices)"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [0, -1, 0]})", ".triangles[1]: vertex -1"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0]})", "do not make whole triangles"},
        {R"({"vertices": [[0, 0, 0], [1, 0, 0]], "normals": [[0, 1, 0]]})",
         ".normals: 1 entries for 2 vertices"},
        {R"({"vertices": [[0, 0, 0], [1, 0]]})", ".vertices[1]: expected a list of 3 numbers"},
        {R"({"vertices": "none"})", ".vertices: expected a list"},
        {R"({"vertexes": []})", "unknown field \"vertexes\""},
        {R"([1, 2, 3])", "expected a mesh object"},
    };
    for (const Case& c : cases) {
        const LoadResult result = w->loadSceneFromText(
            scene(std::string(R"({"meshData": )") + c.meshData + "}"), "yard.json");
        ASSERT_FALSE(result.ok) << c.meshData;
        // A complaint alone would not lead an author to the fault, so the file, object, component
        // and field must be named too.
        for (const char* part : {"yard.json", "Part", "MeshFilter", "meshData", c.complaint}) {
            EXPECT_NE(result.error.find(part), std::string::npos)
                << "missing \"" << part << "\" in: " << result.error;
        }
        EXPECT_EQ(w->findObject("Part"), nullptr) << "nothing of a failed scene is left";
    }
}

TEST_F(MeshFilterTest, CodeCanChangeTheShapeOrHandOverAMesh) {
    MeshFilter& filter = w.spawn("Made").addComponent<MeshFilter>();
    EXPECT_TRUE(filter.mesh()->vertices.empty()) << "no primitive, no data: an empty mesh";
    filter.primitive = MeshFilter::Primitive::Box;
    filter.size = {2.0f, 2.0f, 2.0f};
    // Setting the fields does not ask for a new shape by itself; this call builds the box from
    // them.
    filter.rebuildMesh();
    EXPECT_EQ(filter.mesh()->boundsMax(), glm::vec3(1.0f));

    MeshFilter& copy = w.spawn("Highlight").addComponent<MeshFilter>();
    copy.setSharedMesh(filter.sharedMesh());
    // This compares addresses: both filters must point at the very same mesh.
    EXPECT_EQ(copy.mesh(), filter.mesh()) << "a handed-over mesh is shared, not copied";

    const SceneObject& clone = w->instantiate(filter.object());
    const MeshFilter* cloned = clone.getComponent<MeshFilter>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned->mesh(), filter.mesh()) << "a copied object builds a mesh of its own";
    // The clone's mesh has another address but equal vertices.
    EXPECT_EQ(cloned->mesh()->vertices, filter.mesh()->vertices);
}

}  // namespace
}  // namespace gw::test
