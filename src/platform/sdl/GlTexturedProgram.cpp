// Textured drawing: the lit shader of the mesh renderer with a texture lookup.
#include "platform/sdl/GlTexturedProgram.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <string>

#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlRenderer.h"

namespace Engine::Sdl {

namespace {

// Draws meshes with a picture multiplied into their colour, through two shader programs built from
// the same sources: one lit, one that outputs picture times colour alone. The constructor links
// both and looks up their uniforms. BeginFrame then gives each program the camera and light once a
// frame, and Use picks a program for one item and sets what differs between items, leaving the
// draw call to the caller. Texture coordinates come from the mesh's own x and z: with scale 1 and
// offset 0, z = 0.5 gives v = 1, which the fragment shader flips to 0, the picture's top row.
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
// Compiled twice: with UNLIT defined, the picture times the colour and nothing else, so a
// backdrop that covers the screen pays for no lighting (a software renderer runs both sides
// of a branch).
const char* const kFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColour;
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
#ifdef UNLIT
    fragColour = colour;
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toLight = -normalize(uLightDirection);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 h = normalize(normalize(uEye - vWorld) + toLight);
    float specular = pow(max(dot(n, h), 0.0), 40.0) * 0.18 * step(0.0, diffuse);
    vec3 rgb = colour.rgb * (ambient + diffuse * uLightColour) + specular * uLightColour;
    fragColour = vec4(rgb, colour.a);
#endif
}
)";

}  // namespace

// Index 0 holds the lit program and index 1 the unlit one; Use selects by the same rule, so the
// two must change together.
GlTexturedProgram::GlTexturedProgram() {
    for (const bool unlit : {false, true}) {
        Variant& v = variants[unlit ? 1 : 0];
        // kFragment has no version line of its own because GLSL wants that directive first, with
        // the define after it.
        const char* prefix = unlit ? "#version 330 core\n#define UNLIT\n" : "#version 330 core\n";
        v.program = LinkProgram("Textured", "", kVertex, prefix, kFragment);
        const GLuint program = v.program;
        // A uniform that the linked program doesn't use, such as the light's in the unlit one,
        // gets location -1. GL silently ignores values set at -1, so BeginFrame can treat both
        // programs alike.
        v.uniforms.model = glGetUniformLocation(program, "uModel");
        v.uniforms.normalMatrix = glGetUniformLocation(program, "uNormalMatrix");
        v.uniforms.viewProjection = glGetUniformLocation(program, "uViewProjection");
        v.uniforms.colour = glGetUniformLocation(program, "uColour");
        v.uniforms.lightDirection = glGetUniformLocation(program, "uLightDirection");
        v.uniforms.lightColour = glGetUniformLocation(program, "uLightColour");
        v.uniforms.skyAmbient = glGetUniformLocation(program, "uSkyAmbient");
        v.uniforms.groundAmbient = glGetUniformLocation(program, "uGroundAmbient");
        v.uniforms.eye = glGetUniformLocation(program, "uEye");
        v.uniforms.texture = glGetUniformLocation(program, "uTexture");
        v.uniforms.uvTransform = glGetUniformLocation(program, "uUvTransform");
    }
}

GlTexturedProgram::~GlTexturedProgram() {
    for (const Variant& v : variants) {
        glDeleteProgram(v.program);  // 0 for one that was never made: ignored
    }
}

// Call before the frame's first Use. Uniform values stay with their program, so Use can switch
// between the two without sending these again.
void GlTexturedProgram::BeginFrame(const GlFrame& frame) {
    for (const Variant& v : variants) {
        // glUniform calls act on the program in use, so this has to come first.
        glUseProgram(v.program);
        glUniformMatrix4fv(v.uniforms.viewProjection, 1, GL_FALSE,
                           glm::value_ptr(frame.viewProjection));
        glUniform3fv(v.uniforms.lightDirection, 1, glm::value_ptr(frame.lightDirection));
        glUniform3fv(v.uniforms.lightColour, 1, glm::value_ptr(frame.lightColour));
        glUniform3fv(v.uniforms.skyAmbient, 1, glm::value_ptr(frame.skyAmbient));
        glUniform3fv(v.uniforms.groundAmbient, 1, glm::value_ptr(frame.groundAmbient));
        glUniform3fv(v.uniforms.eye, 1, glm::value_ptr(frame.eye));
        // The sampler takes a texture unit's number, not a texture's name: 0 matches GL_TEXTURE0
        // in Use.
        glUniform1i(v.uniforms.texture, 0);
    }
}

void GlTexturedProgram::Use(const glm::mat4& model, const glm::vec4& colour, bool unlit,
                            unsigned texture, const glm::vec4& uvTransform) {
    const Variant& v = variants[unlit ? 1 : 0];
    glUseProgram(v.program);
    glUniformMatrix4fv(v.uniforms.model, 1, GL_FALSE, glm::value_ptr(model));
    if (!unlit) {
        // The inverse transpose keeps normals at right angles to surfaces under uneven scaling:
        // with x doubled, normal (1, 1, 0) becomes (0.5, 1, 0), still perpendicular to the
        // stretched tangent (2, -1, 0). It needs an invertible model matrix. The unlit shader
        // reads no normal, so it skips this work.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
        glUniformMatrix3fv(v.uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    }
    glUniform4fv(v.uniforms.colour, 1, glm::value_ptr(colour));
    glUniform4fv(v.uniforms.uvTransform, 1, glm::value_ptr(uvTransform));
    glActiveTexture(GL_TEXTURE0);
    // The texture stays bound to unit 0 after the call, ready for the caller's draw.
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace Engine::Sdl
