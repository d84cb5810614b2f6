// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <span>
#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace gw {

// A linked GLSL 3.30 program. Uniforms are looked up by name on every set, which costs
// little next to the draws they serve; a name the program lacks is ignored.
class GlProgram {
public:
    // name identifies the program in error messages.
    [[nodiscard]] static std::unique_ptr<GlProgram> build(const std::string& name,
                                                          const char* vertexSource,
                                                          const char* fragmentSource,
                                                          std::string& error);
    // Programs linked by this process so far: the renderer builds all of its own when it is
    // created, never while drawing.
    static int builtCount();
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(program_); }
    void set(const char* uniform, int value) const;
    void set(const char* uniform, float value) const;
    void set(const char* uniform, const glm::vec2& value) const;
    void set(const char* uniform, const glm::vec3& value) const;
    void set(const char* uniform, const glm::vec4& value) const;
    void set(const char* uniform, const glm::mat4& value) const;
    // An array uniform, from its first element.
    void set(const char* uniform, std::span<const glm::vec3> values) const;

private:
    GlProgram() = default;
    GLint location(const char* uniform) const { return glGetUniformLocation(program_, uniform); }

    GLuint program_ = 0;
};

}  // namespace gw
