// Graphics, text layout in the rectangle and best fit.
#include "platform/Graphic.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace Engine {

RectTransform* Graphic::Rect() const {
    return GetComponent<RectTransform>();
}

// The caller chooses the size, since best fit tries many sizes with an otherwise equal style.
TextStyle Text::Style(float size) const {
    TextStyle style;
    style.font = font;
    style.size = size;
    style.bold = fontStyle == FontStyle::BOLD || fontStyle == FontStyle::BOLD_AND_ITALIC;
    style.italic = fontStyle == FontStyle::ITALIC || fontStyle == FontStyle::BOLD_AND_ITALIC;
    style.lineSpacing = lineSpacing;
    style.language = language;
    return style;
}

// A width of 0 tells the measurer not to wrap. The floor of 1 keeps a wrapping text in a collapsed
// rectangle from being taken for an unwrapped one.
float Text::WrapWidth(const UiRect& rect) const {
    return horizontalOverflow == HorizontalWrapMode::WRAP ? std::max(rect.width, 1.0f) : 0.0f;
}

float Text::GetPreferredWidth() const {
    return TextMetrics::Current().Measure(text, Style(static_cast<float>(fontSize)), 0.0f).width;
}

// Uses the configured font size, not the best-fit one. For wrapping text the result depends on the
// rectangle's present width, so the width has to be settled before the height is asked for.
float Text::GetPreferredHeight() const {
    const auto* rect = Rect();
    const float wrap = rect != nullptr ? WrapWidth(rect->GetRect()) : 0.0f;
    return TextMetrics::Current().Measure(text, Style(static_cast<float>(fontSize)), wrap).height;
}

int Text::GetResolvedFontSize() const {
    const auto* rect = Rect();
    return rect != nullptr ? ResolveFontSize(rect->GetRect()) : fontSize;
}

UiRect Text::GetTextBox() const {
    const auto* rect = Rect();
    const UiRect r = rect != nullptr ? rect->GetRect() : UiRect{};
    return TextBoxIn(r, ResolveFontSize(r));
}

int Text::ResolveFontSize(const UiRect& rect) const {
    if (!resizeTextForBestFit || text.empty()) {
        return fontSize;
    }
    // Size 0 is a placeholder that keeps the style comparable between calls, whatever size was
    // found last time.
    const TextStyle style = Style(0.0f);
    const glm::vec2 size = rect.Size();
    if (fitSize > 0 && fitText == text && fitStyle == style && fitRect == size &&
        fitMin == resizeTextMinSize && fitMax == resizeTextMaxSize) {
        return fitSize;
    }
    TextMeasurer& measurer = TextMetrics::Current();
    const float wrap = WrapWidth(rect);
    const auto fits = [&](int s) {
        TextStyle at = style;
        at.size = static_cast<float>(s);
        const TextSize measured = measurer.Measure(text, at, wrap);
        // Wrapped text is tested by height only, as its lines are already broken to the width.
        return measured.height <= rect.height && (wrap > 0.0f || measured.width <= rect.width);
    };
    // The largest size that fits; the smallest when none does.
    int low = std::max(1, resizeTextMinSize);
    // If the minimum is above the maximum, the minimum wins.
    int high = std::max(low, resizeTextMaxSize);
    int best = low;
    // Bisection, which relies on a text that fits at one size also fitting at smaller ones. With
    // limits 10 to 40 and 22 the largest that fits, it tries 25 (no), 17 (yes), 21 (yes), 23 (no)
    // and 22 (yes): five measurements instead of up to 31.
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        if (fits(mid)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    fitText = text;
    fitStyle = style;
    fitRect = size;
    fitMin = resizeTextMinSize;
    fitMax = resizeTextMaxSize;
    fitSize = best;
    return best;
}

UiRect Text::TextBoxIn(const UiRect& rect, int size) const {
    const float wrap = WrapWidth(rect);
    const TextSize measured =
        TextMetrics::Current().Measure(text, Style(static_cast<float>(size)), wrap);
    // Wrapped text is laid out across the whole width, its lines aligned inside it.
    const float width = wrap > 0.0f ? rect.width : measured.width;
    UiRect box{0.0f, 0.0f, width, measured.height};
    // The box is placed by its lower left corner, y growing upwards. In a rectangle from 0 to 200,
    // an unwrapped text 80 wide gets x 0, 60 or 120. Wrapped text has the full width, so the three
    // cases agree. Text larger than the rectangle sticks out of it.
    switch (HorizontalOf(alignment)) {
        case 0:
            box.x = rect.XMin();
            break;
        case 1:
            box.x = rect.Center().x - width * 0.5f;
            break;
        default:
            box.x = rect.XMax() - width;
            break;
    }
    switch (VerticalOf(alignment)) {
        case 0:
            box.y = rect.YMax() - measured.height;
            break;
        case 1:
            box.y = rect.Center().y - measured.height * 0.5f;
            break;
        default:
            box.y = rect.YMin();
            break;
    }
    return box;
}

}  // namespace Engine
