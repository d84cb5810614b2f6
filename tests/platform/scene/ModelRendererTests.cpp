// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/ModelRenderer.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SceneComponents.h"
#include "support/GlbFile.h"
#include "support/TestWorld.h"

namespace gw::test {
namespace {

using nlohmann::json;

// A machine model as a tool exports it: "Tower" (a joint the scene also names) holding a
// "Cab", and "Lamp" with two parts of different colours. Each node shows the same triangle.
json machineModel(std::size_t bufferBytes) {
    // With no indices given, the three positions are the triangle's corners in order.
    const json triangle = {{"attributes", {{"POSITION", 0}}}, {"material", 0}};
    json second = triangle;
    second["material"] = 1;
    // Nodes 0 and 2 are the roots, with Cab under Tower. Tower and Cab name the same mesh 0, which
    // lets a test check that it is shared; Lamp's mesh 1 draws the triangle once in red and once
    // in blue. The single view starts at the buffer's beginning and spans three positions of 12
    // bytes, 36 in all.
    return {
        {"asset", {{"version", "2.0"}}},
        {"scenes", {{{"nodes", {0, 2}}}}},
        {"nodes",
         {{{"name", "Tower"}, {"translation", {0, 9, 0}}, {"mesh", 0}, {"children", {1}}},
          {{"name", "Cab"}, {"translation", {-1, 2, 0}}, {"mesh", 0}},
          {{"name", "Lamp"}, {"mesh", 1}}}},
        {"meshes", {{{"primitives", {triangle}}}, {{"primitives", {triangle, second}}}}},
        {"materials",
         {{{"pbrMetallicRoughness", {{"baseColorFactor", {1, 0, 0, 1}}}}},
          {{"pbrMetallicRoughness", {{"baseColorFactor", {0, 0, 1, 1}}}}}}},
        {"accessors",
         {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}}}},
        {"bufferViews", {{{"buffer", 0}, {"byteLength", 36}}}},
        {"buffers", {{{"byteLength", bufferBytes}}}},
    };
}

class ModelRendererTest : public ::testing::Test {
protected:
    // Model names in the scenes are bare file names, so the catalog must point at the folder the
    // tests write to before anything is loaded.
    ModelRendererTest() {
        registerSceneComponents();
        folder_ = std::filesystem::path(TestWorld::freshSettingsPath()).parent_path();
        w->catalog().setAssetsDirectory(folder_.string());
    }

    void writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // Binary mode keeps bytes that look like line ends unchanged. The stream closes when the
        // method returns, so a scene loaded afterwards finds the whole file.
        std::ofstream out(folder_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    void writeMachine(const std::string& name) {
        BinaryBlob blob;
        blob.add(std::vector<float>{0, 0, 0, 0, 1, 0, 1, 0, 0});
        // The JSON states the buffer's length, so the blob has to be filled before the model is
        // described.
        writeFile(name, glbFile(machineModel(blob.bytes.size()), blob.bytes));
    }

    // "Machine" with the model, over the scene's own children given as JSON.
    void loadMachine(const std::string& file, const std::string& children) {
        // Shadows are switched off here so that a test can tell whether the setting reaches the
        // renderers made for the nodes. The children must be a whole JSON array, as they are
        // spliced in unchanged.
        w.load(R"({"objects": [{"name": "Machine", "components": [
            {"type": "ModelRenderer", "fields": {"model": ")" +
               file + R"(", "castShadows": false}}], "children": )" + children + "}]}");
    }

    // Walks down from Machine one name at a time, looking only at direct children. For "Tower/Cab"
    // the first round takes "Tower" and leaves "Cab", the second takes "Cab" and leaves nothing,
    // which ends the loop. Among siblings of the same name the first one wins. Searching by path
    // also proves that the node hangs in the right place, which a search by name would not.
    SceneObject& at(const std::string& path) {
        SceneObject* o = w->findObject("Machine");
        EXPECT_NE(o, nullptr);
        std::string rest = path;
        while (o && !rest.empty()) {
            const std::string name = rest.substr(0, rest.find('/'));
            rest = rest.find('/') == std::string::npos ? "" : rest.substr(rest.find('/') + 1);
            SceneObject* next = nullptr;
            for (Node* child : o->node().children())
                if (child->object().name() == name)
                    next = next ? next : &child->object();
            o = next;
        }
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    std::filesystem::path folder_;
    TestWorld w;
};

TEST_F(ModelRendererTest, NodesTheSceneNamesKeepTheirPoseAndTheRestArePosedFromTheFile) {
    writeMachine("machine.glb");
    loadMachine("machine.glb",
                R"([{"name": "Tower", "position": [0, 1, 0], "rotation": [0, 90, 0]}])");
    SceneObject& tower = at("Tower");
    // The two children are the scene's Tower and the Lamp made from the file. A third would mean
    // that Tower was made again beside the authored one.
    EXPECT_EQ(w->findObject("Machine")->node().children().size(), 2u) << "Tower is not doubled";
    // The file puts Tower at height 9, so a 1 here can only come from the scene.
    EXPECT_EQ(tower.node().localPosition(), glm::vec3(0, 1, 0)) << "the joint's scene pose holds";
    SceneObject& cab = at("Tower/Cab");
    // The file has x at -1; mirroring into engine axes makes it 1.
    EXPECT_NEAR(cab.node().localPosition().x, 1.0f, 1e-6f) << "the file's pose, mirrored";
    EXPECT_NEAR(cab.node().localPosition().y, 2.0f, 1e-6f);
    for (SceneObject* shown : {&tower, &cab}) {
        const MeshFilter* filter = shown->getComponent<MeshFilter>();
        ASSERT_NE(filter, nullptr) << shown->name();
        EXPECT_EQ(filter->mesh()->vertices.size(), 3u) << shown->name();
        const MeshRenderer* renderer = shown->getComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << shown->name();
        EXPECT_FALSE(renderer->castShadows) << shown->name();
        EXPECT_EQ(renderer->material.color.g, 0.0f) << shown->name() << " is red";
    }
    // Comparing the pointers, not the vertices, shows that there is one mesh and not two equal
    // ones.
    EXPECT_EQ(tower.getComponent<MeshFilter>()->sharedMesh(),
              cab.getComponent<MeshFilter>()->sharedMesh())
        << "nodes showing the same mesh share it";
    // Two parts of different colours hang on children of their own.
    EXPECT_EQ(at("Lamp").getComponent<MeshRenderer>(), nullptr);
    // Parts are named after their node with a number from 0, in the file's order: red first, then
    // blue.
    EXPECT_NEAR(at("Lamp/Lamp.0").getComponent<MeshRenderer>()->material.color.r, 1.0f, 1e-5f);
    EXPECT_NEAR(at("Lamp/Lamp.1").getComponent<MeshRenderer>()->material.color.b, 1.0f, 1e-5f);
}

TEST_F(ModelRendererTest, TheScenesOwnMeshesAndMaterialsStay) {
    writeMachine("machine.glb");
    loadMachine("machine.glb", R"([{"name": "Tower", "components": [
        {"type": "MeshFilter", "fields": {"primitive": "Box"}}]},
        {"name": "Lamp", "children": [{"name": "Lamp.0", "components": [
            {"type": "MeshFilter"},
            {"type": "MeshRenderer", "fields": {"material": {"texture": "track.png"}}}]}]}])");
    // The box has 24 vertices and the model's triangle 3, so the count tells which mesh is in
    // place.
    EXPECT_EQ(at("Tower").getComponent<MeshFilter>()->mesh()->vertices.size(), 24u)
        << "an authored box is not replaced";
    const MeshRenderer* lamp = at("Lamp/Lamp.0").getComponent<MeshRenderer>();
    EXPECT_EQ(at("Lamp/Lamp.0").getComponent<MeshFilter>()->mesh()->vertices.size(), 3u)
        << "an empty authored filter takes the model's mesh";
    EXPECT_EQ(lamp->material.textureFile, "track.png") << "the authored material stays";
    // The authored renderer is used as it is, with no second one added beside it.
    EXPECT_EQ(at("Lamp/Lamp.0").getComponents<MeshRenderer>().size(), 1u);
}

TEST_F(ModelRendererTest, ANodeSwitchedOffShowsItsMeshOnceSwitchedOn) {
    writeMachine("machine.glb");
    loadMachine("machine.glb", R"([{"name": "Tower", "active": false}])");
    // Cab is found while its parent is still off: the node tree is built whether or not it is
    // active.
    SceneObject& cab = at("Tower/Cab");
    at("Tower").setActive(true);
    // Some time has to pass after the switch, so that components which waited for their object to
    // become active get their turn before the checks.
    w.run(0.1f);
    ASSERT_NE(cab.getComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(cab.getComponent<MeshFilter>()->mesh()->vertices.size(), 3u)
        << "creating the filter late must not empty the mesh it was handed";
}

TEST_F(ModelRendererTest, ADamagedModelFailsTheSceneNamingTheFileAndTheField) {
    // The right magic and version 2, but a GLB header is 12 bytes and these are 8, so reading
    // stops before the length field.
    writeFile("broken.glb", {'g', 'l', 'T', 'F', 2, 0, 0, 0});
    const LoadResult r = w->loadSceneFromText(
        R"({"objects": [{"name": "Machine", "components": [
            {"type": "ModelRenderer", "fields": {"model": "broken.glb"}}]}]})",
        "test.json");
    ASSERT_FALSE(r.ok);
    // The reason from the model reader must arrive in the scene's error together with the file and
    // the field, since a scene may use many models.
    EXPECT_NE(r.error.find("broken.glb"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("model"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("shorter than the header"), std::string::npos) << r.error;
}

}  // namespace
}  // namespace gw::test
