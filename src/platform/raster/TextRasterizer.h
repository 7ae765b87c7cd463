// Text laid out by Pango and drawn by Cairo into memory: the one layout behind both the
// sizes that widgets measure and the pictures that the backend uploads.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/TextMetrics.h"
#include "platform/raster/Bitmap.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoLayout PangoLayout;

namespace Engine::Raster {

enum class TextAlign { LEFT = 0, CENTER = 1, RIGHT = 2 };

// Fontconfig picks a face for each script and falls back per run; HarfBuzz shapes (Thai
// marks, Hangul, Devanagari alike). Hinting is off, so a layout at twice the size is twice as
// big: canvas-unit measurements match the pixels drawn at any scale.
//
// Layouts are kept per (text, style, wrap width, alignment) and the least recently used go
// once there are more than `capacity`.
class TextRasterizer {
  public:
    // The size every measurement is made at and scaled from.
    static constexpr float MEASURE_SIZE = 64.0f;

    explicit TextRasterizer(std::size_t capacity = 2048);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The logical size; wrapWidth > 0 breaks lines there.
    TextSize Measure(std::string_view text, const TextStyle& style, float wrapWidth);
    // The text in white (tinted when drawn). Wrapped text is laid out across wrapWidth with
    // its lines aligned in it; the picture covers the ink and the layout box, and its origin
    // says where the box's top-left corner lies.
    Bitmap Render(std::string_view text, const TextStyle& style, float wrapWidth, TextAlign align);

    std::size_t CachedLayouts() const { return entries.size(); }
    void Clear();

    // The families fontconfig resolves the text's runs to, in order of the runs: to check
    // that each script found a font of its own.
    std::string FontsUsed(std::string_view text, const TextStyle& style);
    // Characters no font could draw (the boxes of missing glyphs); 0 for readable text.
    int UnknownGlyphs(std::string_view text, const TextStyle& style);

  private:
    struct Entry {
        PangoLayout* layout = nullptr;
        TextSize size;
        std::list<std::string>::iterator use;
    };
    Entry& Layout(std::string_view text, const TextStyle& style, float wrapWidth, TextAlign align);
    void EnsureContext();

    std::size_t capacity;
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    std::unordered_map<std::string, Entry> entries;
    std::list<std::string> recency;  // most recent first
};

// The widgets' measurer backed by a rasterizer: the process installs it so that preferred
// sizes and best fit use the real layout.
class PangoTextMeasurer : public TextMeasurer {
  public:
    explicit PangoTextMeasurer(
        std::shared_ptr<TextRasterizer> rasterizer = std::make_shared<TextRasterizer>())
        : rasterizer(std::move(rasterizer)) {}
    TextSize Measure(std::string_view text, const TextStyle& style, float wrapWidth) override {
        return rasterizer->Measure(text, style, wrapWidth);
    }
    TextRasterizer& Rasterizer() { return *rasterizer; }
    const std::shared_ptr<TextRasterizer>& Shared() const { return rasterizer; }

  private:
    std::shared_ptr<TextRasterizer> rasterizer;
};

}  // namespace Engine::Raster
