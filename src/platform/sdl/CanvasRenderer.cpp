// Canvas drawing with OpenGL: textured quads from the rasterised pictures and text.
#include "platform/sdl/CanvasRenderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/TextMetrics.h"
#include "platform/raster/SvgRasterizer.h"
#include "platform/raster/TextRasterizer.h"
#include "platform/sdl/FrameSignature.h"
#include "platform/sdl/GlProgram.h"

namespace Engine::Sdl {

namespace {

// Quads come as triangles in the item's own space; fills cut by the position within uFillRect.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uMatrix;
uniform vec4 uFillRect;
out vec2 vUv;
out vec2 vFill;
void main() {
    vUv = aUv;
    vFill = (aPosition - uFillRect.xy) / max(uFillRect.zw, vec2(1e-6));
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

// Colours and textures are premultiplied; fills cut the quad by its own coordinates.
const char* const kFragment = R"(#version 330 core
in vec2 vUv;
in vec2 vFill;
uniform sampler2D uTexture;
uniform vec4 uColour;
uniform int uFill;
uniform float uAmount;
uniform bool uClockwise;
out vec4 fragColour;
void main() {
    if (uFill == 1 && vFill.x > uAmount) discard;
    if (uFill == 2 && vFill.y > uAmount) discard;
    if (uFill == 3) {
        vec2 d = vFill - vec2(0.5);
        float angle = atan(uClockwise ? d.x : -d.x, d.y);
        if (angle < 0.0) angle += 6.28318530718;
        if (angle > uAmount * 6.28318530718) discard;
    }
    fragColour = texture(uTexture, vUv) * uColour;
}
)";

// The cast relies on both enums giving left, centre and right the same values.
Raster::TextAlign AlignOf(TextAnchor anchor) {
    return static_cast<Raster::TextAlign>(HorizontalOf(anchor));
}

// The text goes last, so a '|' inside it cannot run into a later field. Colour is left out because
// the shader applies it: one texture serves the same text in different colours. Any new style
// field that changes the glyphs has to be added here, or stale pictures would be reused.
std::string TextKey(const std::string& text, const TextStyle& style, float wrap,
                    Raster::TextAlign align) {
    std::string key = "t|" + style.font + "|" + std::to_string(style.size) + "|" +
                      (style.bold ? "b" : "") + (style.italic ? "i" : "") + "|" +
                      std::to_string(style.lineSpacing) + "|" + style.language + "|" +
                      std::to_string(wrap) + "|" + std::to_string(static_cast<int>(align)) + "|";
    key += text;
    return key;
}

// An axis-aligned matrix at the canvas's own scale: nothing animates it.
bool AtRest(const glm::mat4& m, float scale) {
    // Translation is not tested, so a widget that only slides still counts as at rest, while one
    // turned or grown to 1.1 times the canvas scale does not.
    return std::abs(m[0][1]) < 1e-4f && std::abs(m[1][0]) < 1e-4f &&
           std::abs(m[0][0] - scale) < 1e-3f && std::abs(m[1][1] - scale) < 1e-3f;
}

}  // namespace

CanvasRenderer::CanvasRenderer() : svg(std::make_unique<Raster::SvgRasterizer>()) {
    // One font system for measuring and drawing: the process's, when it already has one.
    previousMeasurer = TextMetrics::CurrentShared();
    // The cast also gives null when no measurer was installed; a new rasterizer then serves both
    // measuring and drawing. GL objects are not made here but at the first list that has items.
    if (auto* pango = dynamic_cast<Raster::PangoTextMeasurer*>(previousMeasurer.get())) {
        text = pango->Shared();
    } else {
        text = std::make_shared<Raster::TextRasterizer>();
        TextMetrics::Install(std::make_shared<Raster::PangoTextMeasurer>(text));
    }
}

void CanvasRenderer::MakeGlObjects() {
    program = LinkProgram("Canvas", "", kVertex, "", kFragment);
    uniforms.matrix = glGetUniformLocation(program, "uMatrix");
    uniforms.fillRect = glGetUniformLocation(program, "uFillRect");
    uniforms.colour = glGetUniformLocation(program, "uColour");
    uniforms.fill = glGetUniformLocation(program, "uFill");
    uniforms.amount = glGetUniformLocation(program, "uAmount");
    uniforms.clockwise = glGetUniformLocation(program, "uClockwise");
    uniforms.texture = glGetUniformLocation(program, "uTexture");

    // The vertex array remembers the buffer and the layout of 16 bytes per corner, position then
    // uv, at the locations 0 and 1 named in the vertex shader. Later draws only refill the buffer.
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glBindVertexArray(0);
}

// The GL context has to be current here. GL ignores the name zero, so a renderer that never drew
// has nothing special to handle.
CanvasRenderer::~CanvasRenderer() {
    for (auto& [key, texture] : textures) {
        glDeleteTextures(1, &texture.id);
    }
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
    TextMetrics::Install(previousMeasurer);
}

void CanvasRenderer::Report(const std::string& problem) {
    // insert reports true only for a new message, so an item that fails in every frame is logged
    // once.
    if (reported.insert(problem).second) {
        std::cerr << "burrow: " << problem << "\n";
    }
}

// A lookup also marks the picture as used in this frame, which is what keeps it from Evict. The
// returned pointer survives later uploads, since a rehash does not move the map's elements; only
// erasing the entry ends it.
CanvasRenderer::Texture* CanvasRenderer::Find(const std::string& key) {
    const auto found = textures.find(key);
    if (found == textures.end()) {
        return nullptr;
    }
    found->second.lastUsed = frame;
    return &found->second;
}

// Call this only after Find has missed the key: assigning over an existing entry would lose its GL
// name without deleting the texture.
CanvasRenderer::Texture* CanvasRenderer::Upload(const std::string& key,
                                                const Raster::Bitmap& bitmap) {
    Texture texture;
    texture.width = bitmap.width;
    texture.height = bitmap.height;
    texture.originX = bitmap.originX;
    texture.originY = bitmap.originY;
    texture.lastUsed = frame;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL counts the row length in pixels and the bitmap in bytes: a stride of 256 is 64 pixels,
    // even if only 60 are shown. It goes back to 0 after the upload, meaning "as wide as the
    // image", so that other uploads are not skewed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.stride / 4);
    // Cairo's native-endian ARGB words are B, G, R, A bytes here.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; with GL's
    // default the texture would be incomplete. Clamping keeps the opposite edge from bleeding in
    // when the picture is scaled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return &(textures[key] = texture);
}

// Plain rectangles use the same shader as pictures: a white texel times the colour is the colour
// itself. Evict spares this key.
CanvasRenderer::Texture& CanvasRenderer::White() {
    if (Texture* white = Find("white")) {
        return *white;
    }
    Raster::Bitmap bitmap;
    bitmap.width = 1;
    bitmap.height = 1;
    bitmap.stride = 4;
    bitmap.pixels = {255, 255, 255, 255};
    return *Upload("white", bitmap);
}

void CanvasRenderer::Render(Scene& scene, int width, int height) {
    Prepare(scene);
    Draw(width, height);
}

// Whatever changes the picture should also go into the signature, or the fingerprint stays the
// same while the picture differs. The items point at live Text and Image components, which Draw
// reads again, so these must outlive the Draw that follows.
std::uint64_t CanvasRenderer::Prepare(Scene& scene) {
    FrameSignature signature;
    listCount = 0;
    for (const Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        if (!canvas->enabled) {
            continue;
        }
        // The lists grow but are not shrunk. Those past listCount are left over from frames with
        // more canvases, and Draw does not reach them.
        if (lists.size() <= listCount) {
            lists.emplace_back();
        }
        std::vector<UiDrawItem>& items = lists[listCount++];
        CanvasDrawList::Build(*canvas, items);
        // The item count separates the canvases, so the same items split differently between two
        // of them give another input.
        signature.Add(static_cast<std::uint32_t>(items.size()));
        for (const UiDrawItem& item : items) {
            signature.Add(item.matrix);
            signature.Add(glm::vec4(item.rect.x, item.rect.y, item.rect.width, item.rect.height));
            signature.Add(glm::vec4(item.color.r, item.color.g, item.color.b, item.color.a));
            // An inactive clip adds a fixed value, so whatever its unused box holds cannot change
            // the fingerprint.
            signature.Add(item.clip.active ? item.clip.box : glm::vec4(-1.0f));
            signature.Add(item.canvasScale);
            if (item.text != nullptr) {
                const Text& label = *item.text;
                signature.Add(label.text);
                signature.Add(label.font);
                signature.Add(static_cast<std::uint32_t>(item.fontSize));
                // Packed into one number: the style takes the low four bits, so alignment 4 with
                // style 1 gives 65.
                signature.Add(static_cast<std::uint32_t>(label.alignment) * 16 +
                              static_cast<std::uint32_t>(label.fontStyle));
                signature.Add(glm::vec4(item.textBox.x, item.textBox.y, item.textBox.width,
                                        item.textBox.height));
            } else if (item.image != nullptr) {
                const Image& image = *item.image;
                signature.Add(image.sprite);
                // The two flags take the low two bits and the fill method the next two: type 1,
                // method 2, clockwise, without kept aspect gives 16 + 8 + 2 = 26.
                signature.Add(static_cast<std::uint32_t>(image.type) * 16 +
                              static_cast<std::uint32_t>(image.fillMethod) * 4 +
                              (image.fillClockwise ? 2u : 0u) + (image.preserveAspect ? 1u : 0u));
                signature.Add(image.fillAmount);
                signature.Add(image.cornerRadius);
            }
        }
    }
    return signature.Value();
}

void CanvasRenderer::Draw(int width, int height) {
    for (std::size_t i = 0; i < listCount; ++i) {
        Draw(lists[i], width, height);
    }
    // The frame counter moves on only after all lists are drawn, so pictures shared between
    // canvases carry the same use time. Calling the overload for a single list neither advances
    // the counter nor evicts anything.
    ++frame;
    Evict();
}

void CanvasRenderer::Draw(const std::vector<UiDrawItem>& list, int width, int height) {
    drawCalls = 0;
    if (list.empty()) {
        return;
    }
    if (program == 0) {
        MakeGlObjects();  // at the first draw: the first frame compiles what it draws first
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source factor is one because texture and colour already carry their alpha; multiplying
    // by it again would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform1i(uniforms.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Pixels to clip space; depth is flattened so turned widgets never clip.
    glm::mat4 toClip =
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    toClip = toClip * glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, 0.0f));
    bool scissor = false;
    for (const UiDrawItem& item : list) {
        // The scissor box is in framebuffer pixels from the bottom left, like the projection
        // above. Rounding outwards keeps partly covered pixels: 10.4 to 20.2 becomes x 10, width
        // 11. GL rejects negative sizes, so an inverted box is made empty and hides the item.
        if (item.clip.active) {
            if (!scissor) {
                glEnable(GL_SCISSOR_TEST);
                scissor = true;
            }
            const int x0 = static_cast<int>(std::floor(item.clip.box.x));
            const int y0 = static_cast<int>(std::floor(item.clip.box.y));
            const int x1 = static_cast<int>(std::ceil(item.clip.box.z));
            const int y1 = static_cast<int>(std::ceil(item.clip.box.w));
            glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        } else if (scissor) {
            glDisable(GL_SCISSOR_TEST);
            scissor = false;
        }
        // Caught per item, so one picture that fails does not stop the rest, and the state below
        // is still restored. Nothing is cached when rasterising throws, so the item is tried again
        // at the next draw.
        try {
            DrawItem(item, toClip);
        } catch (const std::exception& error) {
            Report(error.what());
        }
    }
    if (scissor) {
        glDisable(GL_SCISSOR_TEST);
    }
    // These are fixed values, not the ones found on entry: whatever draws next gets depth testing
    // and writing on and blending off.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void CanvasRenderer::DrawItem(const UiDrawItem& item, const glm::mat4& toClip) {
    if (item.text != nullptr) {
        DrawText(item, toClip);
    } else {
        DrawImage(item, toClip);
    }
}

void CanvasRenderer::DrawQuads(const glm::mat4& matrix, const Texture& texture,
                               const glm::vec4& colour, const std::vector<Quad>& quads, int fill,
                               float amount, bool clockwise) {
    // All quads of an item in one draw: a nine-sliced panel is one call, not nine.
    vertices.clear();
    for (const Quad& quad : quads) {
        // Empty quads are normal here: a sliced panel without a left border has a first column of
        // zero width.
        if (quad.rect.z <= 0.0f || quad.rect.w <= 0.0f) {
            continue;
        }
        const float x0 = quad.rect.x;
        const float y0 = quad.rect.y;
        const float x1 = quad.rect.x + quad.rect.z;
        const float y1 = quad.rect.y + quad.rect.w;
        // uv: u0, v at the top, u1, v at the bottom; the picture's rows run top down.
        const float corners[6][4] = {
            {x0, y0, quad.uv.x, quad.uv.w}, {x1, y0, quad.uv.z, quad.uv.w},
            {x0, y1, quad.uv.x, quad.uv.y}, {x0, y1, quad.uv.x, quad.uv.y},
            {x1, y0, quad.uv.z, quad.uv.w}, {x1, y1, quad.uv.z, quad.uv.y}};
        for (const auto& corner : corners) {
            vertices.insert(vertices.end(), corner, corner + 4);
        }
    }
    if (vertices.empty()) {
        return;
    }
    // Matches the blend function: red at half alpha, (1, 0, 0, 0.5), is sent as (0.5, 0, 0, 0.5).
    const glm::vec4 premultiplied(glm::vec3(colour) * colour.a, colour.a);
    glUniformMatrix4fv(uniforms.matrix, 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform4fv(uniforms.colour, 1, glm::value_ptr(premultiplied));
    glUniform1i(uniforms.fill, fill);
    glUniform1f(uniforms.amount, amount);
    glUniform1i(uniforms.clockwise, clockwise ? 1 : 0);
    // The fill is measured over the first quad alone, so a partial fill works only for items of
    // one quad. DrawSliced keeps the default fill of 0, for which the shader cuts nothing.
    glUniform4fv(uniforms.fillRect, 1, glm::value_ptr(quads.front().rect));
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // Giving the buffer new storage for each item lets the driver keep the old data for draws
    // still pending instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    // Four floats make a corner and six corners a quad, so a full nine-sliced panel draws 54
    // vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
    ++drawCalls;
}

// The same borders come in two units: borders in the item's space place the quads, texelBorders in
// texture pixels pick the uvs. Only the first are shrunk for a small rectangle, so its corners are
// squeezed rather than cropped.
void CanvasRenderer::DrawSliced(const UiDrawItem& item, const glm::mat4& toClip,
                                const Texture& texture, const glm::vec4& borders,
                                const glm::vec4& texelBorders) {
    // Borders keep their size; a rectangle smaller than both borders shrinks them evenly.
    const UiRect& r = item.rect;
    glm::vec4 b = borders;  // left, top, right, bottom
    const float across = b.x + b.z;
    const float down = b.y + b.w;
    // Borders of 20 and 20 in a width of 30 become 15 and 15. The middle column is then zero wide
    // and DrawQuads skips it.
    if (across > r.width && across > 0.0f) {
        b.x *= r.width / across;
        b.z *= r.width / across;
    }
    if (down > r.height && down > 0.0f) {
        b.y *= r.height / down;
        b.w *= r.height / down;
    }
    const float xs[4] = {r.XMin(), r.XMin() + b.x, r.XMax() - b.z, r.XMax()};
    // Listed from the top to pair with vs, whose zero is the picture's top row. Each quad still
    // starts at its lower edge, hence ys[row + 1] as its y.
    const float ys[4] = {r.YMax(), r.YMax() - b.y, r.YMin() + b.w, r.YMin()};  // top down
    const float w = static_cast<float>(texture.width);
    const float h = static_cast<float>(texture.height);
    // With a texture 40 wide and borders of 10 the cuts fall at 0, 0.25, 0.75 and 1.
    const float us[4] = {0.0f, texelBorders.x / w, 1.0f - texelBorders.z / w, 1.0f};
    const float vs[4] = {0.0f, texelBorders.y / h, 1.0f - texelBorders.w / h, 1.0f};
    std::vector<Quad> quads;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Quad q;
            q.rect = {xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
            q.uv = {us[col], vs[row], us[col + 1], vs[row + 1]};
            quads.push_back(q);
        }
    }
    DrawQuads(toClip * item.matrix, texture, item.color, quads);
}

void CanvasRenderer::DrawImage(const UiDrawItem& item, const glm::mat4& toClip) {
    const Image& image = *item.image;
    const UiRect& r = item.rect;
    // These numbers are the shader's uFill: 0 draws everything, 1 cuts along x, 2 along y, 3 by
    // angle. The order of the fill methods must stay in step with it.
    const int fill = image.type == Image::Type::FILLED ? 1 + static_cast<int>(image.fillMethod) : 0;
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    const glm::mat4 matrix = toClip * item.matrix;
    const float scale = item.canvasScale;

    if (image.sprite.empty()) {
        // Only unfilled panels are rounded; with a fill the rectangle is drawn square, as a single
        // quad that the shader can cut.
        if (image.cornerRadius > 0.0f && fill == 0) {
            const float radiusPx = image.cornerRadius * scale;
            // The radius is keyed in quarter pixels, so 7.9 and 8.0 both give 32 and share a
            // texture, whichever was made first.
            const std::string key =
                "r|" + std::to_string(static_cast<int>(std::lround(radiusPx * 4)));
            Texture* texture = Find(key);
            if (texture == nullptr) {
                texture = Upload(key, Raster::RoundedCorners(radiusPx));
            }
            // Takes the texture as two corners around a middle of two texels: a width of 18 gives
            // corners of 8 texels, which at scale 2 cover 4 units of the item.
            const float whole = static_cast<float>(texture->width - 2) * 0.5f;
            const float local = whole / scale;
            DrawSliced(item, toClip, *texture, glm::vec4(local), glm::vec4(whole));
            return;
        }
        DrawQuads(matrix, White(), item.color, {{{r.x, r.y, r.width, r.height}, {0, 0, 1, 1}}},
                  fill, amount, true);
        return;
    }

    const Raster::SpriteInfo& info = svg->Info(image.sprite);
    if (image.type == Image::Type::SLICED) {
        // The picture is made at the sprite's own size times the scale, not at the rectangle's, so
        // resizing a panel reuses its texture. At scale 1.5 a sprite of 32 units becomes 48 texels
        // and a border of 8 becomes 12.
        const int w = std::max(1, static_cast<int>(std::lround(info.size.x * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(info.size.y * scale)));
        const std::string key =
            "s|" + image.sprite + "|" + std::to_string(w) + "x" + std::to_string(h);
        Texture* texture = Find(key);
        if (texture == nullptr) {
            texture = Upload(key, svg->Render(image.sprite, w, h));
        }
        DrawSliced(item, toClip, *texture, info.slice, info.slice * scale);
        return;
    }
    // Whole: fitted into the rectangle with its own shape kept, or stretched to it.
    UiRect box = r;
    if (image.preserveAspect && info.size.x > 0.0f && info.size.y > 0.0f) {
        // The tighter side decides: a 100 by 50 sprite in a 60 by 60 rectangle gets 0.6 and
        // becomes 60 by 30, centred. A fill is then measured over this box, not over the whole
        // rectangle.
        const float fit = std::min(r.width / info.size.x, r.height / info.size.y);
        box.width = info.size.x * fit;
        box.height = info.size.y * fit;
        box.x = r.Center().x - box.width * 0.5f;
        box.y = r.Center().y - box.height * 0.5f;
    }
    // At least one pixel, so a tiny box still has a picture to upload. A rectangle that changes
    // size adds a texture for each new pixel size, and the old ones stay until Evict drops them.
    const int w = std::max(1, static_cast<int>(std::lround(box.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(box.height * scale)));
    const std::string key = "s|" + image.sprite + "|" + std::to_string(w) + "x" + std::to_string(h);
    Texture* texture = Find(key);
    if (texture == nullptr) {
        texture = Upload(key, svg->Render(image.sprite, w, h));
    }
    DrawQuads(matrix, *texture, item.color, {{{box.x, box.y, box.width, box.height}, {0, 0, 1, 1}}},
              fill, amount, image.fillClockwise);
}

void CanvasRenderer::DrawText(const UiDrawItem& item, const glm::mat4& toClip) {
    const Text& label = *item.text;
    const float scale = item.canvasScale;
    // Text is laid out in real pixels, font size and wrap width both times the canvas scale, and
    // the quad below divides by the scale to return to the item's units.
    TextStyle style = label.Style(static_cast<float>(item.fontSize) * scale);
    const bool wrap = label.horizontalOverflow == HorizontalWrapMode::WRAP;
    const float wrapPx = wrap ? item.textBox.width * scale : 0.0f;
    const Raster::TextAlign align = AlignOf(label.alignment);
    const std::string key = TextKey(label.text, style, wrapPx, align);
    Texture* texture = Find(key);
    if (texture == nullptr) {
        texture = Upload(key, text->Render(label.text, style, wrapPx, align));
    }
    // The layout's top-left corner goes to the text box's top-left corner.
    const UiRect& box = item.textBox;
    Quad quad;
    // The origin is where the layout's corner lies inside the bitmap, which may reach beyond it.
    // With height 40, originY 4 and scale 2 the quad starts 18 units below the box's top and is 20
    // high, so it reaches 2 above.
    quad.rect = {box.XMin() - texture->originX / scale,
                 box.YMax() - (static_cast<float>(texture->height) - texture->originY) / scale,
                 static_cast<float>(texture->width) / scale,
                 static_cast<float>(texture->height) / scale};
    quad.uv = {0.0f, 0.0f, 1.0f, 1.0f};
    glm::mat4 matrix = item.matrix;
    if (AtRest(matrix, scale)) {
        // Whole pixels keep the glyphs sharp.
        const glm::vec4 corner = matrix * glm::vec4(quad.rect.x, quad.rect.y + quad.rect.w, 0, 1);
        const glm::vec2 snap(std::round(corner.x) - corner.x, std::round(corner.y) - corner.y);
        matrix = glm::translate(glm::mat4(1.0f), glm::vec3(snap, 0.0f)) * matrix;
    }
    DrawQuads(toClip * matrix, *texture, item.color, {quad});
}

// Runs after drawing because it ends pointers handed out by Find. A picture last used in frame 10
// is kept through frame 130 and deleted at 131; if it is needed again, the missed lookup makes it
// anew.
void CanvasRenderer::Evict() {
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->first != "white" && frame > UNUSED_FRAMES &&
            it->second.lastUsed + UNUSED_FRAMES < frame) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine::Sdl
