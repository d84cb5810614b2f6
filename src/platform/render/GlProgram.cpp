// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/GlProgram.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace gw {
namespace {

// Compiles and links vertex and fragment shader pairs into programs and sets their uniforms.
// build() passes each stage through compile() and then links; a failure comes back as null with
// the GL log in the error string, and the shader objects made on the way are deleted. The set()
// overloads look a name up in their own program but write to the one in use, so use() must come
// first.
std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so that an empty log still reads as a terminated string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.data();
}

GLuint compile(GLenum stage, const char* source, const std::string& name, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                ") does not compile: " + shaderLog(shader);
        glDeleteShader(shader);
        // GL never gives a shader the name 0, so build() can take it as failure.
        return 0;
    }
    return shader;
}

int programsLinked = 0;

}  // namespace

int GlProgram::builtCount() {
    return programsLinked;
}

std::unique_ptr<GlProgram> GlProgram::build(const std::string& name, const char* vertexSource,
                                            const char* fragmentSource, std::string& error) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, name, error);
    if (vertex == 0)
        return nullptr;
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, name, error);
    if (fragment == 0) {
        // Nothing owns the vertex shader yet, so it has to be deleted by hand on this path.
        glDeleteShader(vertex);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. From here on the destructor
    // deletes the program, also on the early return after a failed link.
    std::unique_ptr<GlProgram> program(new GlProgram());
    program->program_ = glCreateProgram();
    glAttachShader(program->program_, vertex);
    glAttachShader(program->program_, fragment);
    glLinkProgram(program->program_);
    // Counted before the link status is read, so a failed link counts too.
    ++programsLinked;
    // GL only marks an attached shader for deletion and frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program->program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program->program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program->program_, length, nullptr, log.data());
        error = "shader '" + name + "' does not link: " + log.data();
        return nullptr;
    }
    return program;
}

GlProgram::~GlProgram() {
    if (program_ != 0)
        glDeleteProgram(program_);
}

void GlProgram::set(const char* uniform, int value) const {
    glUniform1i(location(uniform), value);
}

void GlProgram::set(const char* uniform, float value) const {
    glUniform1f(location(uniform), value);
}

void GlProgram::set(const char* uniform, const glm::vec2& value) const {
    glUniform2fv(location(uniform), 1, glm::value_ptr(value));
}

void GlProgram::set(const char* uniform, const glm::vec3& value) const {
    glUniform3fv(location(uniform), 1, glm::value_ptr(value));
}

void GlProgram::set(const char* uniform, const glm::vec4& value) const {
    glUniform4fv(location(uniform), 1, glm::value_ptr(value));
}

void GlProgram::set(const char* uniform, std::span<const glm::vec3> values) const {
    // The span must hold at least one element, as front() of an empty one is undefined.
    glUniform3fv(location(uniform), static_cast<GLsizei>(values.size()),
                 glm::value_ptr(values.front()));
}

void GlProgram::set(const char* uniform, const glm::mat4& value) const {
    // No transpose: glm stores matrices by column, as GL expects them.
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace gw
