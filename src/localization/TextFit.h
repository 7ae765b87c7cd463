// Checks that every text fits the widget that shows it, in every language.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "localization/CompositeFormat.h"

namespace Tolvik::Utilities::Core {
class Language;
}

namespace Tolvik::Assets::Texts::Core {

class TextAssets;

// What a screen promises about one of its texts: the widget's width in canvas units at the
// reference resolution, its font size, and how many lines it may wrap to. A template is
// measured filled with `sampleArgs`, the widest values it is expected to show.
struct TextWidthLimit {
    std::string key;
    float width = 0.0f;
    float fontSize = 0.0f;
    int maxLines = 1;
    std::vector<FormatArgument> sampleArgs;
};

// The laid-out size of a text wrapped at a width: its widest line and its number of lines.
struct TextLayoutSize {
    float width = 0.0f;
    int lines = 0;
};

// The real text layout (the toolkit's), or a stand-in in tests.
using TextMeasure = std::function<TextLayoutSize(const std::string& text,
                                                 const Tolvik::Utilities::Core::Language& language,
                                                 float fontSize, float wrapWidth)>;

struct TextFitProblem {
    std::string key;
    std::string isoCode;
    std::string text;
    TextLayoutSize size;
    std::string Describe(const TextWidthLimit& limit) const;
};

struct TextFit {
    // Every language of every limited text that needs more lines than allowed, or has a line
    // (an unbreakable word) wider than the widget. Throws std::out_of_range for a key that no
    // record has.
    static std::vector<TextFitProblem> Check(const TextAssets& texts,
                                             const std::vector<TextWidthLimit>& limits,
                                             const TextMeasure& measure);
};

}  // namespace Tolvik::Assets::Texts::Core
