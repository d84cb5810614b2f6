// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cmath>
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

// A slab floating 4 m up, seen from above, turned at angles to the shadow map's rows (a lorry's
// bed wall lies at any of them): along its shadow's edge on the ground the shade must stay
// even, not step texel by texel.
TEST_F(ShadowQualityTest, AShadowEdgeAtAnAngleIsEvenAlongItsLength) {
    // degrees the slab turns about the vertical
    for (const float yaw :
         {27.0f, 3.0f, 8.0f, 14.0f, 45.0f, 62.0f, 84.0f, -8.0f, -30.0f, -45.0f, -62.0f, -84.0f}) {
        RenderFrame frame;
        frame.camera.position = {3.0f, 14.0f, -1.0f};
        frame.camera.rotation = lookRotation(frame.camera.position, {3.0f, 0.0f, 0.0f});
        frame.camera.fogDensity = 0.0f;
        // Coarse shadow texels, so that steps would be several pixels long.
        frame.sun.shadowDistance = 200.0f;
        frame.sun.direction = glm::normalize(glm::vec3(0.5f, -1.0f, 0.0f));
        frame.draws.push_back({&ground, glm::mat4(1.0f), {{0.8f, 0.8f, 0.8f, 1.0f}}, true});
        frame.draws.push_back({&box,
                               boxAt({0.0f, 4.0f, 0.0f}, {4.0f, 0.1f, 12.0f}, yaw),
                               {{0.3f, 0.3f, 0.3f, 1.0f}},
                               true});
        const Texture image = capture(frame);
        const std::string path = save(image, "shadow-edge.png");

        // The slab's +X edge, moved 2 m along +X by the sun: the shadow's edge.
        const glm::vec3 along(std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw)));
        const glm::vec3 across(along.z, 0.0f, -along.x);
        const glm::vec3 edgeCentre = across * 2.0f + glm::vec3(2.0f, 0.0f, 0.0f);
        std::vector<float> edge;
        for (float t = -3.0f; t <= 3.0f; t += 0.1f)
            edge.push_back(luminance(colorAt(image, toScreen(frame, edgeCentre + along * t))));
        const float lit = luminance(colorAt(image, toScreen(frame, edgeCentre + across * 1.5f)));
        const float shade = luminance(colorAt(image, toScreen(frame, edgeCentre - across * 1.5f)));
        ASSERT_GT(lit, shade + 0.1f) << "a shadow at all, slab at " << yaw << ", see " << path;
        const auto [darkest, brightest] = range(edge);
        EXPECT_LT(brightest - darkest, 0.24f * (lit - shade))
            << "stepped shadow edge, slab at " << yaw << " degrees, see " << path;
    }
}

// A site hut's long wall in open sun, turned from facing the sun to nearly edge-on to it: the
// wall shadows nothing of itself, so its shade must be even all over, with no bands or specks of
// the wall's own depth in the shadow map.
TEST_F(ShadowQualityTest, ALitWallShowsNoBandsAtAnyAngleToTheSun) {
    // The level's sun: pitched 50 degrees down, turned -35 degrees.
    const glm::vec3 sun = glm::normalize(glm::vec3(-0.369f, -0.766f, 0.527f));
    const float towardSun = std::atan2(-sun.x, -sun.z);
    // degrees the wall's normal turns away from the sun's bearing
    for (const float away : {0.0f, 40.0f, 60.0f, 75.0f, 85.0f, -60.0f, -80.0f}) {
        const float yaw = towardSun + glm::radians(away);
        const glm::vec3 normal(std::sin(yaw), 0.0f, std::cos(yaw));
        const glm::vec3 along(normal.z, 0.0f, -normal.x);
        const glm::vec3 face = normal * 1.25f + glm::vec3(0.0f, 1.25f, 0.0f);
        RenderFrame frame;
        frame.camera.position = face + normal * 9.0f + glm::vec3(0.0f, 0.5f, 0.0f);
        frame.camera.rotation = lookRotation(frame.camera.position, face);
        frame.camera.fogDensity = 0.0f;
        frame.sun.shadowDistance = 70.0f;
        frame.sun.direction = sun;
        frame.draws.push_back({&ground, glm::mat4(1.0f), {{0.8f, 0.8f, 0.8f, 1.0f}}, true});
        frame.draws.push_back({&box,
                               boxAt({0.0f, 1.25f, 0.0f}, {6.0f, 2.5f, 2.5f}, glm::degrees(yaw)),
                               {{0.22f, 0.4f, 0.62f, 1.0f}},
                               true});
        const Texture image = capture(frame);
        const std::string path = save(image, "lit-wall.png");
        std::vector<float> wall;
        for (float u = -2.6f; u <= 2.6f; u += 0.2f) {
            for (float v = -1.0f; v <= 1.0f; v += 0.2f)
                wall.push_back(luminance(
                    colorAt(image, toScreen(frame, face + along * u + glm::vec3(0, v, 0)))));
        }
        const auto [darkest, brightest] = range(wall);
        EXPECT_LT(brightest - darkest, 0.02f)
            << "bands on a wall turned " << away << " degrees from the sun, see " << path;
    }
}

}  // namespace
}  // namespace gw
