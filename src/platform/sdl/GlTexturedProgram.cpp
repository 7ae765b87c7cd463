// Textured drawing: the lit shader of the mesh renderer with a texture lookup.
#include "platform/sdl/GlTexturedProgram.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <string>

#include "platform/sdl/GlRenderer.h"

namespace Engine::Sdl {

namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = (aPosition.xz + 0.5) * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProjection * world;
}
)";

// The same light as the untextured shader; the picture is opaque and multiplies the colour.
const char* const kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColour;
uniform bool uUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    vec4 picture = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    vec4 colour = vec4(uColour.rgb * picture.rgb, uColour.a * picture.a);
    if (uUnlit) {
        fragColour = colour;
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toLight = -normalize(uLightDirection);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 h = normalize(normalize(uEye - vWorld) + toLight);
    float specular = pow(max(dot(n, h), 0.0), 40.0) * 0.18 * step(0.0, diffuse);
    vec3 rgb = colour.rgb * (ambient + diffuse * uLightColour) + specular * uLightColour;
    fragColour = vec4(rgb, colour.a);
}
)";

unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("Textured shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

GlTexturedProgram::GlTexturedProgram() {
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(program);
        throw std::runtime_error("Textured shader program does not link");
    }
    uniforms.model = glGetUniformLocation(program, "uModel");
    uniforms.normalMatrix = glGetUniformLocation(program, "uNormalMatrix");
    uniforms.viewProjection = glGetUniformLocation(program, "uViewProjection");
    uniforms.colour = glGetUniformLocation(program, "uColour");
    uniforms.unlit = glGetUniformLocation(program, "uUnlit");
    uniforms.lightDirection = glGetUniformLocation(program, "uLightDirection");
    uniforms.lightColour = glGetUniformLocation(program, "uLightColour");
    uniforms.skyAmbient = glGetUniformLocation(program, "uSkyAmbient");
    uniforms.groundAmbient = glGetUniformLocation(program, "uGroundAmbient");
    uniforms.eye = glGetUniformLocation(program, "uEye");
    uniforms.texture = glGetUniformLocation(program, "uTexture");
    uniforms.uvTransform = glGetUniformLocation(program, "uUvTransform");
}

GlTexturedProgram::~GlTexturedProgram() {
    glDeleteProgram(program);
}

void GlTexturedProgram::BeginFrame(const GlFrame& frame) {
    glUseProgram(program);
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform3fv(uniforms.lightDirection, 1, glm::value_ptr(frame.lightDirection));
    glUniform3fv(uniforms.lightColour, 1, glm::value_ptr(frame.lightColour));
    glUniform3fv(uniforms.skyAmbient, 1, glm::value_ptr(frame.skyAmbient));
    glUniform3fv(uniforms.groundAmbient, 1, glm::value_ptr(frame.groundAmbient));
    glUniform3fv(uniforms.eye, 1, glm::value_ptr(frame.eye));
    glUniform1i(uniforms.texture, 0);
}

void GlTexturedProgram::Use(const glm::mat4& model, const glm::vec4& colour, bool unlit,
                            unsigned texture, const glm::vec4& uvTransform) {
    glUseProgram(program);
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(uniforms.colour, 1, glm::value_ptr(colour));
    glUniform1i(uniforms.unlit, unlit ? 1 : 0);
    glUniform4fv(uniforms.uvTransform, 1, glm::value_ptr(uvTransform));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace Engine::Sdl
