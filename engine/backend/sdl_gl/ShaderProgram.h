#pragma once
#include <string>
#include <string_view>

#include "engine/backend/sdl_gl/GlApi.h"

namespace engine::window {

// A linked vertex + fragment program. Compile or link errors leave it invalid with the driver's message.
class ShaderProgram {
public:
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool valid() const { return program_ != 0; }
    const std::string& error() const { return error_; }
    GLuint id() const { return program_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    void Use() const { glUseProgram(program_); }

private:
    GLuint Compile(GLenum stage, std::string_view source);

    GLuint program_ = 0;
    std::string error_;
};

}  // namespace engine::window
