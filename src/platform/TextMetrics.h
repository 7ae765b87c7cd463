// How big a text is when laid out: the measuring service that text widgets ask, so that a
// preferred size is the size the backend will draw.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// What decides a text's shape besides its characters. Sizes are in whatever unit the caller
// works in (canvas units for widgets, pixels for the renderer); layouts scale linearly.
struct TextStyle {
    // A family name; the font system falls back per script for what it lacks.
    std::string font = "Noto Sans";
    float size = 40.0f;
    bool bold = false;
    bool italic = false;
    // Multiplies the font's own line height.
    float lineSpacing = 1.0f;
    // An ISO 639 code ("ja", "zh", "ko", ...): picks the regional glyphs where scripts share
    // characters. Empty: the text's own script decides.
    std::string language;

    bool operator==(const TextStyle&) const = default;
};

struct TextSize {
    float width = 0.0f;
    float height = 0.0f;
};

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // The logical size of the laid out text; wrapWidth > 0 breaks lines at that width.
    virtual TextSize Measure(std::string_view text, const TextStyle& style, float wrapWidth) = 0;
};

// Deterministic metrics without any font: each character half the size wide (CJK and Hangul
// a full size), lines 1.2 sizes high, words wrapped greedily. For tools that lay out nothing
// they show.
class ApproximateTextMeasurer : public TextMeasurer {
  public:
    TextSize Measure(std::string_view text, const TextStyle& style, float wrapWidth) override;
};

// The process's measurer. The backend or the program installs the real one (the font
// system's layout); until then the approximate one answers.
class TextMetrics {
  public:
    static TextMeasurer& Current();
    static std::shared_ptr<TextMeasurer> CurrentShared();
    // Replaces the measurer; returns the previous one. nullptr restores the approximate one.
    static std::shared_ptr<TextMeasurer> Install(std::shared_ptr<TextMeasurer> measurer);
};

}  // namespace Engine
