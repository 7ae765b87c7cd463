// The instanced program: the lit shader of GlRenderer with its per-part uniforms as attributes.
#include "platform/sdl/GlInstancing.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/sdl/GlRenderer.h"

namespace Engine::Sdl {

namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iNormal0;
layout(location = 7) in vec4 iNormal1;
layout(location = 8) in vec4 iNormal2;
layout(location = 9) in vec4 iColour;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
flat out vec4 vColour;
flat out float vUnlit;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal;
    vColour = iColour;
    vUnlit = iNormal0.w;
    gl_Position = uViewProjection * world;
}
)";

const char* const kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
flat in vec4 vColour;
flat in float vUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
out vec4 fragColour;
void main() {
    if (vUnlit > 0.5) {
        fragColour = vColour;
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;  // quads are seen from both sides
    vec3 toLight = -normalize(uLightDirection);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 h = normalize(normalize(uEye - vWorld) + toLight);
    float specular = pow(max(dot(n, h), 0.0), 40.0) * 0.18 * step(0.0, diffuse);
    vec3 rgb = vColour.rgb * (ambient + diffuse * uLightColour) + specular * uLightColour;
    fragColour = vec4(rgb, vColour.a);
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
        throw std::runtime_error(std::string("Instanced shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

GlInstancing::GlInstancing() {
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
        throw std::runtime_error("Instanced shader program does not link");
    }
    uniforms.viewProjection = glGetUniformLocation(program, "uViewProjection");
    uniforms.lightDirection = glGetUniformLocation(program, "uLightDirection");
    uniforms.lightColour = glGetUniformLocation(program, "uLightColour");
    uniforms.skyAmbient = glGetUniformLocation(program, "uSkyAmbient");
    uniforms.groundAmbient = glGetUniformLocation(program, "uGroundAmbient");
    uniforms.eye = glGetUniformLocation(program, "uEye");
    glGenBuffers(1, &buffer);
}

GlInstancing::~GlInstancing() {
    glDeleteBuffers(1, &buffer);
    glDeleteProgram(program);
}

void GlInstancing::Begin(const GlFrame& frame, const std::vector<InstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                 instances.data(), GL_STREAM_DRAW);
    glUseProgram(program);
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform3fv(uniforms.lightDirection, 1, glm::value_ptr(frame.lightDirection));
    glUniform3fv(uniforms.lightColour, 1, glm::value_ptr(frame.lightColour));
    glUniform3fv(uniforms.skyAmbient, 1, glm::value_ptr(frame.skyAmbient));
    glUniform3fv(uniforms.groundAmbient, 1, glm::value_ptr(frame.groundAmbient));
    glUniform3fv(uniforms.eye, 1, glm::value_ptr(frame.eye));
}

void GlInstancing::Draw(const InstanceBatch& batch, unsigned vao, int indexCount) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const std::size_t base = static_cast<std::size_t>(batch.first) * sizeof(InstanceData);
    constexpr GLsizei stride = sizeof(InstanceData);
    for (int i = 0; i < 8; ++i) {
        const GLuint location = 2 + static_cast<GLuint>(i);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + static_cast<std::size_t>(i) * sizeof(glm::vec4)));
        glVertexAttribDivisor(location, 1);
    }
    // The left-handed view makes counter-clockwise triangles appear clockwise; a mirroring
    // scale flips them once more.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    if (batch.mesh == GlMesh::QUAD) {
        glDisable(GL_CULL_FACE);
    }
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    if (batch.mesh == GlMesh::QUAD) {
        glEnable(GL_CULL_FACE);
    }
    // The mesh's array is shared with the single parts' program, which reads no instances.
    for (GLuint location = 2; location < 10; ++location) {
        glVertexAttribDivisor(location, 0);
        glDisableVertexAttribArray(location);
    }
}

}  // namespace Engine::Sdl
