// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <vector>

#include "RenderFixture.h"

namespace gw {
namespace {

class ShadowQualityTest : public RenderFixture {
protected:
    Mesh ground = MeshPrimitives::planeGrid({60.0f, 60.0f}, 6, 6);
    Mesh box = MeshPrimitives::box({1.0f, 1.0f, 1.0f});

    static glm::mat4 boxAt(glm::vec3 centre, glm::vec3 size, float yawDegrees) {
        return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), centre),
                                      glm::radians(yawDegrees), glm::vec3(0, 1, 0)),
                          size);
    }
    static std::pair<float, float> range(const std::vector<float>& values) {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        return {*low, *high};
    }
};

// A slab floating 4 m up at an angle to the shadow map's rows, seen from above: along its
// shadow's edge on the ground the shade must stay even, not step texel by texel.
TEST_F(ShadowQualityTest, AShadowEdgeAtAnAngleIsEvenAlongItsLength) {
    constexpr float kYaw = 27.0f;
    RenderFrame frame;
    frame.camera.position = {3.0f, 14.0f, -1.0f};
    frame.camera.rotation = lookRotation(frame.camera.position, {3.0f, 0.0f, 0.0f});
    frame.camera.fogDensity = 0.0f;
    // Coarse shadow texels, so that steps would be several pixels long.
    frame.sun.shadowDistance = 200.0f;
    frame.sun.direction = glm::normalize(glm::vec3(0.5f, -1.0f, 0.0f));
    frame.draws.push_back({&ground, glm::mat4(1.0f), {{0.8f, 0.8f, 0.8f, 1.0f}}, true});
    frame.draws.push_back({&box,
                           boxAt({0.0f, 4.0f, 0.0f}, {4.0f, 0.1f, 12.0f}, kYaw),
                           {{0.3f, 0.3f, 0.3f, 1.0f}},
                           true});
    const Texture image = capture(frame);
    const std::string path = save(image, "shadow-edge.png");

    // The slab's +X edge, moved 2 m along +X by the sun: the shadow's edge.
    const glm::vec3 along(std::sin(glm::radians(kYaw)), 0.0f, std::cos(glm::radians(kYaw)));
    const glm::vec3 across(along.z, 0.0f, -along.x);
    const glm::vec3 edgeCentre = across * 2.0f + glm::vec3(2.0f, 0.0f, 0.0f);
    std::vector<float> edge;
    for (float t = -3.0f; t <= 3.0f; t += 0.1f)
        edge.push_back(luminance(colorAt(image, toScreen(frame, edgeCentre + along * t))));
    const float lit = luminance(colorAt(image, toScreen(frame, edgeCentre + across * 1.5f)));
    const float shade = luminance(colorAt(image, toScreen(frame, edgeCentre - across * 1.5f)));
    ASSERT_GT(lit, shade + 0.1f) << "a shadow at all, see " << path;
    const auto [darkest, brightest] = range(edge);
    EXPECT_LT(brightest - darkest, 0.24f * (lit - shade)) << "stepped shadow edge, see " << path;
}

}  // namespace
}  // namespace gw
