/*
 * Draws a frame's parts with OpenGL. Draw picks each part's detail and puts the opaque parts
 * before the translucent ones; DrawBatches draws the opaque ones as instanced batches, nearest
 * first, then DrawItem blends the others over them. Where FindBackdrop finds an unlit picture
 * behind everything, CopyBackdrop draws it once into a kept texture and copies that until its key
 * changes. The instance, batch and order lists are members that DrawBatches refills and its two
 * helpers read. GL state passes from step to step, so whoever turns off culling or depth writes
 * turns them on again.
 */
#include "platform/sdl/GlRenderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/sdl/GlInstancing.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlTexturedProgram.h"
#include "platform/sdl/InstanceBatches.h"
#include "platform/sdl/MeshBuilder.h"
#include "platform/sdl/MeshDetail.h"

namespace Engine::Sdl {

namespace {

// For parts drawn one at a time. Normals have a matrix of their own, because a scale that differs
// between axes would tilt them if they went through uModel.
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

// The same lighting as the instanced shader in GlInstancing.cpp; a change here belongs there too.
// The highlight is added in the light's colour, not the part's, and an unlit part leaves before
// any of it is worked out.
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
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: only where nothing was drawn
}
)";

// vHeight is 0 at the bottom edge of the view and 1 at the top, so the colours meet the edges
// exactly.
const char* const kBackgroundFragment = R"(#version 330 core
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColour;
void main() { fragColour = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0)); }
)";

// The kept backdrop into the frame, texel for texel. A blit would do the same, but a software
// driver builds its blit shaders anew in every run, which costs more than the whole first
// frame; this program is compiled like the others, and kept in the driver's shader cache.
const char* const kCopyVertex = R"(#version 330 core
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// texelFetch takes whole pixel positions without filtering, so the kept texture must have the
// frame's size and the viewport must start at 0, 0.
const char* const kCopyFragment = R"(#version 330 core
uniform sampler2D uKept;
out vec4 fragColour;
void main() { fragColour = texelFetch(uKept, ivec2(gl_FragCoord.xy), 0); }
)";

// Whether a quad of the mesh catalogue (the unit square in x and z) under `model` covers every
// pixel of the view, with a pixel to spare: then nothing behind it shows.
bool CoversTheView(const glm::mat4& viewProjection, const glm::mat4& model, int width, int height) {
    // The corners are listed around the square, not row by row, so that neighbours in the array
    // are the ends of one edge.
    const glm::mat4 toClip = viewProjection * model;
    glm::vec2 corners[4];
    const float square[4][2] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 clip = toClip * glm::vec4(square[i][0], 0.0f, square[i][1], 1.0f);
        if (clip.w <= 1e-6f) {
            return false;  // behind the eye: its outline on screen is not this one
        }
        // After the division the view runs from -1 to 1 on both axes.
        corners[i] = glm::vec2(clip) / clip.w;
    }
    // The view is 2 units wide, so one pixel is 2 / width: 0.0025 at 800 pixels. The max keeps a
    // size of 0 from dividing by zero.
    const glm::vec2 margin(2.0f / static_cast<float>(std::max(width, 1)),
                           2.0f / static_cast<float>(std::max(height, 1)));
    const glm::vec2 view[4] = {{-1.0f - margin.x, -1.0f - margin.y},
                               {1.0f + margin.x, -1.0f - margin.y},
                               {1.0f + margin.x, 1.0f + margin.y},
                               {-1.0f - margin.x, 1.0f + margin.y}};
    // Every corner of the view on the inner side of each edge of the (convex) quad, whichever
    // way it winds on screen.
    float winding = 0.0f;
    for (int e = 0; e < 4; ++e) {
        const glm::vec2 a = corners[e], b = corners[(e + 1) % 4];
        for (const glm::vec2& p : view) {
            // The sign of this cross product tells on which side of the edge from a to b the point
            // p lies.
            const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            // The first test sets the sign and the other fifteen must match it. A point exactly on
            // an edge counts as not covered, which also refuses a quad seen edge-on, whose corners
            // lie on one line.
            if (side == 0.0f || (winding != 0.0f && (side > 0.0f) != (winding > 0.0f))) {
                return false;
            }
            winding = side;
        }
    }
    return true;
}

}  // namespace

// Needs a current GL context, and throws if a shader does not build. The program for the backdrop
// copy is not made here but when CopyBackdrop first needs it.
GlRenderer::GlRenderer() {
    litProgram = LinkProgram("Lit", "", kLitVertex, "", kLitFragment);
    backgroundProgram = LinkProgram("Background", "", kBackgroundVertex, "", kBackgroundFragment);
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
    // The core profile draws nothing without a vertex array bound, even for shaders that make
    // their corners from gl_VertexID alone.
    glGenVertexArrays(1, &emptyVao);
    textured = std::make_unique<GlTexturedProgram>();

    static_assert(DETAIL_LEVELS == 4, "the mesh table has a column per level of detail");
    // One loop over the whole table: with four levels, i = 6 is mesh 6 / 4 = 1 at level 6 % 4 = 2.
    for (int i = 0; i < static_cast<int>(GlMesh::COUNT) * DETAIL_LEVELS; ++i) {
        const auto mesh = static_cast<GlMesh>(i / DETAIL_LEVELS);
        const MeshData data = BuildMesh(mesh, i % DETAIL_LEVELS);
        GpuMesh& gpu = meshes[static_cast<std::size_t>(i / DETAIL_LEVELS)]
                             [static_cast<std::size_t>(i % DETAIL_LEVELS)];
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        // The vertex array remembers its index buffer, so this must be bound while gpu.vao is;
        // drawing later binds the vertex array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        // Locations 0 and 1 are those the shaders name for position and normal. 2 to 9 stay off
        // here, as GlInstancing turns them on for the length of a draw.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        gpu.indexCount = static_cast<int>(data.indices.size());
    }
    // Unbound, so that a later index buffer binding cannot end up in the last mesh's vertex array.
    glBindVertexArray(0);
    instancing = std::make_unique<GlInstancing>();
}

// The GL context must still be current. GL ignores the name 0 in these calls, so a backdrop copy
// that was not needed takes no check. The two helpers are reset by hand so that their GL objects
// go within this body.
GlRenderer::~GlRenderer() {
    glDeleteFramebuffers(1, &backdropCopy.framebuffer);
    glDeleteTextures(1, &backdropCopy.texture);
    instancing.reset();
    for (auto& levels : meshes) {
        for (GpuMesh& gpu : levels) {
            glDeleteBuffers(1, &gpu.ibo);
            glDeleteBuffers(1, &gpu.vbo);
            glDeleteVertexArrays(1, &gpu.vao);
        }
    }
    glDeleteVertexArrays(1, &emptyVao);
    textured.reset();
    glDeleteProgram(copyProgram);
    glDeleteProgram(backgroundProgram);
    glDeleteProgram(litProgram);
}

void GlRenderer::DrawBackground(const GlFrame& frame) {
    // Drawn after the opaque parts, behind them: the depth test spares the pixels they
    // cover, all of them where a backdrop fills the screen.
    glDepthFunc(GL_LEQUAL);
    // The triangle lies at depth 1, the value the buffer is cleared to, so LEQUAL lets it through
    // just where no part wrote a nearer depth. It has no depth of its own to leave behind.
    glDepthMask(GL_FALSE);
    // The front face is whatever the last draw set, so the triangle could otherwise be culled.
    glDisable(GL_CULL_FACE);
    glUseProgram(backgroundProgram);
    glUniform4fv(background.top, 1, glm::value_ptr(frame.backgroundTop));
    glUniform4fv(background.bottom, 1, glm::value_ptr(frame.backgroundBottom));
    glBindVertexArray(emptyVao);
    // Vertices 0, 1 and 2 come out at (-1, -1), (3, -1) and (-1, 3): one triangle whose inside
    // holds the whole view from -1 to 1.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

// Draws one part by itself, with blending and depth writes as the caller set them; Draw uses it
// for the translucent ones. Culling must be on when it is called.
void GlRenderer::DrawItem(const GlDrawItem& item) {
    const glm::mat3 linear(item.model);
    const float det = glm::determinant(linear);
    // An even scale s gives a determinant of s cubed, so this cuts off at a scale of 0.0001. It
    // also keeps the inverse below from dividing by zero.
    if (std::abs(det) < 1e-12f) {
        return;  // scaled to nothing: hidden
    }
    // The left-handed view makes counter-clockwise triangles appear clockwise; a
    // mirroring scale flips them once more.
    glFrontFace(det > 0 ? GL_CW : GL_CCW);
    if (item.texture != 0) {
        // The textured program takes the part's values itself; the lit program's uniforms are left
        // as they were.
        textured->Use(item.model, item.colour, item.unlit, item.texture, item.uvTransform);
    } else {
        glUseProgram(litProgram);  // a no-op after another untextured part
        // The inverse transpose keeps normals upright on a stretched part: a scale of (2, 1, 1)
        // turns into (0.5, 1, 1) for them. Their length is put right in the fragment shader.
        const glm::mat3 normalMatrix = glm::inverseTranspose(linear);
        glUniformMatrix4fv(lit.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(lit.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(lit.colour, 1, glm::value_ptr(item.colour));
        glUniform1i(lit.unlit, item.unlit ? 1 : 0);
    }
    const GpuMesh& gpu = Mesh(item.mesh, item.detail);
    // Quads show both sides, so the culling goes off for them alone.
    if (item.mesh == GlMesh::QUAD) {
        glDisable(GL_CULL_FACE);
    }
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    if (item.mesh == GlMesh::QUAD) {
        glEnable(GL_CULL_FACE);
    }
}

// The detail is brought into the table's range; the mesh is not, and must be below COUNT.
const GlRenderer::GpuMesh& GlRenderer::Mesh(GlMesh mesh, int detail) const {
    return meshes[static_cast<std::size_t>(mesh)]
                 [static_cast<std::size_t>(std::clamp(detail, 0, DETAIL_LEVELS - 1))];
}

// Takes the opaque parts from `begin` to `end`; those from `end` to `itemsEnd` are the translucent
// ones, looked at only to decide on a backdrop. It also clears the target, so nothing may be drawn
// there before it.
void GlRenderer::DrawBatches(const GlFrame& frame, std::vector<GlDrawItem>::iterator begin,
                             std::vector<GlDrawItem>::iterator end,
                             std::vector<GlDrawItem>::iterator itemsEnd) {
    // Clearing keeps the memory, so the lists are not allocated anew each frame.
    instances.clear();
    batches.clear();
    // With no opaque part, &*begin would read past the end of the list.
    if (begin != end) {
        BuildInstanceBatches(
            std::span<const GlDrawItem>(&*begin, static_cast<std::size_t>(end - begin)), instances,
            batches);
    }
    // The batch with the nearest part first: the depth test then spares what a backdrop
    // behind the board would cover, which on a software renderer is most of a frame's work.
    batchOrder.clear();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        // Squared distances do for ordering and save the root. They are measured to a part's
        // origin, the fourth column of its matrix, not to its surface.
        float nearest = std::numeric_limits<float>::max();
        const InstanceBatch& batch = batches[b];
        for (int i = batch.first; i < batch.first + batch.count; ++i) {
            const glm::vec3 offset =
                glm::vec3(instances[static_cast<std::size_t>(i)].model[3]) - frame.eye;
            nearest = std::min(nearest, glm::dot(offset, offset));
        }
        batchOrder.emplace_back(nearest, static_cast<int>(b));
    }
    // Stable, so that batches at the same distance keep their order and do not swap from frame to
    // frame.
    std::stable_sort(batchOrder.begin(), batchOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!batches.empty()) {
        // Before the backdrop is handled, since CopyBackdrop draws from the uploaded instances
        // too.
        instancing->Begin(frame, instances);
    }
    GLint target = 0;
    GLint sampleBuffers = 0;
    // CopyBackdrop binds a framebuffer of its own, so the one in use now is remembered for it to
    // return to; it need not be the window's.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    // A copy cannot go into a multisampled target; a GPU draws the backdrop cheaply anyway.
    const int backdrop = sampleBuffers == 0 ? FindBackdrop(frame, end, itemsEnd) : -1;
    if (backdrop >= 0) {
        CopyBackdrop(frame, batches[static_cast<std::size_t>(backdrop)], target);
        // The copy has just written every pixel's colour, so only depth is cleared. glClear obeys
        // the depth mask, which is why each step that turns it off must turn it on again.
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (const auto& [nearest, b] : batchOrder) {
        // Already in the frame through the copy.
        if (b == backdrop) {
            continue;
        }
        const InstanceBatch& batch = batches[static_cast<std::size_t>(b)];
        const GpuMesh& gpu = Mesh(batch.mesh, batch.detail);
        instancing->Draw(batch, gpu.vao, gpu.indexCount);
        ++stats.drawCalls;
    }
    // With a backdrop, the gradient is in the kept picture already, wherever the backdrop leaves
    // it showing.
    if (backdrop < 0) {
        DrawBackground(frame);
    }
    glUseProgram(litProgram);
}

// Gives the index into `batches` of the one batch that can be kept as a picture, or -1. Reads the
// order DrawBatches has just sorted and changes nothing.
int GlRenderer::FindBackdrop(const GlFrame& frame, std::vector<GlDrawItem>::iterator translucent,
                             std::vector<GlDrawItem>::iterator end) const {
    if (batchOrder.empty()) {
        return -1;
    }
    // The farthest batch, if it is one unlit textured quad (or several) behind every other part.
    const auto [farthest, b] = batchOrder.back();
    // `farthest` is the squared distance of this batch's nearest part, so whatever is nearer than
    // that lies in front of all its parts.
    const InstanceBatch& batch = batches[static_cast<std::size_t>(b)];
    if (batch.texture == 0 || batch.mesh != GlMesh::QUAD) {
        return -1;
    }
    for (int i = batch.first; i < batch.first + batch.count; ++i) {
        // The w of the first normal column carries the unlit mark, which the instanced shader
        // reads as iNormal0.w with the same limit of 0.5.
        if (instances[static_cast<std::size_t>(i)].normal[0].w < 0.5f) {
            return -1;  // lit: it changes with the light
        }
    }
    const auto distance2 = [&](const glm::mat4& model) {
        const glm::vec3 offset = glm::vec3(model[3]) - frame.eye;
        return glm::dot(offset, offset);
    };
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const bool inside =
            static_cast<int>(i) >= batch.first && static_cast<int>(i) < batch.first + batch.count;
        // An equal distance refuses as well. The copy leaves no depth behind, so a part not
        // clearly in front would be drawn over the backdrop where the depth test should have
        // hidden it.
        if (!inside && distance2(instances[i].model) >= farthest) {
            return -1;
        }
    }
    // Translucent parts are blended over the finished copy, so they too must all be in front.
    for (auto it = translucent; it != end; ++it) {
        if (distance2(it->model) >= farthest) {
            return -1;
        }
    }
    return b;
}

// Redraws the kept picture if its key has changed, then copies it to `target`. It leaves `target`
// bound, with depth test, depth writes and culling on. The caller must have set the viewport and
// called the instancing's Begin.
void GlRenderer::CopyBackdrop(const GlFrame& frame, const InstanceBatch& backdrop, int target) {
    // Exact bits: the copy must be the picture this frame would draw.
    std::uint64_t key = 0xcbf29ce484222325ULL;
    // Mixes the bits of each float into the key one after another, so order counts as well as
    // value. Comparing bits means that 0.0 and -0.0 differ, which costs one redraw and nothing
    // else.
    const auto add = [&key](const float* values, int count) {
        for (int i = 0; i < count; ++i) {
            std::uint32_t word = 0;
            std::memcpy(&word, &values[i], sizeof word);
            key = (key ^ word) * 0x100000001b3ULL;
        }
    };
    // The upload count is part of the key, so a new count redraws the picture even when the
    // texture's name is the same.
    const float size[] = {static_cast<float>(frame.width), static_cast<float>(frame.height),
                          static_cast<float>(backdrop.texture),
                          static_cast<float>(frame.textureUploads)};
    add(size, 4);
    add(glm::value_ptr(frame.viewProjection), 16);
    add(glm::value_ptr(frame.backgroundTop), 4);
    add(glm::value_ptr(frame.backgroundBottom), 4);
    add(glm::value_ptr(backdrop.uvTransform), 4);
    for (int i = backdrop.first; i < backdrop.first + backdrop.count; ++i) {
        // The light is left out of the key, because FindBackdrop accepts only unlit parts, whose
        // colour does not depend on it.
        const InstanceData& part = instances[static_cast<std::size_t>(i)];
        add(glm::value_ptr(part.model), 16);
        add(glm::value_ptr(part.colour), 4);
    }
    auto& copy = backdropCopy;
    // Made when a backdrop is first found; 0 is GL's name for no object.
    if (copy.framebuffer == 0) {
        glGenFramebuffers(1, &copy.framebuffer);
        glGenTextures(1, &copy.texture);
    }
    // A new size gives the texture new storage with undefined contents, so `valid` goes off and
    // the block below must draw the picture again, even under an equal key.
    if (copy.width != frame.width || copy.height != frame.height) {
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frame.width, frame.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        // GL's usual minifying filter reads mipmaps, and this texture has none; without this
        // setting it would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.framebuffer);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               copy.texture, 0);
        copy.width = frame.width;
        copy.height = frame.height;
        copy.valid = false;
    }
    if (!copy.valid || copy.key != key) {
        // There is no clear here: either the gradient or a covering quad writes every pixel. The
        // viewport Draw set fits, as the texture has the frame's size.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.framebuffer);
        // This framebuffer has no depth buffer, so the order of drawing decides: first the
        // gradient, then the quads over it.
        glDisable(GL_DEPTH_TEST);
        // The backdrop writes every pixel it covers (no blending); where one of its quads
        // covers the whole view the gradient would be drawn for nothing, and its shader built
        // for nothing at the start.
        bool covered = false;
        for (int i = backdrop.first; i < backdrop.first + backdrop.count && !covered; ++i) {
            // Each quad is tried by itself. Two that cover the view only together do not count,
            // and the gradient is then drawn under them.
            covered =
                CoversTheView(frame.viewProjection, instances[static_cast<std::size_t>(i)].model,
                              frame.width, frame.height);
        }
        if (!covered) {
            DrawBackground(frame);
        }
        const GpuMesh& gpu = Mesh(backdrop.mesh, backdrop.detail);
        instancing->Draw(backdrop, gpu.vao, gpu.indexCount);
        ++stats.drawCalls;
        glEnable(GL_DEPTH_TEST);
        // Stored only after the drawing, so the key stands for what the texture now holds.
        copy.key = key;
        copy.valid = true;
    }
    // Needed on every path: a reused picture skips the drawing, but a resized or redrawn one has
    // left the copy's own framebuffer bound.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    if (copyProgram == 0) {
        copyProgram = LinkProgram("Backdrop copy", "", kCopyVertex, "", kCopyFragment);
        glUseProgram(copyProgram);
        // A program keeps its uniform values, so setting the sampler to unit 0 once is enough.
        glUniform1i(glGetUniformLocation(copyProgram, "uKept"), 0);
    }
    // The copy goes over the whole frame whatever depth is in the buffer, and writes none.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(copyProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Unbound, as the next redraw makes this texture the target, and sampling a texture while
    // drawing into it is undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

// Changes the caller's list: it fills in missing details and reorders the parts, opaque ones
// first, then the translucent ones from far to near.
void GlRenderer::Draw(const GlFrame& frame, std::vector<GlDrawItem>& items) {
    stats = {};
    for (GlDrawItem& item : items) {
        const float unitPixels =
            ProjectedUnitPixels(item.model, frame.viewProjection, frame.focalPixels);
        // A negative detail asks for one to be picked from the part's size on screen; one already
        // set is kept. The choice is stored in the part, where DrawItem finds it.
        if (item.detail < 0) {
            item.detail = DetailLevel(item.mesh, unitPixels);
        }
        // The same limit as in DrawItem, so parts scaled to nothing are not counted. Three indices
        // make a triangle; finestTriangles is what the frame would take with each part at the
        // highest level.
        if (std::abs(glm::determinant(glm::mat3(item.model))) >= 1e-12f) {
            ++stats.parts;
            stats.triangles += Mesh(item.mesh, item.detail).indexCount / 3;
            stats.finestTriangles += Mesh(item.mesh, DETAIL_LEVELS - 1).indexCount / 3;
        }
    }
    // CopyBackdrop also draws under this viewport, into a texture of the same size.
    glViewport(0, 0, frame.width, frame.height);
    glClearColor(frame.backgroundBottom.r, frame.backgroundBottom.g, frame.backgroundBottom.b,
                 1.0f);
    // Depth 1 is the far plane, where the background triangle lies; a smaller value would hide the
    // gradient.
    glClearDepth(1.0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    textured->BeginFrame(frame);
    // glUniform calls go to the program in use, so this follows the textured program's BeginFrame.
    glUseProgram(litProgram);
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform3fv(lit.lightDirection, 1, glm::value_ptr(frame.lightDirection));
    glUniform3fv(lit.lightColour, 1, glm::value_ptr(frame.lightColour));
    glUniform3fv(lit.skyAmbient, 1, glm::value_ptr(frame.skyAmbient));
    glUniform3fv(lit.groundAmbient, 1, glm::value_ptr(frame.groundAmbient));
    glUniform3fv(lit.eye, 1, glm::value_ptr(frame.eye));

    const auto distance2 = [&](const GlDrawItem& item) {
        const glm::vec3 offset = glm::vec3(item.model[3]) - frame.eye;
        return glm::dot(offset, offset);
    };
    // Opaque first, in batches, then the background gradient behind them; translucent ones
    // after, farthest first, without writing depth.
    const auto translucent = std::stable_partition(
        items.begin(), items.end(), [](const GlDrawItem& item) { return item.colour.a >= 0.999f; });
    // Opaque starts at an alpha of 0.999, so 254 / 255 = 0.996 already counts as translucent. The
    // iterators stay good through the call, as the list keeps its size.
    DrawBatches(frame, items.begin(), translucent, items.end());
    if (translucent != items.end()) {
        // What lies behind must be in the frame before something is blended over it. Equal
        // distances keep the order they had, so overlapping parts do not flicker.
        std::stable_sort(translucent, items.end(), [&](const GlDrawItem& a, const GlDrawItem& b) {
            return distance2(a) > distance2(b);
        });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // The depth test stays on, so opaque parts still hide these; without writes, one
        // translucent part cannot cut a piece out of another.
        glDepthMask(GL_FALSE);
        for (auto it = translucent; it != items.end(); ++it) {
            DrawItem(*it);
        }
        // The next frame's glClear could not reset the depth buffer with the mask still off.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
    // Back to GL's own default; the batches and DrawItem set the front face for themselves.
    glFrontFace(GL_CCW);
}

// Reads from whichever framebuffer is bound for reading, so it belongs after Draw and before the
// buffers are swapped. Gives four bytes per pixel, top row first; the sizes must not be negative.
std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    // Rows follow each other without padding, as the size of `pixels` assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows start at the bottom; images start at the top.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Swaps row y with row height - 1 - y, up to the middle: of 5 rows, 0 goes with 4 and 1 with
    // 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (height - 1 - y) * row);
    }
    // Starts at byte 3, the first pixel's alpha, and goes on one pixel at a time.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;  // the picture is opaque whatever blending left in alpha
    }
    return pixels;
}

}  // namespace Engine::Sdl
