// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/CaptureWriter.h"

#include <stb_image_write.h>

#include <filesystem>

#include "platform/core/Log.h"

namespace gw {

namespace {
// Turns a pending screenshot request into an image file. The frame is rendered again at the
// requested multiple of the window size, encoded by file extension, and the result or the error
// text is logged. Without a request nothing is rendered.
constexpr int kJpegQuality = 90;  // 1-100

bool save(const gw::Texture& shot, const std::string& path, std::string& error) {
    // Keeps the dot and the case, so "a.PNG" or a name without an extension ends in the error
    // branch.
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension == ".png")
        return shot.savePng(path, error);
    int written = 0;
    if (extension == ".jpeg" || extension == ".jpg") {
        // Four bytes a pixel go in; stb returns 0 when it fails.
        written = stbi_write_jpg(path.c_str(), shot.width(), shot.height(), 4, shot.pixels().data(),
                                 kJpegQuality);
    } else if (extension == ".bmp") {
        written =
            stbi_write_bmp(path.c_str(), shot.width(), shot.height(), 4, shot.pixels().data());
    } else {
        error = "no image format for \"" + extension + "\"";
        return false;
    }
    if (written == 0)
        error = "cannot write " + path;
    return written != 0;
}
}  // namespace

void writeRequestedCapture(gw::ScreenCapture& capture, gw::Renderer& renderer,
                           const gw::RenderFrame& frame, glm::ivec2 windowSize) {
    const std::optional<gw::ScreenCapture::Request> request = capture.take();
    if (!request)
        return;
    // A 1280 x 720 window with superSize 2 gives a 2560 x 1440 image.
    const gw::Texture shot = renderer.capture(frame, windowSize * request->superSize);
    std::string error;
    if (save(shot, request->path, error))
        gw::logInfo("Screenshot written to ", request->path);
    else
        gw::logError("Screenshot not written: ", error);
}

}  // namespace gw
