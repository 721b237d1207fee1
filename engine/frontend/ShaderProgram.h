#pragma once

#include <string>

#include "engine/frontend/GlApi.h"

namespace engine {

// A linked vertex + fragment program. Compile and link errors are thrown as std::runtime_error
// with the driver's log: they are programming errors in our own shader sources.
class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace engine
