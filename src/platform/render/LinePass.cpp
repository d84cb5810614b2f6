// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/LinePass.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/ShaderSource.h"
#include "platform/scene/ColorSpace.h"

namespace gw {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec4 vColor;
void main() {
    vWorldPosition = aPosition;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Has no #version line and no toSrgb() of its own, so create() passes it through shaderSource()
// before building.
constexpr const char* kFragment = R"(
in vec3 vWorldPosition;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    float fog = 1.0 - exp(-uFogDensity * distance(uCameraPosition, vWorldPosition));
    fragColor = vec4(toSrgb(mix(vColor.rgb, uFogColor, fog)), vColor.a);
}
)";

}  // namespace

// Returns null if the program does not build, with error handed to GlProgram::build() to fill in.
std::unique_ptr<LinePass> LinePass::create(std::string& error) {
    std::unique_ptr<LinePass> pass(new LinePass());
    const std::string fragment = shaderSource(kFragment);
    pass->program_ = GlProgram::build("line", kVertex, fragment.c_str(), error);
    if (!pass->program_)
        return nullptr;
    pass->vertexArray_.create();
    pass->vertexBuffer_.create();
    glBindVertexArray(pass->vertexArray_.id());
    // The vertex array records the buffer bound at the time of each glVertexAttribPointer call, so
    // this bind has to come first. draw() refills the same buffer, which keeps the recorded layout
    // valid.
    glBindBuffer(GL_ARRAY_BUFFER, pass->vertexBuffer_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return pass;
}

// Turns each line into two triangles on the CPU and draws them all with one call. vertices_ is a
// member so that its memory is reused from frame to frame.
void LinePass::draw(const std::vector<LineItem>& lines, const FrameUniforms& uniforms) {
    vertices_.clear();
    bool seeThrough = false;
    for (const LineItem& line : lines) {
        const glm::vec3 along = line.end - line.start;
        // Squared length, so lines shorter than about a millionth of a metre are dropped: they
        // have no usable direction.
        if (glm::dot(along, along) < 1e-12f)
            continue;
        const glm::vec3 middle = 0.5f * (line.start + line.end);
        // Perpendicular to both the line and the view towards its middle, which turns the ribbon's
        // flat side to the camera. It shrinks to zero when the two are parallel, and normalising
        // it would then divide by zero.
        glm::vec3 side = glm::cross(along, middle - uniforms.cameraPosition);
        if (glm::dot(side, side) < 1e-12f)
            continue;  // seen end-on
        // At least one pixel wide at each end, so a thin rope does not break up far away.
        const auto halfWidth = [&](const glm::vec3& p) {
            // The width one pixel covers at this distance. With a pixelAngle of 0.001, a point 50
            // m away gives 0.05 m, so a 0.02 m line is widened to 0.05 m and the half width is
            // 0.025 m.
            const float pixel = glm::distance(p, uniforms.cameraPosition) * uniforms.pixelAngle;
            return 0.5f * std::max(line.width, pixel);
        };
        side = glm::normalize(side);
        const glm::vec3 a0 = line.start - side * halfWidth(line.start);
        const glm::vec3 a1 = line.start + side * halfWidth(line.start);
        const glm::vec3 b0 = line.end - side * halfWidth(line.end);
        const glm::vec3 b1 = line.end + side * halfWidth(line.end);
        const glm::vec4 color = ColorSpace::toLinear(glm::clamp(line.color, 0.0f, 1.0f));
        // One see-through line turns blending on for the whole draw. Lines with alpha 1 look the
        // same either way, as the blend then takes nothing from the background.
        seeThrough = seeThrough || color.w < 1.0f;
        vertices_.insert(
            vertices_.end(),
            {{a0, color}, {a1, color}, {b1, color}, {a0, color}, {b1, color}, {b0, color}});
    }
    if (vertices_.empty())
        return;
    program_->use();
    uniforms.apply(*program_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // MeshPass::drawLit() leaves culling on, and a ribbon has to show whichever way its triangles
    // wind.
    glDisable(GL_CULL_FACE);
    if (seeThrough) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glDisable(GL_BLEND);
}

}  // namespace gw
