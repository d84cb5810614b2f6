// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <epoxy/gl.h>

namespace gw {

// The sun's depth texture, sampled with hardware depth comparison (sampler2DShadow).
class ShadowMap {
public:
    explicit ShadowMap(int resolution);  // texels per side, 256..8192
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the map as the draw target and clears it to the far plane.
    void begin() const;
    void bindTexture(GLuint unit) const;
    int resolution() const { return resolution_; }

private:
    int resolution_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

}  // namespace gw
