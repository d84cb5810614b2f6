// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "RenderFixture.h"
#include "platform/scene/SceneComponents.h"
#include "platform/scene/SceneRenderer.h"
#include "support/TestWorld.h"

namespace gw::test {
namespace {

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
    scene.build(w.world(), glm::vec2(kSize), frame);
    const Texture image = capture(frame);
    const std::string path = save(image, "terrain.png");

    const glm::vec3 ground = colorAt(image, {kSize.x / 2.0f, kSize.y - 10.0f});
    EXPECT_GT(ground.y, ground.x + 0.1f) << "green ground below, see " << path;
    EXPECT_GT(ground.y, ground.z + 0.1f) << path;
    const glm::vec3 sky = colorAt(image, {kSize.x / 2.0f, 5.0f});
    EXPECT_GT(sky.z, sky.y) << "blue sky above, see " << path;
}

}  // namespace
}  // namespace gw::test
