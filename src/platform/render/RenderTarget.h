// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace gw {

// An off-screen framebuffer with an RGBA8 colour buffer and a depth buffer, optionally
// multisampled. Storage is made again only when the size or sample count changes.
class RenderTarget {
public:
    RenderTarget();
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // samples: 1 for none, otherwise clamped to what the driver offers.
    void ensure(const glm::ivec2& size, int samples);
    void bind() const;
    // Copies the colour into framebuffer (0 = the window), resolving multisampling.
    void resolveTo(GLuint framebuffer) const;

    GLuint framebuffer() const { return framebuffer_; }
    glm::ivec2 size() const { return size_; }

private:
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
    int samples_ = 0;
};

}  // namespace gw
