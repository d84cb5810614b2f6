// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <epoxy/gl.h>

#include "platform/scene/Texture.h"

namespace gw {

// A texture's pixels on the GPU. Rows go up bottom first, so uv (0, 0) is the image's
// bottom-left corner as mesh uvs expect.
class GpuTexture {
public:
    GpuTexture();
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    void upload(const Texture& texture);
    void bind(GLuint unit) const;

private:
    GLuint texture_ = 0;
};

}  // namespace gw
