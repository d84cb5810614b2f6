// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "platform/render/FrameUniforms.h"
#include "platform/render/GlObjects.h"
#include "platform/render/GlProgram.h"
#include "platform/scene/RenderFrame.h"

namespace gw {

// The sky gradient and the sun's glow, drawn after the opaque meshes on the far plane so only
// the pixels nothing covers pay for it.
class SkyPass {
public:
    [[nodiscard]] static std::unique_ptr<SkyPass> create(std::string& error);
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void draw(const SkyGradient& sky, const FrameUniforms& uniforms) const;

private:
    SkyPass() = default;

    std::unique_ptr<GlProgram> program_;
    GlVertexArray vertexArray_;
};

}  // namespace gw
