// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/SkyPass.h"

#include "platform/scene/ColorSpace.h"

namespace gw {
namespace {

// One triangle covering the screen, on the far plane.
constexpr const char* kVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vFarPoint;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vFarPoint = far.xyz / far.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec3 vFarPoint;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vFarPoint - uCameraPosition);
    float height = direction.y;
    vec3 color = height >= 0.0 ? mix(uHorizon, uZenith, pow(height, 0.6))
                               : mix(uHorizon, uGround, pow(min(-height * 4.0, 1.0), 0.5));
    float towardsSun = max(dot(direction, -uSunDirection), 0.0);
    color += uSunColor * (0.25 * pow(towardsSun, 12.0) + 0.6 * pow(towardsSun, 400.0) +
                          4.0 * smoothstep(0.9995, 0.9998, towardsSun));
    fragColor = vec4(toSrgb(color), 1.0);
}
)";

}  // namespace

std::unique_ptr<SkyPass> SkyPass::create(std::string& error) {
    std::unique_ptr<SkyPass> pass(new SkyPass());
    const std::string fragment =
        std::string("#version 330 core\n") + ColorSpace::kColorSpaceGlsl + kFragment;
    pass->program_ = GlProgram::build("sky", kVertex, fragment.c_str(), error);
    if (!pass->program_)
        return nullptr;
    pass->vertexArray_.create();
    return pass;
}

void SkyPass::draw(const SkyGradient& sky, const FrameUniforms& uniforms) const {
    program_->use();
    program_->set("uInverseViewProjection", glm::inverse(uniforms.viewProjection));
    program_->set("uCameraPosition", uniforms.cameraPosition);
    program_->set("uSunDirection", uniforms.sunDirection);
    program_->set("uSunColor", uniforms.sunColor);
    program_->set("uZenith", ColorSpace::toLinear(glm::clamp(sky.zenith, 0.0f, 1.0f)));
    program_->set("uHorizon", ColorSpace::toLinear(glm::clamp(sky.horizon, 0.0f, 1.0f)));
    program_->set("uGround", ColorSpace::toLinear(glm::clamp(sky.ground, 0.0f, 1.0f)));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vertexArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

}  // namespace gw
