// The user interface's icons and frames: hand-written SVG files under assets/ui/, drawn by
// librsvg at the size they are shown.
#pragma once

#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/raster/Bitmap.h"

typedef struct _RsvgHandle RsvgHandle;

namespace Engine {
class ResourceFolder;
}

namespace Engine::Raster {

// One unit of an SVG's own size is one canvas unit. A frame meant to be nine-sliced names its
// borders on the root element, in those units: data-slice="left top right bottom".
struct SpriteInfo {
    glm::vec2 size{0.0f};
    glm::vec4 slice{0.0f};  // left, top, right, bottom
};

class SvgRasterizer {
  public:
    // Sprites are read through the process's resource folder ("ui/<name>.svg").
    SvgRasterizer() = default;
    ~SvgRasterizer();
    SvgRasterizer(const SvgRasterizer&) = delete;
    SvgRasterizer& operator=(const SvgRasterizer&) = delete;

    // Throws std::runtime_error naming the file when it is missing or not valid SVG.
    const SpriteInfo& Info(const std::string& name);
    // The whole picture fitted into width x height pixels, keeping its shape, centred.
    Bitmap Render(const std::string& name, int width, int height);

    static std::string PathOf(const std::string& name) { return "ui/" + name + ".svg"; }

  private:
    struct Loaded {
        RsvgHandle* handle = nullptr;
        SpriteInfo info;
    };
    Loaded& Load(const std::string& name);

    std::map<std::string, Loaded> sprites;
};

// A rounded rectangle in white, radius pixels, made to be nine-sliced: its side is twice the
// whole radius plus two, and its borders are the whole radius.
Bitmap RoundedCorners(float radius);

// Parses data-slice="l t r b" from an SVG's text (zeros when absent).
glm::vec4 ParseSliceBorders(const std::string& svg);

}  // namespace Engine::Raster
