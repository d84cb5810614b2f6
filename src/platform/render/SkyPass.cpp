// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/SkyPass.h"

#include "platform/render/ShaderSource.h"
#include "platform/scene/ColorSpace.h"

namespace gw {
namespace {

// The gradient and the wide glow change slowly across the screen, so they are worked out at
// the corners of a coarse grid and blended; only pixels close to the sun work out its sharp
// halo and disc themselves. Software rasterisers pay for every instruction of every pixel.
constexpr int kColumns = 32;
// With 32 columns this makes 576 cells. draw() asks for six vertices per cell, 3456 in all, and
// passes both counts to the vertex shader so that the two sides agree.
constexpr int kRows = 18;

// Needs no vertex buffer, since gl_VertexID alone picks the cell and its corner. Vertex 200 is
// corner 2 of cell 33, which with 32 columns is column 1, row 1, so it lands on grid point (2, 2).
// Setting z equal to w puts the whole grid at depth 1, the far plane.
constexpr const char* kVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform int uColumns;
uniform int uRows;
out vec3 vFarPoint;
out vec3 vLinear;
out vec3 vSrgb;
void main() {
    // Two triangles per cell, six corners each.
    const ivec2 corners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1),
                                      ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
    int cell = gl_VertexID / 6;
    ivec2 at = ivec2(cell % uColumns, cell / uColumns) + corners[gl_VertexID % 6];
    vec2 corner = vec2(at) / vec2(uColumns, uRows) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vFarPoint = far.xyz / far.w;
    vec3 direction = normalize(vFarPoint - uCameraPosition);
    float height = direction.y;
    vec3 color = height >= 0.0 ? mix(uHorizon, uZenith, pow(height, 0.6))
                               : mix(uHorizon, uGround, pow(min(-height * 4.0, 1.0), 0.5));
    float towardsSun = max(dot(direction, -uSunDirection), 0.0);
    vLinear = color + uSunColor * 0.25 * pow(towardsSun, 12.0);
    vSrgb = toSrgb(vLinear);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The far point is interpolated and the direction normalised again for each pixel, which keeps the
// sun round inside a coarse cell. Light adds up in linear space, so pixels within about 10 degrees
// of the sun (cosine 0.985) start from vLinear and encode the sum; the others take the colour
// already encoded at the corners.
constexpr const char* kFragment = R"(
in vec3 vFarPoint;
in vec3 vLinear;
in vec3 vSrgb;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vFarPoint - uCameraPosition);
    float towardsSun = dot(direction, -uSunDirection);
    // Farther out the halo adds less than a step of the 8-bit output.
    if (towardsSun < 0.985) {
        fragColor = vec4(vSrgb, 1.0);
        return;
    }
    vec3 color = vLinear + uSunColor * (0.6 * pow(towardsSun, 400.0) +
                                        4.0 * smoothstep(0.9995, 0.9998, towardsSun));
    fragColor = vec4(toSrgb(color), 1.0);
}
)";

}  // namespace

std::unique_ptr<SkyPass> SkyPass::create(std::string& error) {
    std::unique_ptr<SkyPass> pass(new SkyPass());
    // Both shader strings call toSrgb() and carry no version line, so they depend on this head
    // standing in front of them.
    const std::string head = shaderSource("");
    const std::string vertex = head + kVertex;
    const std::string fragment = head + kFragment;
    pass->program_ = GlProgram::build("sky", vertex.c_str(), fragment.c_str(), error);
    if (!pass->program_)
        return nullptr;
    // The core profile draws nothing without a bound vertex array, even though this one has no
    // attributes.
    pass->vertexArray_.create();
    return pass;
}

void SkyPass::draw(const SkyGradient& sky, const FrameUniforms& uniforms) const {
    program_->use();
    program_->set("uInverseViewProjection", glm::inverse(uniforms.viewProjection));
    program_->set("uCameraPosition", uniforms.cameraPosition);
    program_->set("uSunDirection", uniforms.sunDirection);
    program_->set("uSunColor", uniforms.sunColor);
    // The shader mixes and adds light in linear space, so the sky's colours are limited to 0..1
    // and converted before they are passed on.
    program_->set("uZenith", ColorSpace::toLinear(glm::clamp(sky.zenith, 0.0f, 1.0f)));
    program_->set("uHorizon", ColorSpace::toLinear(glm::clamp(sky.horizon, 0.0f, 1.0f)));
    program_->set("uGround", ColorSpace::toLinear(glm::clamp(sky.ground, 0.0f, 1.0f)));
    program_->set("uColumns", kColumns);
    program_->set("uRows", kRows);
    glEnable(GL_DEPTH_TEST);
    // The sky's depth of 1 equals that of a depth buffer cleared to the far plane, so GL_LESS
    // would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vertexArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, kColumns * kRows * 6);
    // Clearing obeys the depth mask too, so a mask left off would keep a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
}

}  // namespace gw
