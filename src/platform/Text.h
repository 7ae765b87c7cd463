// A text widget: a string laid out in its rectangle by the font system, with best fit and
// preferred sizes measured by the same layout that draws it.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/Graphic.h"
#include "platform/TextMetrics.h"
#include "platform/UiRect.h"

namespace Engine {

enum class TextAnchor {
    UPPER_LEFT = 0,
    UPPER_CENTER = 1,
    UPPER_RIGHT = 2,
    MIDDLE_LEFT = 3,
    MIDDLE_CENTER = 4,
    MIDDLE_RIGHT = 5,
    LOWER_LEFT = 6,
    LOWER_CENTER = 7,
    LOWER_RIGHT = 8
};

enum class FontStyle { NORMAL = 0, BOLD = 1, ITALIC = 2, BOLD_AND_ITALIC = 3 };
enum class HorizontalWrapMode { WRAP = 0, OVERFLOW = 1 };

// 0 left, 1 centre, 2 right; and 0 upper, 1 middle, 2 lower.
inline int HorizontalOf(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
inline int VerticalOf(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

// Labels do not take the pointer by default: a press on a button's label goes to the button
// through the button's own image, and a title over the board leaves the board its swipes.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font = "Noto Sans";
    FontStyle fontStyle = FontStyle::NORMAL;
    // In canvas units.
    int fontSize = 40;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UPPER_LEFT;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::WRAP;
    // Takes the largest size from min to max at which the text fits its rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // An ISO 639 code for the glyphs of shared characters (Chinese, Japanese, Korean).
    std::string language;

    // The style at a size (canvas units).
    TextStyle Style(float size) const;
    // The width the text needs on one line (its own line breaks kept), at fontSize.
    float GetPreferredWidth() const;
    // The height it needs at fontSize, wrapped at the rectangle's width when it wraps.
    float GetPreferredHeight() const;
    // fontSize, or the best fit for the rectangle as it is now.
    int GetResolvedFontSize() const;
    // Where the laid out text sits in the rectangle (its own space), at the resolved size.
    UiRect GetTextBox() const;

    // The same for a given rectangle (the draw list passes the one it laid out).
    int ResolveFontSize(const UiRect& rect) const;
    UiRect TextBoxIn(const UiRect& rect, int size) const;

  private:
    float WrapWidth(const UiRect& rect) const;

    // The last best fit, kept while the text, style and rectangle stay.
    mutable std::string fitText;
    mutable TextStyle fitStyle;
    mutable glm::vec2 fitRect{-1.0f};
    mutable int fitMin = 0;
    mutable int fitMax = 0;
    mutable int fitSize = 0;
};

}  // namespace Engine
