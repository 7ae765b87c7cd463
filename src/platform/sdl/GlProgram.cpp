// Compiling and linking the renderers' shaders, with the driver's log in the error.
#include "platform/sdl/GlProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

namespace Engine::Sdl {

namespace {

// Gives back a compiled shader that the caller must delete; on failure it deletes the shader
// itself and throws.
GLuint Compile(GLenum kind, const char* what, const char* prefix, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {prefix, source};
    // GL joins the two strings into one text. Null lengths mean that both end at their zero byte,
    // so an empty prefix adds nothing and the source's #version stays first.
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        // The log is read before the shader goes; a longer one is cut at 1023 characters.
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(what) + " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

unsigned LinkProgram(const char* what, const char* vertexPrefix, const char* vertexSource,
                     const char* fragmentPrefix, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, what, vertexPrefix, vertexSource);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, what, fragmentPrefix, fragmentSource);
    } catch (...) {
        // When the fragment shader fails, the vertex shader has no other owner yet.
        glDeleteShader(vs);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader attached to a program is only marked here and goes when the program does, so the
    // caller has just the program to delete.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string(what) + " shader program does not link: " + log);
    }
    return program;
}

}  // namespace Engine::Sdl
