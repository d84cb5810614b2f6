// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "RenderFixture.h"
#include "platform/core/Log.h"
#include "platform/render/CaptureWriter.h"
#include "platform/services/ScreenCapture.h"

namespace gw {
namespace {

using OutputTest = RenderFixture;

// A frame whose pixels are known without any mesh or light: a blue 10 x 10 mark in the top left
// corner and plain background elsewhere. The background comes to 229.5, 153 and 25.5 in bytes, so
// the tests expect 230, 153, 26 and rely on expectPixel() to accept 229 or 25 too. With the mark
// in one corner only, an image stored upside down is noticed.
RenderFrame colouredFrame() {
    RenderFrame frame;
    frame.camera.clear = ClearMode::SolidColor;
    frame.camera.backgroundColor = {0.9f, 0.6f, 0.1f};
    UiRect mark;
    mark.position = {0, 0};
    mark.size = {10, 10};
    mark.color = {0.0f, 0.0f, 1.0f, 1.0f};
    frame.ui.add(mark);
    return frame;
}

TEST_F(OutputTest, AScreenshotHoldsTheFrameShownTopRowFirst) {
    // The screenshot is taken of the last frame rendered, so this has to come first.
    renderer_->render(colouredFrame(), kSize);
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "shot.png").string();
    std::string error;
    ASSERT_TRUE(renderer_->saveScreenshot(path, error)) << error;
    const std::optional<Texture> shot = Texture::load(path, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width(), kSize.x);
    EXPECT_EQ(shot->height(), kSize.y);
    expectPixel(*shot, {2, 2}, {0, 0, 255, 255}, "UI mark at the top left");
    expectPixel(*shot, {300, 200}, {230, 153, 26, 255});
    // PNG is lossless, so the file must match the read-back exactly, without the one-step
    // tolerance.
    EXPECT_EQ(shot->pixels(), renderer_->readPixels().pixels());
}

TEST_F(OutputTest, AScreenshotToAnUnwritablePlaceFailsWithTheReason) {
    renderer_->render(colouredFrame(), kSize);
    std::string error;
    EXPECT_FALSE(renderer_->saveScreenshot("/nonexistent/dir/shot.png", error));
    EXPECT_NE(error.find("/nonexistent/dir/shot.png"), std::string::npos) << error;
}

TEST_F(OutputTest, CapturesComeAtTheSizeAsked) {
    // Larger than the fixture's window and of another shape, 16:9 instead of 4:3. Checking the
    // last pixel, 639,359, shows that the picture reaches the far corner.
    const Texture large = renderer_->capture(colouredFrame(), {640, 360});
    EXPECT_EQ(large.width(), 640);
    EXPECT_EQ(large.height(), 360);
    expectPixel(large, {639, 359}, {230, 153, 26, 255});
    // Going back down shows that the larger size does not stick to the renderer.
    const Texture small = renderer_->capture(colouredFrame(), kSize);
    EXPECT_EQ(small.width(), kSize.x);
}

TEST_F(OutputTest, ARequestedCaptureIsWrittenInTheFormatAndSizeItAsksFor) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "captures";
    std::filesystem::create_directories(dir);
    ScreenCapture capture(dir.string());
    struct Case {
        const char* file;
        int superSize;
    };
    for (const Case& c : {Case{"a.png", 1}, Case{"b.jpeg", 2}, Case{"c.bmp", 1}}) {
        const std::string path = (dir / c.file).string();
        // A file left by an earlier run would otherwise load and hide a capture that was never
        // written.
        std::filesystem::remove(path);
        capture.request({path, c.superSize});
        writeRequestedCapture(capture, *renderer_, colouredFrame(), kSize);
        std::string error;
        const std::optional<Texture> written = Texture::load(path, error);
        ASSERT_TRUE(written) << c.file << ": " << error;
        // Only sizes are compared, since JPEG does not keep exact colours. With a superSize of 2
        // the image is 640 x 480.
        EXPECT_EQ(written->width(), kSize.x * c.superSize) << c.file;
        EXPECT_EQ(written->height(), kSize.y * c.superSize) << c.file;
    }
    LogCapture log;
    capture.request({(dir / "d.gif").string(), 1});
    writeRequestedCapture(capture, *renderer_, colouredFrame(), kSize);
    EXPECT_TRUE(log.contains(LogLevel::Error, "no image format for \".gif\""));
    // The failed write has used up the request as well, so the same error does not come back with
    // the next frame.
    EXPECT_FALSE(capture.take()) << "a request is written once";
}

TEST(RendererDefaults, SoftwareRasterisersDrawWithoutMultisampling) {
    struct Case {
        const char* glRenderer;
        int samples;
    };
    // The Radeon entry mentions LLVM and the Intel one Mesa, as the software rasterisers do, so
    // neither word alone may decide the choice.
    const Case cases[] = {
        // GL_RENDERER, samples chosen
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 1},
        {"softpipe", 1},
        {"Mesa X11 swrast", 1},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", 4},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4},
        {"", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Renderer::defaultMsaaSamples(c.glRenderer), c.samples) << c.glRenderer;
}

TEST_F(OutputTest, MultisampledOrNotTheFrameComesOut) {
    for (const int samples : {1, 4}) {
        std::string error;
        RendererSettings settings;
        settings.showFrameTime = false;
        settings.msaaSamples = samples;
        // The sample count is given at creation, so each case needs a renderer of its own beside
        // the shared one.
        const std::unique_ptr<Renderer> renderer = Renderer::create(settings, error);
        ASSERT_NE(renderer, nullptr) << error;
        EXPECT_EQ(renderer->msaaSamples(), samples);
        const Texture shot = renderer->capture(colouredFrame(), kSize);
        expectPixel(shot, {kSize.x - 1, kSize.y - 1}, {230, 153, 26, 255});
        expectPixel(shot, {2, 2}, {0, 0, 255, 255});
    }
}

TEST_F(OutputTest, DescribesTheOpenGlItRunsOn) {
    // Checks the form only, as the driver's own strings differ between machines.
    EXPECT_NE(renderer_->glDescription().find(" | "), std::string::npos);
    EXPECT_EQ(renderer_->glDescription().find('?'), std::string::npos);
}

}  // namespace
}  // namespace gw
