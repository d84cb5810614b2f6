// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/SceneRenderer.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/scene/GroundDetail.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SceneComponents.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITestWorld.h"

namespace gw::test {
namespace {

// Turns loaded or hand-built worlds into render frames and checks the draws, lines, particles,
// camera, light and UI they hold. Each test sets up objects, calls `build`, and compares the
// returned frame with the scene data. `build` fills a new frame each time but goes through the
// same renderer, so a test that builds twice can see what the renderer keeps between frames.
// Textures are written to the same directory that the renderer is given for its assets.
class SceneRendererTest : public UITestWorld {
protected:
    // Runs before the test body, so registration is done by the time a test loads JSON that names
    // components by type.
    SceneRendererTest() { registerSceneComponents(); }

    RenderFrame build() {
        RenderFrame frame;
        renderer.build(w.world(), display->size(), frame);
        return frame;
    }

    // Must stay declared before `renderer`: members are initialised in declaration order, and the
    // renderer's initialiser reads this string. Tests save pictures here and name them in
    // materials by file name alone.
    std::string assets = std::filesystem::path(TestWorld::freshSettingsPath()).parent_path();
    SceneRenderer renderer{assets};
};

// Lorry is the one box that should draw. Hidden has its renderer disabled, Parked is an inactive
// object and NoShape has no mesh filter, so each is left out for a different reason. Rope gives
// its points in local space under a parent at height 10. Dust emits nothing beyond its burst,
// which fixes the particle count at 12.
constexpr const char* kYard = R"({"objects": [
    {"name": "Eye", "tag": "MainCamera", "position": [0, 3, -10],
     "components": [{"type": "Camera", "fields": {"fieldOfView": 50}}]},
    {"name": "Sun", "rotation": [50, 30, 0],
     "components": [{"type": "Light", "fields": {"intensity": 1.5, "ambientIntensity": 0.5}}]},
    {"name": "Lorry", "position": [4, 0, 2], "scale": [2, 2, 2], "components": [
        {"type": "MeshFilter", "fields": {"primitive": "Box"}},
        {"type": "MeshRenderer", "fields": {"material": {"color": "#ffcc00",
            "textureOffset": [0, 0.25]}, "castShadows": false}}]},
    {"name": "Hidden", "components": [
        {"type": "MeshFilter", "fields": {"primitive": "Box"}},
        {"type": "MeshRenderer", "enabled": false}]},
    {"name": "Parked", "active": false, "components": [
        {"type": "MeshFilter", "fields": {"primitive": "Box"}}, {"type": "MeshRenderer"}]},
    {"name": "NoShape", "components": [{"type": "MeshRenderer"}]},
    {"name": "Crane", "position": [0, 10, 0], "children": [
        {"name": "Rope", "components": [{"type": "LineRenderer", "fields": {
            "start": [0, 0, 0], "end": [0, -6, 0], "useWorldSpace": false, "width": 0.08}}]}]},
    {"name": "Dust", "components": [{"type": "ParticleEffect", "fields": {
        "burst": 12, "emissionRate": 0}}]}]})";

TEST_F(SceneRendererTest, TheFrameHoldsWhatTheActiveObjectsShow) {
    w.load(kYard);
    const RenderFrame frame = build();

    ASSERT_EQ(frame.draws.size(), 1u)
        << "disabled, switched-off and shapeless renderers draw nothing";
    // The fourth column of a world matrix is the translation. As the lorry isn't rotated, the
    // first diagonal element is its plain x scale of 2.
    const DrawItem& lorry = frame.draws[0];
    EXPECT_EQ(lorry.mesh, w->findObject("Lorry")->getComponent<MeshFilter>()->mesh());
    EXPECT_EQ(glm::vec3(lorry.world[3]), glm::vec3(4.0f, 0.0f, 2.0f));
    EXPECT_EQ(lorry.world[0][0], 2.0f);
    // Green is 0xcc, and 204 / 255 = 0.8.
    EXPECT_NEAR(lorry.material.color.g, 0.8f, 1e-6f);
    EXPECT_EQ(lorry.material.textureOffset, glm::vec2(0.0f, 0.25f));
    EXPECT_FALSE(lorry.castShadows);

    ASSERT_EQ(frame.lines.size(), 1u);
    EXPECT_EQ(frame.lines[0].start, glm::vec3(0.0f, 10.0f, 0.0f)) << "local points follow the node";
    // The crane stands at y = 10 and the rope's local end is at -6, so the world end is at 4.
    EXPECT_EQ(frame.lines[0].end, glm::vec3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(frame.lines[0].width, 0.08f);
    EXPECT_EQ(frame.particles.size(), 12u);

    EXPECT_EQ(frame.camera.position, glm::vec3(0.0f, 3.0f, -10.0f));
    EXPECT_EQ(frame.camera.verticalFov, 50.0f);
    // The light shines along its node's forward axis, so the expected direction is taken from the
    // node instead of being worked out from the Euler angles.
    const glm::vec3 sunForward = w->findObject("Sun")->node().forward();
    EXPECT_NEAR(glm::distance(frame.sun.direction, sunForward), 0.0f, 1e-6f);
    EXPECT_EQ(frame.sun.intensity, 1.5f);
    EXPECT_EQ(frame.ambient.intensity, 0.5f);
}

TEST_F(SceneRendererTest, GameCodeChangesShowInTheNextFrame) {
    w.load(kYard);
    MeshRenderer* lorry = w->findObject("Lorry")->getComponent<MeshRenderer>();
    // Written straight to the public field with no notification call; the next build has to pick
    // it up. 0.25 - 0.5 gives the -0.25 checked below.
    lorry->material.textureOffset.y -= 0.5f;  // tracks scroll
    w->findObject("Lorry")->node().setPosition({0.0f, 1.0f, 0.0f});
    // Index 1 is the line's end point. It is still local: -2 under the crane's 10 becomes 8 in the
    // world.
    w->findObject("Rope")->getComponent<LineRenderer>()->setPosition(1, {0.0f, -2.0f, 0.0f});
    RenderFrame frame = build();
    EXPECT_EQ(frame.draws[0].material.textureOffset.y, -0.25f);
    EXPECT_EQ(glm::vec3(frame.draws[0].world[3]), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(frame.lines[0].end, glm::vec3(0.0f, 8.0f, 0.0f));

    // `frame` above keeps its old contents; only a new build shows the renderer's changed state.
    lorry->setEnabled(false);
    EXPECT_TRUE(build().draws.empty()) << "a disabled renderer hides its mesh";
}

// With no camera the frame falls back to clearing to solid black, and with no light the sun's
// intensity is 0. The UI must come through regardless. At half the reference size every UI length
// is halved: the title at (100, 50) sized 400 x 80 lands at (50, 25) sized 200 x 40, and font size
// 30 becomes 15.
TEST_F(SceneRendererTest, WithoutCameraOrLightOnlyTheUiShowsOverBlack) {
    SceneObject& menu = canvas("Menu");
    SceneObject& title = box(menu, "Title", {100, 50}, {400, 80});
    Text& text = title.addComponent<Text>();
    text.text = "Выбор уровня";
    text.fontSize = 30.0f;
    text.bold = true;
    // A single alignment value in the component is split in the frame into a horizontal and a
    // vertical part, checked separately below.
    text.alignment = UIAlignment::TopRight;
    SceneObject& play = panel(menu, "Play", {100, 200}, {300, 90});
    play.getComponent<Image>()->color = {0.2f, 0.6f, 0.2f, 1.0f};
    setScreen({640.0f, 360.0f});  // half the canvas's reference size

    const RenderFrame frame = build();
    EXPECT_EQ(frame.camera.clear, ClearMode::SolidColor);
    EXPECT_EQ(frame.camera.backgroundColor, glm::vec3(0.0f));
    EXPECT_EQ(frame.sun.intensity, 0.0f);

    ASSERT_EQ(frame.ui.texts().size(), 1u);
    const UiText& label = frame.ui.texts()[0];
    EXPECT_EQ(label.text, "Выбор уровня");
    EXPECT_EQ(label.position, glm::vec2(50.0f, 25.0f));
    EXPECT_EQ(label.size, glm::vec2(200.0f, 40.0f));
    EXPECT_EQ(label.fontSize, 15.0f) << "font sizes scale with the canvas";
    EXPECT_EQ(label.style, FontStyle::Bold);
    EXPECT_EQ(label.horizontalAlign, HorizontalAlign::Right);
    EXPECT_EQ(label.verticalAlign, VerticalAlign::Top);
    // Only the panel's image yields a rectangle; the canvas and the text box add none.
    ASSERT_EQ(frame.ui.rects().size(), 1u);
    EXPECT_EQ(frame.ui.rects()[0].position, glm::vec2(50.0f, 100.0f));
    EXPECT_EQ(frame.ui.rects()[0].color, glm::vec4(0.2f, 0.6f, 0.2f, 1.0f));
}

// One texture exists and one doesn't. Two builds show that the loaded texture is shared between
// frames and that a failed lookup is remembered as well, or its error would be logged a second
// time.
TEST_F(SceneRendererTest, TexturesAreReadOnceAndMissingOnesLoggedOnce) {
    std::string error;
    ASSERT_TRUE(Texture(1, 1, {255, 0, 0, 255}).savePng(assets + "/track.png", error)) << error;
    w.load(R"({"objects": [
        {"name": "Track", "components": [{"type": "MeshFilter", "fields": {"primitive": "Box"}},
            {"type": "MeshRenderer", "fields": {"material": {"texture": "track.png"}}}]},
        {"name": "Lost", "components": [{"type": "MeshFilter", "fields": {"primitive": "Box"}},
            {"type": "MeshRenderer", "fields": {"material": {"texture": "nowhere.png"}}}]}]})");
    // Capturing starts after the load, so the count of one covers just the two builds.
    LogCapture log;
    const RenderFrame first = build();
    const RenderFrame second = build();
    ASSERT_EQ(first.draws.size(), 2u);
    ASSERT_NE(first.draws[0].material.texture, nullptr);
    EXPECT_EQ(first.draws[0].material.texture->pixel(0, 0), glm::u8vec4(255, 0, 0, 255));
    // Equal pointers, not equal pixels: the second frame uses the very same texture object.
    EXPECT_EQ(first.draws[0].material.texture, second.draws[0].material.texture);
    EXPECT_EQ(first.draws[1].material.texture, nullptr) << "drawn untextured";
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "nowhere.png"));
}

// The ground has four layer slots, and the empty names in slots 1 and 2 must keep their places so
// that the road stays in slot 3 and each tile size matches its layer. Pictures of a single pixel
// make the expected tints plain: pure green for slot 0 and pure blue for slot 3.
TEST_F(SceneRendererTest, APaintedTerrainHandsItsControlAndPackedLayersToTheFrame) {
    std::string error;
    ASSERT_TRUE(Texture(1, 1, {9, 9, 9, 255}).savePng(assets + "/control.png", error)) << error;
    ASSERT_TRUE(Texture(1, 1, {0, 255, 0, 255}).savePng(assets + "/grass.png", error)) << error;
    ASSERT_TRUE(Texture(1, 1, {0, 0, 255, 255}).savePng(assets + "/road.png", error)) << error;
    w.load(R"({"objects": [{"name": "Ground", "components": [{"type": "TerrainRenderer",
        "fields": {"samplesX": 2, "samplesZ": 2, "heights": [0, 0, 0, 0],
                   "ground": {"control": "control.png", "layers": ["grass.png", "", "", "road.png"],
                              "tileSizes": [6, 5, 3, 4]}}}]}]})");
    const RenderFrame frame = build();
    ASSERT_EQ(frame.draws.size(), 1u);
    // Refers into `frame`, so `frame` has to stay alive and unchanged until the last check.
    const GroundLayers& ground = frame.draws[0].ground;
    ASSERT_TRUE(ground.painted());
    EXPECT_NE(ground.controlTexture, nullptr);
    ASSERT_NE(ground.detail, nullptr);
    EXPECT_NEAR(ground.detail->tints[0].y, 1.0f, 0.01f) << "grass.png's green";
    EXPECT_EQ(ground.detail->tints[1], glm::vec3(1.0f)) << "a layer without a picture draws white";
    EXPECT_NEAR(ground.detail->tints[3].z, 1.0f, 0.01f) << "road.png's blue";
    EXPECT_EQ(ground.tileSizes, glm::vec4(6, 5, 3, 4));
    // Comparing addresses with a second build shows that the packed layers are kept, not packed
    // again.
    EXPECT_EQ(build().draws[0].ground.detail, ground.detail) << "packed once, not every frame";
}

}  // namespace
}  // namespace gw::test
