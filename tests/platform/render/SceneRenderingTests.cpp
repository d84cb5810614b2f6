// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// A scene file drawn end to end: components, the frame built from them, and its pixels.
#include "RenderFixture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneComponents.h"
#include "platform/scene/SceneRenderer.h"
#include "platform/ui/Display.h"
#include "support/TestWorld.h"

namespace gw::test {
namespace {

// Loads a scene written as JSON into a TestWorld, has SceneRenderer build a RenderFrame from it
// and checks pixels of the captured image. The constructor registers the component types before a
// test loads a scene that names them. draw() takes the world as it stands and advances nothing, so
// time has to pass and components have to change before it is called. screenOf() works through the
// world's main camera and so needs a loaded scene.
class SceneRenderingTest : public RenderFixture {
protected:
    SceneRenderingTest() {
        registerSceneComponents();
        w->setService(std::make_shared<Display>(glm::vec2(kSize)));
    }
    Texture draw() {
        scene.build(w.world(), glm::vec2(kSize), frame);
        return capture(frame);
    }
    glm::vec2 screenOf(const glm::vec3& world) {
        return glm::vec2(Camera::main(w.world())->worldToScreenPoint(world));
    }

    // Members are destroyed from last to first, so the frame and the scene renderer go before the
    // world they were fed from.
    TestWorld w;
    SceneRenderer scene{GW_ASSETS_DIR};
    RenderFrame frame;
};

// The sun comes down at 45 degrees from -X, so the box's shadow lies on its +X side.
constexpr const char* kSite = R"({"objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 5, -9], "rotation": [23.96, 0, 0],
     "components": [{"type": "Camera"}]},
    {"name": "Sun", "rotation": [45, 90, 0], "components": [{"type": "Light"}]},
    {"name": "Ground", "components": [
        {"type": "MeshFilter", "fields": {"primitive": "Plane", "size": [40, 0, 40]}},
        {"type": "MeshRenderer", "fields": {"material": {"color": [0.62, 0.56, 0.42]}}}]},
    {"name": "Body", "position": [0, 1, 0], "components": [
        {"type": "MeshFilter", "fields": {"primitive": "Box", "size": [2, 2, 2]}},
        {"type": "MeshRenderer", "fields": {"material": {"color": "#f5b814"}}}]},
    {"name": "Rope", "components": [{"type": "LineRenderer", "fields": {
        "start": [-3, 4, 1], "end": [-3, 0, 1], "color": [0.05, 0.05, 0.05, 1]}}]},
    {"name": "Exhaust", "position": [0.6, 2.2, 0.5], "rotation": [-90, 0, 0],
     "components": [{"type": "ParticleEffect", "fields": {"burst": 30, "emissionRate": 0,
        "lifetime": 30, "startSpeed": 0.6, "startSize": 0.4, "endSize": 0.8,
        "startColor": [0.3, 0.3, 0.3, 0.5], "endColor": [0.5, 0.5, 0.5, 0.2]}}]}]})";

TEST_F(SceneRenderingTest, ASceneFileShowsItsMachineLitAndShadowed) {
    w.load(kSite);
    w.frames(30);
    const Texture image = draw();
    const std::string path = save(image, "scene-file.png");

    // The front is in the shade of the side light, the top in full sun.
    const glm::vec3 front = colorAt(image, screenOf({0.0f, 0.7f, -1.0f}));
    const glm::vec3 top = colorAt(image, screenOf({0.0f, 2.0f, 0.0f}));
    EXPECT_GT(front.x, 0.3f) << "yellow front face, see " << path;
    // The body's #f5b814 is 245, 184, 20: green is 0.75 of red and blue 0.11 of green, so limits
    // of one half leave room for the tint of the light.
    EXPECT_GT(front.y, 0.5f * front.x) << path;
    EXPECT_LT(front.z, 0.5f * front.y) << path;
    EXPECT_GT(luminance(top), luminance(front) + 0.15f) << "sunlit top, see " << path;

    const float lit = luminance(colorAt(image, screenOf({-2.5f, 0.0f, -0.5f})));
    // At 45 degrees the 2 m high box shades the ground from its side at x = 1 out to x = 3, so x =
    // 2 is in the middle of the shadow.
    const float shadowed = luminance(colorAt(image, screenOf({2.0f, 0.0f, -0.5f})));
    EXPECT_LT(shadowed, 0.7f * lit) << "the box's shadow lies on the +X side, see " << path;

    const glm::vec3 sky = colorAt(image, {160.0f, 3.0f});
    EXPECT_GT(sky.z, sky.x) << "sky box, see " << path;

    const glm::vec3 rope = colorAt(image, screenOf({-3.0f, 2.5f, 1.0f}));
    EXPECT_LT(luminance(rope), 0.2f) << "dark rope, see " << path;
}

TEST_F(SceneRenderingTest, SwitchingTheSkyBoxOffShowsTheBackgroundColour) {
    w.load(kSite);
    Camera* camera = Camera::main(w.world());
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = {0.8f, 0.1f, 0.6f, 1.0f};
    // Without fog nothing can tint the colour, which is matched exactly: 0.8, 0.1 and 0.6 times
    // 255 give 204, 25.5 rounded to 26, and 153.
    camera->fogDensity = 0.0f;
    const Texture image = draw();
    expectPixel(image, {160, 3}, {204, 26, 153, 255}, save(image, "solid-clear.png"));
}

}  // namespace
}  // namespace gw::test
