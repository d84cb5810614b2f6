// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/ParticlePass.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "platform/render/ShaderSource.h"
#include "platform/scene/ColorSpace.h"

namespace gw {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec4 aPositionSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorldPosition;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1) * 2.0 - 1.0;
    vec3 world = aPositionSize.xyz +
                 (uCameraRight * corner.x + uCameraUp * corner.y) * (0.5 * aPositionSize.w);
    vCorner = corner;
    vColor = aColor;
    vWorldPosition = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorldPosition;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float alpha = vColor.a * (1.0 - smoothstep(0.35, 1.0, r));
    if (alpha <= 0.002) discard;
    float fog = 1.0 - exp(-uFogDensity * distance(uCameraPosition, vWorldPosition));
    fragColor = vec4(toSrgb(mix(vColor.rgb, uFogColor, fog)), alpha);
}
)";

}  // namespace

std::unique_ptr<ParticlePass> ParticlePass::create(std::string& error) {
    std::unique_ptr<ParticlePass> pass(new ParticlePass());
    const std::string fragment = shaderSource(kFragment);
    pass->program_ = GlProgram::build("particle", kVertex, fragment.c_str(), error);
    if (!pass->program_)
        return nullptr;
    pass->vertexArray_.create();
    pass->instanceBuffer_.create();
    glBindVertexArray(pass->vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, pass->instanceBuffer_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(offsetof(Instance, position)));
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
    return pass;
}

void ParticlePass::draw(const std::vector<ParticleItem>& particles, const FrameUniforms& uniforms) {
    order_.clear();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const ParticleItem& p = particles[i];
        if (p.size > 0.0f && p.color.w > 0.0f) {
            order_.emplace_back(glm::distance(p.position, uniforms.cameraPosition), i);
        }
    }
    if (order_.empty())
        return;
    std::sort(order_.begin(), order_.end(), std::greater<>());
    instances_.clear();
    for (const auto& [distance, index] : order_) {
        const ParticleItem& p = particles[index];
        instances_.push_back(
            {p.position, p.size, ColorSpace::toLinear(glm::clamp(p.color, 0.0f, 1.0f))});
    }
    program_->use();
    uniforms.apply(*program_);
    program_->set("uCameraRight", uniforms.cameraRight);
    program_->set("uCameraUp", uniforms.cameraUp);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace gw
