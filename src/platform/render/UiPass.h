// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/render/FontAtlas.h"
#include "platform/render/GlObjects.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuTexture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/FontSet.h"
#include "platform/scene/UiDrawList.h"

namespace gw {

// The UI overlay: rectangles (rounded by a distance function, so corners cost nothing) and
// text from the font atlas, in one stream of vertices split only where a rectangle's texture
// changes.
class UiPass {
public:
    [[nodiscard]] static std::unique_ptr<UiPass> create(const FontSet& fonts, std::string& error);
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Over whatever the bound framebuffer of size (px) holds.
    void draw(const UiDrawList& list, const glm::ivec2& size, TextureCache& textures);

private:
    struct Vertex {
        glm::vec2 position;  // (px)
        glm::vec2 uv;
        glm::vec4 color;     // sRGB
        glm::vec2 local;     // from the rectangle's centre (px)
        glm::vec2 halfSize;  // (px)
        float radius;        // corner (px)
    };
    // What a run of quads draws, each kind with a program of its own.
    enum class Shading { Plain, Image, Glyph };
    struct Range {
        Shading shading;
        const GpuTexture* texture;  // null for glyphs, which read the atlas
        GLint first;
        GLsizei count;
    };

    explicit UiPass(const FontSet& fonts) : fonts_(fonts) {}
    // False when the atlas ran out of room for a glyph.
    bool build(const UiDrawList& list, TextureCache& textures);
    void addRect(const UiRect& rect, TextureCache& textures);
    bool addText(const UiText& text);
    // Ends the current run of quads when the next one draws differently.
    void startRange(Shading shading, const GpuTexture* texture);
    void addQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                 const glm::vec2& uvMax, const glm::vec4& color, float radius);

    const FontSet& fonts_;
    std::array<std::unique_ptr<GlProgram>, 3> programs_;  // by Shading
    const GpuTexture* plain_ = nullptr;  // the white stand-in for rectangles without a picture
    FontAtlas atlas_;
    GlVertexArray vertexArray_;
    GlBuffer vertexBuffer_;
    std::vector<Vertex> vertices_;
    std::vector<Range> ranges_;
};

}  // namespace gw
