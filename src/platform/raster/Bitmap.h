// A picture in memory: premultiplied alpha, 32 bits a pixel, as Cairo draws it.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine::Raster {

// Rows top first; each pixel a native-endian 32-bit ARGB word (B, G, R, A bytes on a
// little-endian machine), colour premultiplied by alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per row
    std::vector<std::uint8_t> pixels;
    // For text: where the layout's top-left corner lies in the picture, in pixels.
    float originX = 0.0f;
    float originY = 0.0f;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Alpha of a pixel (0 to 255).
    std::uint8_t AlphaAt(int x, int y) const {
        const auto word = static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4;
        const std::uint32_t argb = static_cast<std::uint32_t>(pixels[word]) |
                                   static_cast<std::uint32_t>(pixels[word + 1]) << 8 |
                                   static_cast<std::uint32_t>(pixels[word + 2]) << 16 |
                                   static_cast<std::uint32_t>(pixels[word + 3]) << 24;
        return static_cast<std::uint8_t>(argb >> 24);
    }
};

}  // namespace Engine::Raster
