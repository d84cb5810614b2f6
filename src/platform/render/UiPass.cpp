// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/render/ShaderSource.h"

namespace gw {
namespace {

// Turns a list of rectangles and texts into one vertex buffer and draws it, blended, over the
// bound framebuffer. draw() has build() walk the list in order and append quads to vertices_,
// while ranges_ records which runs share a program and texture. When a glyph finds no room in the
// atlas, build() reports it and draw() clears the atlas and builds once more. Positions are pixels
// counted from the top left, so the vertex shader flips y on the way to clip space.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalfSize;
layout(location = 5) in float aRadius;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalfSize;
flat out float vRadius;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vRadius = aRadius;
    vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Built three times, one for each Shading: software rasterisers run both sides of every
// branch, so each kind of quad pays only for its own work.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalfSize;
flat in float vRadius;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef GLYPH
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#else
    // Signed distance to the rounded rectangle's edge; one pixel of it is the antialiasing.
    vec2 q = abs(vLocal) - vHalfSize + vRadius;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
    float coverage = clamp(0.5 - outside, 0.0, 1.0);
#ifdef IMAGE
    vec4 texel = texture(uTexture, vUv);
    fragColor = vec4(vColor.rgb * toSrgb(texel.rgb), vColor.a * texel.a * coverage);
#else
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
#endif
#endif
}
)";

// The result is negative when the text is wider than its box: centred text of 120 px in a box of
// 100 starts at -10 and sticks out equally on both sides.
float alignOffset(float space, float used, HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Left:
            return 0.0f;
        case HorizontalAlign::Center:
            return 0.5f * (space - used);
        case HorizontalAlign::Right:
            return space - used;
    }
    return 0.0f;
}

float alignOffset(float space, float used, VerticalAlign align) {
    switch (align) {
        case VerticalAlign::Top:
            return 0.0f;
        case VerticalAlign::Middle:
            return 0.5f * (space - used);
        case VerticalAlign::Bottom:
            return space - used;
    }
    return 0.0f;
}

}  // namespace

// Returns null as soon as one program fails to build. The pass keeps a reference to fonts, so the
// font set must outlive it.
std::unique_ptr<UiPass> UiPass::create(const FontSet& fonts, std::string& error) {
    std::unique_ptr<UiPass> pass(new UiPass(fonts));
    const std::pair<Shading, const char*> variants[] = {{Shading::Plain, ""},
                                                        {Shading::Image, "#define IMAGE\n"},
                                                        {Shading::Glyph, "#define GLYPH\n"}};
    for (const auto& [shading, defines] : variants) {
        const std::string fragment = shaderSource(kFragment, defines);
        // The enumerator's value is the index, so Shading and the size of programs_ have to change
        // together.
        auto& program = pass->programs_[static_cast<std::size_t>(shading)];
        program = GlProgram::build("ui", kVertex, fragment.c_str(), error);
        if (!program)
            return nullptr;
        // The sampler is set once here and stays at unit 0, the unit draw() binds every texture
        // and the atlas to.
        program->use();
        program->set("uTexture", 0);
    }
    pass->vertexArray_.create();
    pass->vertexBuffer_.create();
    // The vertex array remembers the buffer that is bound when each attribute is described, so
    // both are bound first. draw() can later give the same buffer new storage without describing
    // the layout again.
    glBindVertexArray(pass->vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, pass->vertexBuffer_.id());
    const auto attribute = [](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    // Locations and component counts must match the layout lines in kVertex.
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 2, offsetof(Vertex, local));
    attribute(4, 2, offsetof(Vertex, halfSize));
    attribute(5, 1, offsetof(Vertex, radius));
    glBindVertexArray(0);
    return pass;
}

void UiPass::draw(const UiDrawList& list, const glm::ivec2& size, TextureCache& textures) {
    if (list.empty())
        return;
    if (!build(list, textures)) {
        // Room for this frame's glyphs: start the atlas afresh and leave out what still fails.
        atlas_.clear();
        // Everything is built again, because the glyph coordinates from the first attempt refer to
        // the atlas as it was before clearing.
        build(list, textures);
    }
    if (vertices_.empty())
        return;
    // Uniforms belong to one program each, so all three need the size. It is kept to at least 1
    // because the vertex shader divides by it.
    for (const auto& program : programs_) {
        program->use();
        program->set("uScreenSize", glm::vec2(glm::max(size, glm::ivec2(1))));
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    // Fresh storage each time lets the driver keep the old data for draws still in flight instead
    // of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    for (const Range& range : ranges_) {
        // startRange() drops empty ranges as it goes, so only the last one can be empty, for
        // instance when the list ends in text without a visible glyph.
        if (range.count == 0)
            continue;
        programs_[static_cast<std::size_t>(range.shading)]->use();
        if (range.shading == Shading::Glyph)
            atlas_.bind(0);
        else
            range.texture->bind(0);
        glDrawArrays(GL_TRIANGLES, range.first, range.count);
    }
    glDisable(GL_BLEND);
}

// Keeps the list's order, so that later entries blend over earlier ones. It goes on after a failed
// glyph to gather all that does fit.
bool UiPass::build(const UiDrawList& list, TextureCache& textures) {
    vertices_.clear();
    ranges_.clear();
    // addRect() compares against plain_, and startRange() looks at the last range, so both must be
    // in place before the first entry.
    plain_ = &textures.get(nullptr);
    ranges_.push_back({Shading::Plain, plain_, 0, 0});
    bool complete = true;
    for (const UiDrawList::Entry& entry : list.entries()) {
        if (entry.kind == UiDrawList::Kind::Rect) {
            addRect(list.rects()[entry.index], textures);
        } else if (!addText(list.texts()[entry.index])) {
            complete = false;
        }
    }
    // A range gets its count when the next one starts, so the last has to be closed here.
    ranges_.back().count = static_cast<GLsizei>(vertices_.size()) - ranges_.back().first;
    return complete;
}

void UiPass::addRect(const UiRect& rect, TextureCache& textures) {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f || rect.color.w <= 0.0f)
        return;
    // A rectangle without a texture gets the same white copy as plain_, so comparing addresses is
    // enough to choose the cheaper shading.
    const GpuTexture* texture = &textures.get(rect.texture.get());
    startRange(texture == plain_ ? Shading::Plain : Shading::Image, texture);
    // Half the shorter side is the most a corner can take: a 100 by 20 rectangle asking for 16
    // gets 10, and its ends become half circles.
    const float radius =
        std::clamp(rect.cornerRadius, 0.0f, 0.5f * std::min(rect.size.x, rect.size.y));
    // Uploaded bottom row first, so an image's top is at t = 1.
    addQuad(rect.position, rect.position + rect.size, {rect.uv.x, 1.0f - rect.uv.y},
            {rect.uv.z, 1.0f - rect.uv.w}, glm::clamp(rect.color, 0.0f, 1.0f), radius);
}

// Text that would draw nothing counts as complete, since a false result makes draw() clear the
// atlas and build everything again.
bool UiPass::addText(const UiText& text) {
    const Font* font = fonts_.font(text.style);
    if (font == nullptr || text.text.empty() || text.fontSize <= 0.0f || text.color.w <= 0.0f) {
        return true;
    }
    const TextLayout layout =
        TextLayout::build(*font, text.text, text.fontSize, text.wrap ? text.size.x : 0.0f);
    // The block is aligned vertically as a whole, while the horizontal offset below depends on the
    // width of each line.
    const float top =
        text.position.y + alignOffset(text.size.y, layout.size().y, text.verticalAlign);
    const glm::vec4 color = glm::clamp(text.color, 0.0f, 1.0f);
    startRange(Shading::Glyph, nullptr);
    bool complete = true;
    for (const TextLayout::Glyph& g : layout.glyphs()) {
        const FontAtlas::Glyph* glyph = atlas_.glyph(*font, text.style, g.codepoint, text.fontSize);
        if (glyph == nullptr) {
            complete = false;
            continue;
        }
        // A glyph without width needs no quad. Pen positions come from the layout, so skipping it
        // does not move the others.
        if (glyph->size.x <= 0.0f)
            continue;
        const float left = text.position.x + alignOffset(text.size.x, layout.lineWidths()[g.line],
                                                         text.horizontalAlign);
        // Whole pixels keep the glyphs as crisp as they were rasterised.
        const glm::vec2 pen(std::round(left + g.x), std::round(top + layout.baseline(g.line)));
        const glm::vec2 min = pen + glyph->offset;
        addQuad(min, min + glyph->size, glyph->uvMin, glyph->uvMax, color, 0.0f);
    }
    return complete;
}

// Relies on build() having put a first range in place. A list that opens with text closes that
// plain range at zero quads, so it is removed and the glyph range takes its place.
void UiPass::startRange(Shading shading, const GpuTexture* texture) {
    Range& last = ranges_.back();
    if (last.shading == shading && last.texture == texture)
        return;
    // Counts are in vertices, as glDrawArrays expects, so each quad adds six.
    last.count = static_cast<GLsizei>(vertices_.size()) - last.first;
    if (last.count == 0)
        ranges_.pop_back();
    ranges_.push_back({shading, texture, static_cast<GLint>(vertices_.size()), 0});
}

// Here min is the top left corner, as y runs downwards. The local position lets the fragment
// shader measure its distance to the edge: a quad from (10, 10) to (90, 30) has its centre at (50,
// 20) and half size (40, 10), so its top left corner gets (-40, -10).
void UiPass::addQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                     const glm::vec2& uvMax, const glm::vec4& color, float radius) {
    const glm::vec2 half = 0.5f * (max - min);
    const glm::vec2 centre = min + half;
    const auto vertex = [&](float x, float y, float u, float v) {
        const glm::vec2 p(x, y);
        return Vertex{p, {u, v}, color, p - centre, half, radius};
    };
    const Vertex topLeft = vertex(min.x, min.y, uvMin.x, uvMin.y);
    const Vertex topRight = vertex(max.x, min.y, uvMax.x, uvMin.y);
    const Vertex bottomLeft = vertex(min.x, max.y, uvMin.x, uvMax.y);
    const Vertex bottomRight = vertex(max.x, max.y, uvMax.x, uvMax.y);
    vertices_.insert(vertices_.end(),
                     {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

}  // namespace gw
