// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/MeshPrimitives.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/CameraMath.h"

namespace gw {

// One hidden window and renderer for a whole suite, frames drawn off-screen at 320 x 240.
class RenderFixture : public ::testing::Test {
protected:
    // Both capture() and toScreen() use this size, so a projected point can be looked up directly
    // in a captured image. It does not fit images captured at another size.
    static constexpr glm::ivec2 kSize{320, 240};

    // Runs once per suite. A failure here is only recorded in setupError_; SetUp() then fails each
    // test with that text before its body runs.
    static void SetUpTestSuite() {
        WindowSettings settings;
        settings.width = kSize.x;
        settings.height = kSize.y;
        settings.hidden = true;
        settings.vsync = false;
        window_ = Window::open(settings, setupError_);
        if (!window_)
            return;
        RendererSettings rendererSettings;
        // Keeps the frame time figures, which differ from run to run, out of the pixels being
        // compared.
        rendererSettings.showFrameTime = false;
        renderer_ = Renderer::create(rendererSettings, setupError_);
    }
    static void TearDownTestSuite() {
        // The renderer goes first, while the window that holds its OpenGL context is still there.
        renderer_.reset();
        window_.reset();
    }
    void SetUp() override { ASSERT_NE(renderer_, nullptr) << setupError_; }

    Texture capture(const RenderFrame& frame) const { return renderer_->capture(frame, kSize); }

    // Kept for a look when a check fails: the test names the file.
    static std::string save(const Texture& image, const std::string& name) {
        const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
        std::string error;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return the path.
        EXPECT_TRUE(image.savePng(path, error)) << error;
        return path;
    }

    static glm::vec2 toScreen(const RenderFrame& frame, const glm::vec3& world) {
        const glm::mat4 view = CameraMath::view(frame.camera.position, frame.camera.rotation);
        const glm::mat4 projection =
            CameraMath::projection(frame.camera.verticalFov, float(kSize.x) / float(kSize.y),
                                   frame.camera.nearPlane, frame.camera.farPlane);
        return glm::vec2(CameraMath::worldToScreen(view, projection, glm::vec2(kSize), world));
    }

    // sRGB 0..1 at a pixel.
    static glm::vec3 colorAt(const Texture& image, const glm::vec2& pixel) {
        // The cast drops the fraction, so 12.9 reads pixel 12; alpha is left out.
        return glm::vec3(image.pixel(int(pixel.x), int(pixel.y))) / 255.0f;
    }
    // Off by at most one step, as a clear colour or a blend may round either way.
    static void expectPixel(const Texture& image, glm::ivec2 at, glm::u8vec4 expected,
                            const std::string& why = "") {
        // Widened to int before subtracting: in unsigned bytes 0 - 1 would wrap to 255 instead of
        // giving a difference of 1.
        const glm::ivec4 seen(image.pixel(at.x, at.y));
        const glm::ivec4 difference = glm::abs(seen - glm::ivec4(expected));
        EXPECT_LE(std::max({difference.x, difference.y, difference.z, difference.w}), 1)
            << "pixel " << at.x << "," << at.y << " is " << seen.x << " " << seen.y << " " << seen.z
            << " " << seen.w << ", not " << int(expected.x) << " " << int(expected.y) << " "
            << int(expected.z) << " " << int(expected.w) << " " << why;
    }
    // Rec. 709 weights, which add up to 1, so a grey keeps its own value. They are applied to the
    // colour as given, with no sRGB decoding.
    static float luminance(const glm::vec3& c) {
        return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z;
    }

    // Turns +Z towards the target. The two points must differ and must not lie straight above each
    // other, or the up vector gives no sideways axis.
    static glm::quat lookRotation(const glm::vec3& from, const glm::vec3& to) {
        return glm::quatLookAtLH(glm::normalize(to - from), glm::vec3(0.0f, 1.0f, 0.0f));
    }
    // Scales first and then moves, so the position itself is not scaled: with position x = 3 and
    // scale 2, a corner at 0.5 lands at 4, not 7.
    static glm::mat4 placed(const glm::vec3& position, const glm::vec3& scale = glm::vec3(1.0f)) {
        return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
    }

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<Renderer> renderer_;
    static inline std::string setupError_;
};

}  // namespace gw
