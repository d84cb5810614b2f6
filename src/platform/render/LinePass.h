// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/FrameUniforms.h"
#include "platform/render/GlObjects.h"
#include "platform/render/GlProgram.h"
#include "platform/scene/RenderFrame.h"

namespace gw {

// Line drawings as flat ribbons turned towards the camera: widths are in metres, which core
// OpenGL lines cannot do.
class LinePass {
public:
    [[nodiscard]] static std::unique_ptr<LinePass> create(std::string& error);
    LinePass(const LinePass&) = delete;
    LinePass& operator=(const LinePass&) = delete;

    void draw(const std::vector<LineItem>& lines, const FrameUniforms& uniforms);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 color;  // linear
    };

    LinePass() = default;

    std::unique_ptr<GlProgram> program_;
    GlVertexArray vertexArray_;
    GlBuffer vertexBuffer_;
    std::vector<Vertex> vertices_;
};

}  // namespace gw
