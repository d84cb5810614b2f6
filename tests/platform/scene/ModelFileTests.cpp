// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/ModelFile.h"

#include <functional>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "support/GlbFile.h"

namespace gw::test {
namespace {

using nlohmann::json;

// A body turned 90 degrees about Y with a wheel below it holding one coloured, half
// see-through triangle, as a modelling tool writes it (right-handed).
struct SampleModel {
    // Tests edit this JSON, or the bytes below, before asking for the file.
    json gltf;
    BinaryBlob blob;

    // The blob holds 36 bytes of positions, 48 of colours and 6 of indices, in that order. The
    // first index therefore starts at byte 36 + 48 = 84, and the first position at byte 0. Damage
    // cases further down write to those places directly, so a change of order or size here must be
    // carried over to them.
    SampleModel() {
        const std::size_t positions = blob.add(std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 1});
        const std::size_t colours =
            blob.add(std::vector<float>{1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1});
        const std::size_t indices = blob.add(std::vector<std::uint16_t>{0, 1, 2});
        // The rotation is a quaternion written x, y, z, w. Half of 90 degrees has sine and cosine
        // sqrt(0.5), which gives (0, s, 0, s) for a turn about Y.
        const float s = std::sqrt(0.5f);
        // The accessors, views and buffer describe the blob by hand: three positions of three
        // 4-byte floats are 36 bytes, three colours of four floats are 48, three 2-byte indices
        // are 6. The buffer length is taken once, here, so a test that alters blob bytes must keep
        // their number or update the JSON as well.
        gltf = {
            {"asset", {{"version", "2.0"}}},
            {"scene", 0},
            {"scenes", {{{"nodes", {0}}}}},
            {"nodes",
             {{{"name", "Body"},
               {"translation", {1, 2, 3}},
               {"rotation", {0, s, 0, s}},
               {"children", {1}}},
              {{"name", "Wheel"}, {"mesh", 0}, {"scale", {2, 2, 2}}}}},
            {"meshes",
             {{{"primitives",
                {{{"attributes", {{"POSITION", 0}, {"COLOR_0", 1}}},
                  {"indices", 2},
                  {"material", 0}}}}}}},
            {"materials",
             {{{"pbrMetallicRoughness", {{"baseColorFactor", {0.214041, 0.214041, 1.0, 0.5}}}},
               {"alphaMode", "BLEND"}}}},
            {"accessors",
             {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
              {{"bufferView", 1}, {"componentType", 5126}, {"count", 3}, {"type", "VEC4"}},
              {{"bufferView", 2}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
            {"bufferViews",
             {{{"buffer", 0}, {"byteOffset", positions}, {"byteLength", 36}},
              {{"buffer", 0}, {"byteOffset", colours}, {"byteLength", 48}},
              {{"buffer", 0}, {"byteOffset", indices}, {"byteLength", 6}}}},
            {"buffers", {{{"byteLength", blob.bytes.size()}}}},
        };
    }

    // Packs the JSON and blob as they stand at the call, so edits made earlier are included and
    // later ones are not.
    std::vector<std::uint8_t> file() const { return glbFile(gltf, blob.bytes); }
};

// Read from right to left, a point is scaled, then turned, then moved. Another order would give
// the wrong place for a node that has both a rotation and a translation.
glm::mat4 poseMatrix(const ModelNode& n) {
    return glm::translate(glm::mat4(1.0f), n.position) * glm::mat4_cast(n.rotation) *
           glm::scale(glm::mat4(1.0f), n.scale);
}

std::optional<ModelData> decoded(const std::vector<std::uint8_t>& bytes, std::string& error) {
    return ModelFile::decode(bytes, error);
}

TEST(ModelFileTest, ReadsTheNodeTreeMeshesAndMaterialsMirroredIntoEngineAxes) {
    std::string error;
    const std::optional<ModelData> model = decoded(SampleModel().file(), error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->roots.size(), 1u);
    // Roots, children and parts are indices into the model's flat lists, not nested objects, so
    // each step down the tree looks up the list again.
    const ModelNode& body = model->nodes[model->roots[0]];
    EXPECT_EQ(body.name, "Body");
    ASSERT_EQ(body.children.size(), 1u);
    const ModelNode& wheel = model->nodes[body.children[0]];
    EXPECT_EQ(wheel.name, "Wheel");
    // Body has no mesh in the file, so it is a pure pose for the wheel below it.
    EXPECT_TRUE(body.parts.empty());
    ASSERT_EQ(wheel.parts.size(), 1u);

    // The file's corner (1, 0, 0) of the wheel, scaled by 2, turned +90 degrees about Y
    // (right-handed) and moved, sits at (1, 2, 1) in the file's world: the engine sees it
    // mirrored, at (-1, 2, 1).
    const ModelPart& part = model->parts[wheel.parts[0]];
    ASSERT_EQ(part.mesh->vertices.size(), 3u);
    // The parent's matrix goes on the left. In engine axes the mirrored corner (-1, 0, 0) scales
    // to (-2, 0, 0), turns by -90 degrees to (0, 0, -2) and moves by (-1, 2, 3) to (-1, 2, 1).
    // This catches a reader that mirrors the vertices but forgets the translation or the rotation.
    const glm::vec4 corner =
        poseMatrix(body) * poseMatrix(wheel) * glm::vec4(part.mesh->vertices[0], 1.0f);
    EXPECT_NEAR(corner.x, -1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 2.0f, 1e-5f);
    EXPECT_NEAR(corner.z, 1.0f, 1e-5f);
    EXPECT_EQ(part.mesh->vertices[0], glm::vec3(-1, 0, 0));
    EXPECT_EQ(part.mesh->triangles, (std::vector<std::uint32_t>{0, 1, 2}))
        << "mirroring turns the file's counter-clockwise fronts into clockwise ones as they are";
    ASSERT_EQ(part.mesh->normals.size(), 3u) << "normals are made when the file has none";

    ASSERT_EQ(part.mesh->colors.size(), 3u);
    EXPECT_EQ(part.mesh->colors[1], glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(part.material.useVertexColors);
    EXPECT_NEAR(part.material.color.r, 0.5f, 1e-3f) << "linear 0.214 shows as 0.5";
    EXPECT_NEAR(part.material.color.b, 1.0f, 1e-5f);
    EXPECT_NEAR(part.material.color.a, 0.5f, 1e-5f) << "a blended material keeps its alpha";
}

TEST(ModelFileTest, AMatrixPoseAndAnOpaqueMaterialReadLikeTheirParts) {
    SampleModel sample;
    // A glTF node has either a matrix or separate pose fields, so the separate ones go before the
    // matrix is set.
    sample.gltf["nodes"][0].erase("translation");
    sample.gltf["nodes"][0].erase("rotation");
    // Column-major: moved by (4, 5, 6) and scaled by 3.
    sample.gltf["nodes"][0]["matrix"] = {3, 0, 0, 0, 0, 3, 0, 0, 0, 0, 3, 0, 4, 5, 6, 1};
    sample.gltf["materials"][0]["alphaMode"] = "OPAQUE";
    std::string error;
    const std::optional<ModelData> model = decoded(sample.file(), error);
    ASSERT_TRUE(model) << error;
    const ModelNode& body = model->nodes[model->roots[0]];
    // Only x changes sign in the mirroring: 4 becomes -4, while z stays 6 and the scale stays 3.
    EXPECT_NEAR(body.position.x, -4.0f, 1e-5f);
    EXPECT_NEAR(body.position.z, 6.0f, 1e-5f);
    EXPECT_NEAR(body.scale.y, 3.0f, 1e-5f);
    // The file's colour factor still has alpha 0.5; the alpha mode alone makes it 1 here.
    EXPECT_EQ(model->parts[0].material.color.a, 1.0f) << "an opaque material ignores its alpha";
}

TEST(ModelFileTest, DamagedOrUnsupportedFilesSayWhatAndWhere) {
    struct Case {
        const char* fault;
        std::function<void(SampleModel&)> damageJson;
        std::function<void(std::vector<std::uint8_t>&)> damageBytes;
        const char* complaint;
    };
    // A generic lambda, so it fits both the JSON slot and the bytes slot of a case.
    const auto none = [](auto&) {};
    // JSON damage leaves a well-formed container with wrong contents, while byte damage breaks the
    // container itself. The numbers are chosen to go just past a limit where possible: 4 positions
    // need 48 bytes, but their view has 36.
    const Case cases[] = {
        // fault, change to the JSON, change to the file's bytes, what the error must say
        {"not a glb", none, [](auto& b) { b[0] = 'x'; }, "does not start with \"glTF\""},
        {"version 1", none, [](auto& b) { b[4] = 1; }, "version 1"},
        {"cut short", none, [](auto& b) { b.resize(b.size() - 8); }, "cut short or padded"},
        {"binary chunk longer than the file", none,
         [](auto& b) {
             // The binary chunk's length sits just after the JSON chunk.
             const std::size_t jsonLength = b[12] | b[13] << 8;
             // The 12-byte header and the 8-byte chunk header put the JSON at byte 20, so the next
             // chunk's length is at 20 + jsonLength. Two length bytes are enough while the JSON
             // stays under 64 KiB, and the small blob lets 8 be added to the low byte without
             // wrapping.
             b[20 + jsonLength] += 8;
         },
         "only"},
        {"JSON that is not JSON", none, [](auto& b) { b[21] = '{'; }, ""},
        {"accessor past its view", [](SampleModel& m) { m.gltf["accessors"][0]["count"] = 4; },
         none, "accessors[0]: its 4 elements run past the end of bufferViews[0]"},
        {"view past its buffer",
         [](SampleModel& m) { m.gltf["bufferViews"][2]["byteOffset"] = 4000; }, none,
         "bufferViews[2] runs past the end of buffers[0]"},
        {"index of a vertex that is not there", [](SampleModel& m) { m.blob.bytes[84] = 9; }, none,
         "meshes[0].primitives[0].indices: index 0 names vertex 9 but there are 3"},
        {"child that is not there", [](SampleModel& m) { m.gltf["nodes"][1]["children"] = {7}; },
         none, "nodes[7] does not exist"},
        {"node with two parents", [](SampleModel& m) { m.gltf["nodes"][1]["children"] = {0}; },
         none, "nodes[0] appears twice in the node tree"},
        {"lines instead of triangles",
         [](SampleModel& m) { m.gltf["meshes"][0]["primitives"][0]["mode"] = 1; }, none,
         "meshes[0].primitives[0]: mode 1 is not drawn"},
        {"no positions",
         [](SampleModel& m) {
             m.gltf["meshes"][0]["primitives"][0]["attributes"].erase("POSITION");
         },
         none, "meshes[0].primitives[0]: no POSITION attribute"},
        {"positions that are not numbers",
         [](SampleModel& m) {
             const float nan = std::numeric_limits<float>::quiet_NaN();
             // Positions start the blob, so these four bytes are the x of the first vertex.
             std::memcpy(m.blob.bytes.data(), &nan, 4);
         },
         none, "POSITION: accessors[0] holds a value that is not a number"},
        {"integer positions",
         [](SampleModel& m) { m.gltf["accessors"][0]["componentType"] = 5121; }, none,
         "POSITION: accessors[0] has a type this attribute cannot take"},
        {"a buffer in another file",
         [](SampleModel& m) { m.gltf["buffers"][0]["uri"] = "../../etc/passwd"; }, none,
         "a model must hold its buffers and pictures itself"},
        {"a missing material",
         [](SampleModel& m) { m.gltf["meshes"][0]["primitives"][0]["material"] = 3; }, none,
         "materials[3] does not exist"},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh sample, so one fault can't hide or cause another.
        SampleModel sample;
        c.damageJson(sample);
        // The order matters: JSON edits must come before packing, byte edits after it.
        std::vector<std::uint8_t> bytes = sample.file();
        c.damageBytes(bytes);
        std::string error;
        EXPECT_FALSE(decoded(bytes, error)) << c.fault;
        EXPECT_NE(error.find(c.complaint), std::string::npos) << c.fault << ": " << error;
        EXPECT_FALSE(error.empty()) << c.fault;
    }
}

TEST(ModelFileTest, TooManyNodesOrTooDeepANestingIsRefused) {
    struct Case {
        std::size_t nodes;
        bool chained;  // each node the child of the one before
        const char* complaint;
    };
    // Each case is one over its limit. The 4097 nodes are not chained, so only their number can be
    // at fault; the 101 chained ones are far below the node limit, so only their depth can be.
    const Case cases[] = {
        // nodes, chained, what the error must say
        {ModelFile::kMaxNodes + 1, false, "models may have at most 4096"},
        {ModelFile::kMaxNodeDepth + 1, true, "nested more than 100 levels deep"},
    };
    for (const Case& c : cases) {
        json nodes = json::array();
        for (std::size_t i = 0; i < c.nodes; ++i) {
            json node = {{"name", "N"}};
            // The last node gets no child, or the chain would end in a node that does not exist
            // and fail for that reason instead.
            if (c.chained && i + 1 < c.nodes)
                node["children"] = {i + 1};
            nodes.push_back(node);
        }
        // The scene lists only node 0. In the unchained case the others are in no tree, yet they
        // count towards the limit.
        const json gltf = {
            {"asset", {{"version", "2.0"}}}, {"scenes", {{{"nodes", {0}}}}}, {"nodes", nodes}};
        std::string error;
        EXPECT_FALSE(decoded(glbFile(gltf), error)) << c.complaint;
        EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
    }
}

TEST(ModelFileTest, EveryFlippedByteOrCutOfAGoodFileIsReadOrRefusedNeverACrash) {
    const std::vector<std::uint8_t> good = SampleModel().file();
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::vector<std::uint8_t> bytes = good;
        // Flipping a fixed set of bits changes every byte value, so no round tests an undamaged
        // file.
        bytes[i] ^= 0xA5;
        std::string error;
        // A changed byte may still leave a readable model, for example with another colour, so
        // success is allowed. A refusal must say why.
        if (!decoded(bytes, error)) {
            EXPECT_FALSE(error.empty()) << "byte " << i;
        }
        // Start from the good bytes again, so the cut is the only damage.
        bytes = good;
        // The length i is always below the full size and starts at 0, so this covers the empty
        // file too, and each cut must be refused.
        bytes.resize(i);
        EXPECT_FALSE(decoded(bytes, error)) << "cut to " << i << " bytes";
    }
}

}  // namespace
}  // namespace gw::test
