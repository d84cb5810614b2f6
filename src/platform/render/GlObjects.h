// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <epoxy/gl.h>

namespace gw {

// A vertex array object that the pass owning it deletes with itself. Created empty; create()
// needs the GL context current.
class GlVertexArray {
public:
    GlVertexArray() = default;
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;
    ~GlVertexArray() {
        if (name_ != 0)
            glDeleteVertexArrays(1, &name_);
    }

    void create() { glGenVertexArrays(1, &name_); }
    GLuint id() const { return name_; }

private:
    GLuint name_ = 0;
};

// A buffer object, owned the same way.
class GlBuffer {
public:
    GlBuffer() = default;
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;
    ~GlBuffer() {
        if (name_ != 0)
            glDeleteBuffers(1, &name_);
    }

    void create() { glGenBuffers(1, &name_); }
    GLuint id() const { return name_; }

private:
    GLuint name_ = 0;
};

}  // namespace gw
