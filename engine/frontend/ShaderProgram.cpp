/*
 * Builds an OpenGL program from two GLSL source strings. The constructor sends each through
 * compile(), which adapts the text with forThisGl(), and then links the two shaders. The program
 * lives as long as the object, so a GL context must be current at construction and at destruction.
 */
#include "engine/frontend/ShaderProgram.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Shaders are written for GLSL 3.30 core; WebGL 2 takes the same code as GLSL ES 3.00, with the
// precision it asks for stated.
std::string forThisGl(const char* source) {
    std::string text(source);
#ifdef __EMSCRIPTEN__
    const std::string desktop = "#version 330 core";
    // Searching backwards from position 0 can match only at the very start, so other sources pass
    // unchanged.
    if (text.rfind(desktop, 0) == 0)
        text.replace(0, desktop.size(), "#version 300 es\nprecision highp float;\nprecision highp int;");
#endif
    return text;
}

GLuint compile(GLenum kind, const char* written) {
    const GLuint shader = glCreateShader(kind);
    const std::string text = forThisGl(written);
    // Points into text, which must outlive the glShaderSource call; GL copies the string there.
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        // The destructor does not run when a constructor throws, so the program is freed here.
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

}  // namespace engine
