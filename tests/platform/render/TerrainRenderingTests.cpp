// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "RenderFixture.h"

#include <algorithm>

#include "platform/scene/GroundDetail.h"
#include "platform/scene/SceneComponents.h"
#include "platform/scene/SceneRenderer.h"
#include "support/TestWorld.h"

namespace gw::test {
namespace {

// Renders frames offscreen and judges them by the colours at a few pixels. One test takes the full
// path: a scene in JSON is loaded into the world, the scene renderer builds a frame from it, and
// the captured image is sampled near its bottom and top. The other skips the scene and fills in a
// frame by hand, so that camera, light and ground layers are exactly known. Both save the picture
// and put its path in their failure messages.
class TerrainRenderingTest : public RenderFixture {
protected:
    TestWorld w;
    SceneRenderer scene{GW_ASSETS_DIR};
    RenderFrame frame;
};

TEST_F(TerrainRenderingTest, AGreenTerrainLiesUnderTheSky) {
    registerSceneComponents();
    w.load(R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "position": [0, 4, 0], "rotation": [10, 0, 0],
         "components": [{"type": "Camera"}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
        {"name": "Hill", "position": [-40, 0, 0], "components": [{"type": "TerrainRenderer",
         "fields": {"samplesX": 3, "samplesZ": 3, "spacing": [40, 40],
                    "heights": [0, 0, 0, 0, 1, 0, 2, 3, 2],
                    "material": {"color": "#3c9a32"}}}]}]})");
    // The frame is filled from the loaded world, so the load has to come before this and the
    // capture after it.
    scene.build(w.world(), glm::vec2(kSize), frame);
    const Texture image = capture(frame);
    const std::string path = save(image, "terrain.png");

    // Image y grows downwards, so ten pixels above the bottom edge is ground for a camera pitched
    // down. The 0.1 margin makes green lead clearly, where a grey pixel would not pass.
    const glm::vec3 ground = colorAt(image, {kSize.x / 2.0f, kSize.y - 10.0f});
    EXPECT_GT(ground.y, ground.x + 0.1f) << "green ground below, see " << path;
    EXPECT_GT(ground.y, ground.z + 0.1f) << path;
    const glm::vec3 sky = colorAt(image, {kSize.x / 2.0f, 5.0f});
    EXPECT_GT(sky.z, sky.y) << "blue sky above, see " << path;
}

// A 40 m square of painted ground seen from above, its control picture four texels across:
// road, grass, dirt and gravel, each layer a plain colour.
TEST_F(TerrainRenderingTest, PaintedGroundShowsEachLayerWhereItsControlPutsIt) {
    // The draw item below keeps a pointer to this mesh, so it must outlive the capture.
    const Mesh plane = MeshPrimitives::planeGrid({40.0f, 40.0f}, 1, 1);
    const auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Texture(1, 1, std::vector<std::uint8_t>{r, g, b, 255});
    };
    // Four texels over 40 m give strips 10 m wide. Red, green and blue weigh layers 1, 2 and 3,
    // and a texel with none of them leaves layer 0.
    auto control = std::make_shared<Texture>(4, 1,
                                             std::vector<std::uint8_t>{0, 0, 255, 255,    // road
                                                                       0, 0, 0, 255,      // grass
                                                                       255, 0, 0, 255,    // dirt
                                                                       0, 255, 0, 255});  // gravel
    // Without this, neighbouring strips would blend into each other at their borders.
    control->setFilter(TextureFilter::Nearest);
    DrawItem item{&plane, glm::mat4(1.0f), {}, false};
    item.ground.control = "control.png";
    item.ground.controlTexture = control;
    // In the order grass, dirt, gravel, road, which differs from the order of the strips on the
    // ground.
    const Texture layers[] = {solid(0, 255, 0), solid(255, 0, 0), solid(255, 255, 255),
                              solid(0, 0, 255)};
    item.ground.tileSizes = glm::vec4(5.0f);
    item.ground.detail = std::make_shared<const GroundDetail>(GroundDetail::pack(
        {&layers[0], &layers[1], &layers[2], &layers[3]}, item.ground.tileSizes));
    RenderFrame f;
    // One metre off the vertical, since a look rotation straight down has no clear heading.
    f.camera.position = {0.0f, 30.0f, -1.0f};
    f.camera.rotation = lookRotation(f.camera.position, glm::vec3(0.0f));
    // Fog would mix its own colour into the samples.
    f.camera.fogDensity = 0.0f;
    f.sun.direction = {0.0f, -1.0f, 0.0f};
    f.sun.castShadows = false;
    f.draws.push_back(item);
    const Texture image = capture(f);
    const std::string path = save(image, "painted-ground.png");

    // Compares channels by ratio, so lighting may dim a layer without changing its letter: (0.1,
    // 0.1, 0.5) is 'b' because 0.5 exceeds 0.2. A blend with no channel twice the others gives
    // '?'.
    const auto layerAt = [&](float x) {
        const glm::vec3 c = colorAt(image, toScreen(f, {x, 0.0f, 0.0f}));
        if (c.x > 0.5f && c.y > 0.5f && c.z > 0.5f)
            return 'w';
        if (c.z > 2.0f * std::max(c.x, c.y))
            return 'b';
        if (c.x > 2.0f * std::max(c.y, c.z))
            return 'r';
        if (c.y > 2.0f * std::max(c.x, c.z))
            return 'g';
        return '?';
    };
    // The centres of the four strips, 5 m from the nearest border.
    const std::string seen = {layerAt(-15.0f), layerAt(-5.0f), layerAt(5.0f), layerAt(15.0f)};
    EXPECT_EQ(seen, "bgrw") << "road, grass, dirt, gravel from west to east; see " << path;
}

}  // namespace
}  // namespace gw::test
