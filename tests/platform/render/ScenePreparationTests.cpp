// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// A scene prepared when it loads: its frames read no file, copy nothing to the GPU and build no
// shader program, even when what was switched off shows up later.
#include "RenderFixture.h"
#include "platform/render/GlProgram.h"
#include "platform/scene/SceneComponents.h"
#include "platform/scene/SceneRenderer.h"
#include "platform/ui/Display.h"
#include "support/TestWorld.h"

namespace gw::test {
namespace {

// A textured crate in view; a cone model and a padlock picture switched off until later; painted
// ground with one tree near the camera and one far off (its stand-in), their template hidden.
constexpr const char* kYard = R"({"objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 6, -12], "rotation": [20, 0, 0],
     "components": [{"type": "Camera"}]},
    {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
    {"id": "pine", "name": "Pine", "active": false, "position": [500, 0, 500], "children": [
        {"name": "Crown", "components": [
            {"type": "MeshFilter", "fields": {"primitive": "Sphere"}}, {"type": "MeshRenderer"}]}]},
    {"name": "Field", "position": [-50, 0, -10], "components": [{"type": "TerrainRenderer",
     "fields": {"samplesX": 3, "samplesZ": 3, "spacing": [50, 50],
                "heights": [0, 0, 0, 0, 0, 0, 0, 0, 0], "verticalSize": 10,
                "ground": {"control": "pictures/ground/control.png",
                           "layers": ["pictures/ground/grass.png", "pictures/ground/dirt.png",
                                      "pictures/ground/gravel.png", "pictures/ground/asphalt.png"],
                           "tileSizes": [7, 5, 3, 4]},
                "treePrototypes": ["pine"],
                "trees": [{"prototype": 0, "position": [0.5, 0, 0.2]},
                          {"prototype": 0, "position": [0.9, 0, 0.9]}]}}]},
    {"name": "Crate", "position": [0, 1, 0], "components": [
        {"type": "MeshFilter", "fields": {"primitive": "Box"}},
        {"type": "MeshRenderer", "fields": {"material": {"texture": "pictures/track.png"}}}]},
    {"name": "Cone", "active": false, "position": [3, 0, 0], "components": [
        {"type": "ModelRenderer", "fields": {"model": "models/cone.glb"}}]},
    {"name": "HUD", "components": [{"type": "Canvas",
                                    "fields": {"referenceResolution": [320, 240]}}],
     "children": [
        {"name": "Padlock", "active": false, "components": [
            {"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                                          "pivot": [0, 0], "position": [10, 10],
                                          "size": [40, 40]}},
            {"type": "Image", "fields": {"picture": "pictures/padlock.png"}}]}]}]})";

class ScenePreparationTest : public RenderFixture {
protected:
    ScenePreparationTest() {
        registerSceneComponents();
        w->setService(std::make_shared<Display>(glm::vec2(kSize)));
        w.load(kYard);
    }
    // Draws a frame and returns what it copied to the GPU.
    int uploadsOfAFrame() {
        w.frame();
        scene.build(w.world(), glm::vec2(kSize), frame);
        renderer_->render(frame, kSize);
        return renderer_->stats().meshUploads + renderer_->stats().textureUploads;
    }
    void showTheHiddenThings() {
        for (SceneObject* root : w->activeScene().roots()) {
            if (root->name() == "Cone")
                root->setActive(true);
        }
        w->findObject("HUD")->node().find("Padlock")->object().setActive(true);
    }

    TestWorld w;
    SceneRenderer scene{GW_ASSETS_DIR};
    RenderFrame frame;
};

TEST_F(ScenePreparationTest, WithoutPreparingTheFirstFrameCopiesWhatItShows) {
    // The yard is worth the test: the fault it guards shows without the preparation.
    EXPECT_GT(uploadsOfAFrame(), 0);
}

TEST_F(ScenePreparationTest, APreparedSceneCopiesNothingInItsFrames) {
    renderer_->prepare(scene.prepare(w.world()), kSize);
    EXPECT_EQ(uploadsOfAFrame(), 0) << "the first frame";
    EXPECT_GT(renderer_->stats().drawCalls, 2) << "ground, crate and trees are drawn";

    // Longer than the renderer keeps copies that no frame uses.
    for (int i = 0; i < 150; ++i)
        ASSERT_EQ(uploadsOfAFrame(), 0) << "frame " << i;
    showTheHiddenThings();
    EXPECT_EQ(uploadsOfAFrame(), 0) << "the cone and the padlock were copied when the yard loaded";

    // From afar the near tree turns into its stand-in, made when the yard loaded too.
    w->findObject("Camera")->node().setPosition({0.0f, 6.0f, -300.0f});
    EXPECT_EQ(uploadsOfAFrame(), 0) << "trees seen from afar";
}

TEST_F(ScenePreparationTest, ShaderProgramsAreBuiltWithTheRendererAndNeverInAFrame) {
    const int built = GlProgram::builtCount();
    renderer_->prepare(scene.prepare(w.world()), kSize);
    showTheHiddenThings();
    for (int i = 0; i < 3; ++i)
        uploadsOfAFrame();
    w.load(kYard);
    renderer_->prepare(scene.prepare(w.world()), kSize);
    uploadsOfAFrame();
    EXPECT_EQ(GlProgram::builtCount(), built) << "a second scene reuses the programs";
}

}  // namespace
}  // namespace gw::test
