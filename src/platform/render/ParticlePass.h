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

// Particles as soft round billboards, blended far to near over the scene without writing
// depth, so smoke and dust overlap smoothly.
class ParticlePass {
public:
    [[nodiscard]] static std::unique_ptr<ParticlePass> create(std::string& error);
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void draw(const std::vector<ParticleItem>& particles, const FrameUniforms& uniforms);

private:
    struct Instance {
        glm::vec3 position;
        float size;
        glm::vec4 color;  // linear
    };

    ParticlePass() = default;

    std::unique_ptr<GlProgram> program_;
    GlVertexArray vertexArray_;
    GlBuffer instanceBuffer_;
    std::vector<Instance> instances_;
    std::vector<std::pair<float, std::size_t>> order_;
};

}  // namespace gw
