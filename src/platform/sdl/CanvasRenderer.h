// Draws every canvas of the scene over the 3D picture: rectangles, rounded panels, nine-sliced
// frames, SVG icons and text, in hierarchy order with premultiplied alpha.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/CanvasDrawList.h"
#include "platform/raster/Bitmap.h"

namespace Engine {
class Scene;
class TextMeasurer;
}  // namespace Engine
namespace Engine::Raster {
class SvgRasterizer;
class TextRasterizer;
}  // namespace Engine::Raster

namespace Engine::Sdl {

// Pictures come from platform/raster at the size they are shown (the rectangle's size times
// the canvas scale), are uploaded once and kept while they are drawn; one that has not been
// drawn for a while is let go. Animated poses (a menu sliding or growing) scale the uploaded
// picture instead of drawing it again.
//
// While it exists, the process measures text with the same layout it draws with.
class CanvasRenderer {
  public:
    CanvasRenderer();
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Draws into the current framebuffer of the given pixel size; the depth buffer is left
    // as the scene drew it. Prepare, then Draw.
    void Render(Scene& scene, int width, int height);
    // Collects what every canvas shows now; returns its fingerprint.
    std::uint64_t Prepare(Scene& scene);
    // Draws what Prepare collected.
    void Draw(int width, int height);
    // Draws one list (for a canvas already collected).
    void Draw(const std::vector<UiDrawItem>& items, int width, int height);

    // Frames a picture may stay unused before it is let go.
    static constexpr std::uint64_t UNUSED_FRAMES = 120;
    std::size_t CachedTextures() const { return textures.size(); }
    std::size_t DrawCallsLastFrame() const { return drawCalls; }

  private:
    struct Texture {
        unsigned id = 0;
        int width = 0;
        int height = 0;
        float originX = 0.0f;
        float originY = 0.0f;
        std::uint64_t lastUsed = 0;
    };
    struct Quad {
        glm::vec4 rect;  // x, y, w, h in the item's space
        glm::vec4 uv;    // u0, v top, u1, v bottom
    };

    void MakeGlObjects();
    Texture* Upload(const std::string& key, const Raster::Bitmap& bitmap);
    Texture* Find(const std::string& key);
    Texture& White();
    void DrawItem(const UiDrawItem& item, const glm::mat4& toClip);
    void DrawImage(const UiDrawItem& item, const glm::mat4& toClip);
    void DrawText(const UiDrawItem& item, const glm::mat4& toClip);
    void DrawSliced(const UiDrawItem& item, const glm::mat4& toClip, const Texture& texture,
                    const glm::vec4& borders, const glm::vec4& texelBorders);
    void DrawQuads(const glm::mat4& matrix, const Texture& texture, const glm::vec4& colour,
                   const std::vector<Quad>& quads, int fill = 0, float amount = 1.0f,
                   bool clockwise = true);
    void Evict();
    void Report(const std::string& problem);

    std::shared_ptr<Raster::TextRasterizer> text;
    std::unique_ptr<Raster::SvgRasterizer> svg;
    std::shared_ptr<TextMeasurer> previousMeasurer;
    std::unordered_map<std::string, Texture> textures;
    std::set<std::string> reported;
    std::vector<std::vector<UiDrawItem>> lists;  // one per enabled canvas, reused
    std::size_t listCount = 0;
    std::vector<float> vertices;  // reused: x, y, u, v per corner
    std::uint64_t frame = 0;
    std::size_t drawCalls = 0;
    unsigned program = 0;
    unsigned vao = 0;
    unsigned vbo = 0;
    struct {
        int matrix, fillRect, colour, fill, amount, clockwise, texture;
    } uniforms{};
};

}  // namespace Engine::Sdl
