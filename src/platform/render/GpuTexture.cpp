// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/GpuTexture.h"

#include <cstring>
#include <vector>

#include "platform/scene/TextureMips.h"

namespace gw {

// Reserves only a texture name; the texture has no image until upload() runs. This and the other
// methods need a current OpenGL context.
GpuTexture::GpuTexture() {
    glGenTextures(1, &texture_);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &texture_);
}

// Binds to whichever texture unit is active and leaves this texture there, so an upload between
// bind() calls and a draw can replace a binding the draw relies on.
void GpuTexture::upload(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool linear = texture.filter() == TextureFilter::Linear;
    if (texture.empty()) {
        // Drawn as white, the same as having no texture.
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    } else {
        const auto rowBytes = static_cast<std::size_t>(texture.width()) * 4;
        MipLevel level{texture.width(), texture.height(),
                       std::vector<std::uint8_t>(texture.pixels().size())};
        // OpenGL takes the first row as the bottom one, so rows are copied in reverse: at height
        // 4, row 0 receives source row 3.
        for (int y = 0; y < texture.height(); ++y) {
            std::memcpy(level.rgba.data() + static_cast<std::size_t>(y) * rowBytes,
                        texture.pixels().data() +
                            static_cast<std::size_t>(texture.height() - 1 - y) * rowBytes,
                        rowBytes);
        }
        for (GLint mip = 0;; ++mip) {
            glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, level.rgba.data());
            // The mipmapped filter set below needs the whole chain down to 1 x 1, or the texture
            // is incomplete. Nearest filtering reads level 0 alone.
            if (!linear || (level.width == 1 && level.height == 1))
                break;
            level = halved(level.width, level.height, level.rgba);
        }
    }
    // OpenGL's default minification filter expects mipmaps, so a texture with one level must be
    // given GL_NEAREST here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GpuTexture::bind(GLuint unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace gw
