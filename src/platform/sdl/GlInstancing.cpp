// The instanced program: the lit shader of GlRenderer with its per-part uniforms as attributes.
#include "platform/sdl/GlInstancing.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlRenderer.h"

namespace Engine::Sdl {

namespace {

// Both compiled twice: with TEXTURED defined, the batch's picture multiplies the colours.
const char* const kVertex = R"(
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
#ifdef TEXTURED
uniform vec4 uUvTransform;
out vec2 vUv;
#endif
void main() {
#ifdef TEXTURED
    vUv = (aPosition.xz + 0.5) * uUvTransform.xy + uUvTransform.zw;
#endif
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal;
    vColour = iColour;
    vUnlit = iNormal0.w;
    gl_Position = uViewProjection * world;
}
)";

// The colour and the unlit mark are flat, as they are the same over a whole instance. Ambient
// light blends by the normal's height: all sky at n.y = 1, half of each at 0, all ground at -1.
// The light direction points away from the light, so it is negated. Apart from the picture, the
// lighting must stay equal to kLitFragment in GlRenderer.cpp, or a part would change its look when
// it moves between batches and single drawing.
const char* const kFragment = R"(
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
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
void main() {
#ifdef TEXTURED
    vec4 picture = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    vec4 colour = vColour * picture;
#else
    vec4 colour = vColour;
#endif
    if (vUnlit > 0.5) {
        fragColour = colour;
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;  // quads are seen from both sides
    vec3 toLight = -normalize(uLightDirection);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 h = normalize(normalize(uEye - vWorld) + toLight);
    float specular = pow(max(dot(n, h), 0.0), 40.0) * 0.18 * step(0.0, diffuse);
    vec3 rgb = colour.rgb * (ambient + diffuse * uLightColour) + specular * uLightColour;
    fragColour = vec4(rgb, colour.a);
}
)";

}  // namespace

GlInstancing::GlInstancing() {
    for (const bool textured : {false, true}) {
        Variant& v = variants[textured ? 1 : 0];
        const char* prefix =
            textured ? "#version 330 core\n#define TEXTURED\n" : "#version 330 core\n";
        // The sources carry no #version line of their own: it must come before everything else,
        // the define included, so the prefix brings both.
        v.program = LinkProgram("Instanced", prefix, kVertex, prefix, kFragment);
        v.viewProjection = glGetUniformLocation(v.program, "uViewProjection");
        v.lightDirection = glGetUniformLocation(v.program, "uLightDirection");
        v.lightColour = glGetUniformLocation(v.program, "uLightColour");
        v.skyAmbient = glGetUniformLocation(v.program, "uSkyAmbient");
        v.groundAmbient = glGetUniformLocation(v.program, "uGroundAmbient");
        v.eye = glGetUniformLocation(v.program, "uEye");
        // The plain variant has no uUvTransform or uTexture, so these two locations are -1 there.
        // GL ignores a uniform set at -1, which lets Begin treat both variants alike.
        v.uvTransform = glGetUniformLocation(v.program, "uUvTransform");
        v.texture = glGetUniformLocation(v.program, "uTexture");
    }
    glGenBuffers(1, &buffer);
}

// Needs the GL context that made these objects to be current.
GlInstancing::~GlInstancing() {
    glDeleteBuffers(1, &buffer);
    for (const Variant& v : variants) {
        glDeleteProgram(v.program);
    }
}

// Has to run before the frame's Draw calls, since a batch's `first` counts into the instances
// uploaded here. The whole store is replaced each time, so the size may differ from frame to
// frame.
void GlInstancing::Begin(const GlFrame& frame, const std::vector<InstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                 instances.data(), GL_STREAM_DRAW);
    for (const Variant& v : variants) {
        // Uniform values belong to a program, so both variants need the frame's light, whichever
        // the batches turn out to use.
        glUseProgram(v.program);
        glUniformMatrix4fv(v.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
        glUniform3fv(v.lightDirection, 1, glm::value_ptr(frame.lightDirection));
        glUniform3fv(v.lightColour, 1, glm::value_ptr(frame.lightColour));
        glUniform3fv(v.skyAmbient, 1, glm::value_ptr(frame.skyAmbient));
        glUniform3fv(v.groundAmbient, 1, glm::value_ptr(frame.groundAmbient));
        glUniform3fv(v.eye, 1, glm::value_ptr(frame.eye));
        // Texture unit 0, the one Draw binds the batch's picture to.
        glUniform1i(v.texture, 0);
    }
}

void GlInstancing::Draw(const InstanceBatch& batch, unsigned vao, int indexCount) {
    const Variant& v = variants[batch.texture != 0 ? 1 : 0];
    glUseProgram(v.program);
    if (batch.texture != 0) {
        glUniform4fv(v.uvTransform, 1, glm::value_ptr(batch.uvTransform));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
    }
    glBindVertexArray(vao);
    // Begin's binding may be gone by now, and glVertexAttribPointer records whichever buffer is
    // bound to GL_ARRAY_BUFFER when it is called.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The draw call below has no parameter for a first instance, so the attribute pointers start
    // at the batch's first one instead.
    const std::size_t base = static_cast<std::size_t>(batch.first) * sizeof(InstanceData);
    constexpr GLsizei stride = sizeof(InstanceData);
    for (int i = 0; i < 8; ++i) {
        // Eight vec4 in a row: four of the model matrix at locations 2 to 5, three of the normal
        // matrix at 6 to 8, the colour at 9. The colour, i = 7, lies 7 * 16 = 112 bytes into an
        // instance, so InstanceData must keep this order and start with these fields.
        const GLuint location = 2 + static_cast<GLuint>(i);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<void*>(base + static_cast<std::size_t>(i) * sizeof(glm::vec4)));
        // Divisor 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    // The left-handed view makes counter-clockwise triangles appear clockwise; a mirroring
    // scale flips them once more.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    // A quad is seen from both sides, and the fragment shader turns its normal for the back.
    // Culling is put back right after, as the other meshes rely on it.
    if (batch.mesh == GlMesh::QUAD) {
        glDisable(GL_CULL_FACE);
    }
    // The null pointer is offset 0 in the index buffer that the vertex array remembers.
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
