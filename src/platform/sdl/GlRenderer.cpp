#include "platform/sdl/GlRenderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/sdl/GlTexturedProgram.h"
#include "platform/sdl/MeshBuilder.h"

namespace Engine::Sdl {

namespace {

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColour;
uniform bool uUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
out vec4 fragColour;
void main() {
    if (uUnlit) {
        fragColour = uColour;
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;  // quads are seen from both sides
    vec3 toLight = -normalize(uLightDirection);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 h = normalize(normalize(uEye - vWorld) + toLight);
    float specular = pow(max(dot(n, h), 0.0), 40.0) * 0.18 * step(0.0, diffuse);
    vec3 rgb = uColour.rgb * (ambient + diffuse * uLightColour) + specular * uLightColour;
    fragColour = vec4(rgb, uColour.a);
}
)";

// One triangle that covers the screen; its colour runs from bottom to top.
const char* const kBackgroundVertex = R"(#version 330 core
out float vHeight;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 0.999, 1.0);
}
)";

const char* const kBackgroundFragment = R"(#version 330 core
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColour;
void main() { fragColour = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0)); }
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
        throw std::runtime_error(std::string("Shader does not compile: ") + log);
    }
    return shader;
}

unsigned Link(const char* vertex, const char* fragment) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("Shader program does not link: ") + log);
    }
    return program;
}

MeshData Generate(GlMesh mesh) {
    switch (mesh) {
        case GlMesh::BOX:
            return MeshBuilder::Box();
        case GlMesh::ROUNDED_BOX:
            return MeshBuilder::RoundedBox();
        case GlMesh::SPHERE:
            return MeshBuilder::Sphere();
        case GlMesh::CYLINDER:
            return MeshBuilder::Cylinder();
        case GlMesh::CONE:
            return MeshBuilder::Cone();
        case GlMesh::TORUS:
            return MeshBuilder::Torus();
        case GlMesh::QUAD:
            return MeshBuilder::Quad();
        case GlMesh::SLAB:
            return MeshBuilder::Slab();
        case GlMesh::COUNT:
            break;
    }
    throw std::invalid_argument("Unknown mesh: " + std::to_string(static_cast<int>(mesh)));
}

}  // namespace

GlRenderer::GlRenderer() {
    litProgram = Link(kLitVertex, kLitFragment);
    backgroundProgram = Link(kBackgroundVertex, kBackgroundFragment);
    lit.model = glGetUniformLocation(litProgram, "uModel");
    lit.normalMatrix = glGetUniformLocation(litProgram, "uNormalMatrix");
    lit.viewProjection = glGetUniformLocation(litProgram, "uViewProjection");
    lit.colour = glGetUniformLocation(litProgram, "uColour");
    lit.unlit = glGetUniformLocation(litProgram, "uUnlit");
    lit.lightDirection = glGetUniformLocation(litProgram, "uLightDirection");
    lit.lightColour = glGetUniformLocation(litProgram, "uLightColour");
    lit.skyAmbient = glGetUniformLocation(litProgram, "uSkyAmbient");
    lit.groundAmbient = glGetUniformLocation(litProgram, "uGroundAmbient");
    lit.eye = glGetUniformLocation(litProgram, "uEye");
    background.top = glGetUniformLocation(backgroundProgram, "uTop");
    background.bottom = glGetUniformLocation(backgroundProgram, "uBottom");
    glGenVertexArrays(1, &emptyVao);
    textured = std::make_unique<GlTexturedProgram>();

    for (int i = 0; i < static_cast<int>(GlMesh::COUNT); ++i) {
        const MeshData data = Generate(static_cast<GlMesh>(i));
        GpuMesh& gpu = meshes[i];
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        gpu.indexCount = static_cast<int>(data.indices.size());
    }
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
    for (GpuMesh& gpu : meshes) {
        glDeleteBuffers(1, &gpu.ibo);
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteVertexArrays(1, &gpu.vao);
    }
    glDeleteVertexArrays(1, &emptyVao);
    textured.reset();
    glDeleteProgram(backgroundProgram);
    glDeleteProgram(litProgram);
}

void GlRenderer::DrawBackground(const GlFrame& frame) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glUseProgram(backgroundProgram);
    glUniform4fv(background.top, 1, glm::value_ptr(frame.backgroundTop));
    glUniform4fv(background.bottom, 1, glm::value_ptr(frame.backgroundBottom));
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void GlRenderer::DrawItem(const GlDrawItem& item) {
    const glm::mat3 linear(item.model);
    const float det = glm::determinant(linear);
    if (std::abs(det) < 1e-12f) {
        return;  // scaled to nothing: hidden
    }
    // The left-handed view makes counter-clockwise triangles appear clockwise; a
    // mirroring scale flips them once more.
    glFrontFace(det > 0 ? GL_CW : GL_CCW);
    if (item.texture != 0) {
        textured->Use(item.model, item.colour, item.unlit, item.texture, item.uvTransform);
    } else {
        const glm::mat3 normalMatrix = glm::inverseTranspose(linear);
        glUniformMatrix4fv(lit.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(lit.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(lit.colour, 1, glm::value_ptr(item.colour));
        glUniform1i(lit.unlit, item.unlit ? 1 : 0);
    }
    const GpuMesh& gpu = meshes[static_cast<int>(item.mesh)];
    if (item.mesh == GlMesh::QUAD) {
        glDisable(GL_CULL_FACE);
    }
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    if (item.mesh == GlMesh::QUAD) {
        glEnable(GL_CULL_FACE);
    }
    if (item.texture != 0) {
        glUseProgram(litProgram);
    }
}

void GlRenderer::Draw(const GlFrame& frame, std::vector<GlDrawItem>& items) {
    glViewport(0, 0, frame.width, frame.height);
    glClearColor(frame.backgroundBottom.r, frame.backgroundBottom.g, frame.backgroundBottom.b,
                 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawBackground(frame);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    textured->BeginFrame(frame);
    glUseProgram(litProgram);
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform3fv(lit.lightDirection, 1, glm::value_ptr(frame.lightDirection));
    glUniform3fv(lit.lightColour, 1, glm::value_ptr(frame.lightColour));
    glUniform3fv(lit.skyAmbient, 1, glm::value_ptr(frame.skyAmbient));
    glUniform3fv(lit.groundAmbient, 1, glm::value_ptr(frame.groundAmbient));
    glUniform3fv(lit.eye, 1, glm::value_ptr(frame.eye));

    // Opaque first; translucent ones after, farthest first, without writing depth.
    const auto translucent = std::stable_partition(
        items.begin(), items.end(), [](const GlDrawItem& item) { return item.colour.a >= 0.999f; });
    for (auto it = items.begin(); it != translucent; ++it) {
        DrawItem(*it);
    }
    if (translucent != items.end()) {
        const auto distance2 = [&](const GlDrawItem& item) {
            const glm::vec3 offset = glm::vec3(item.model[3]) - frame.eye;
            return glm::dot(offset, offset);
        };
        std::stable_sort(translucent, items.end(), [&](const GlDrawItem& a, const GlDrawItem& b) {
            return distance2(a) > distance2(b);
        });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (auto it = translucent; it != items.end(); ++it) {
            DrawItem(*it);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
}

std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows start at the bottom; images start at the top.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (height - 1 - y) * row);
    }
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;  // the picture is opaque whatever blending left in alpha
    }
    return pixels;
}

}  // namespace Engine::Sdl
