// The approximate text metrics and the process-wide measurer slot.
#include "platform/TextMetrics.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

namespace {

// The static is built on first use, so measuring works even during the start-up of other globals.
// It is returned by reference because Install assigns through it.
std::shared_ptr<TextMeasurer>& Slot() {
    static std::shared_ptr<TextMeasurer> measurer = std::make_shared<ApproximateTextMeasurer>();
    return measurer;
}

// The next code point of UTF-8 text; malformed bytes count as one character each.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (i + extra >= text.size()) {
        extra = 0;  // cut short: the lead byte alone
    }
    // The mask keeps the lead byte's payload bits, and each following byte adds six more: E4 B8 AD
    // has two extra bytes, mask 0x0F, and gives 0x4E2D.
    std::uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += 1 + extra;
    return cp;
}

bool IsWide(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) ||
           (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFF60);
}

}  // namespace

// `line` holds the words already placed and `word` the one still being read, which moves to the
// line only when it ends. At size 10 and wrap width 30, "aaa bbb" places 20, finds 20 + 15 too
// wide, and returns width 20 and height 24.
TextSize ApproximateTextMeasurer::Measure(std::string_view text, const TextStyle& style,
                                          float wrapWidth) {
    const float lineHeight = style.size * 1.2f * style.lineSpacing;
    float widest = 0.0f;
    float line = 0.0f;
    float word = 0.0f;
    int lines = 1;
    const auto breakLine = [&] {
        widest = std::max(widest, line);
        line = 0.0f;
        ++lines;
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = NextCodePoint(text, i);
        if (cp == '\n') {
            line += word;
            word = 0.0f;
            breakLine();
            continue;
        }
        const float advance = style.size * (IsWide(cp) ? 1.0f : 0.5f);
        if (cp == ' ' || IsWide(cp)) {
            // A space or a wide character ends a word: lines may break after it.
            word += advance;
            // Without the `line > 0` test a word wider than the wrap width would leave an empty
            // line before it; instead it overflows a line of its own.
            if (wrapWidth > 0.0f && line > 0.0f && line + word > wrapWidth) {
                breakLine();
            }
            line += word;
            word = 0.0f;
        } else {
            word += advance;
        }
    }
    // The last word has no space after it to trigger the wrap test, so it is tested and placed
    // here.
    if (wrapWidth > 0.0f && line > 0.0f && line + word > wrapWidth) {
        breakLine();
    }
    line += word;
    widest = std::max(widest, line);
    return {widest, lineHeight * static_cast<float>(lines)};
}

// The reference lasts only as long as the measurer is held; a caller that may outlive an Install
// should keep CurrentShared instead.
TextMeasurer& TextMetrics::Current() {
    return *Slot();
}

std::shared_ptr<TextMeasurer> TextMetrics::CurrentShared() {
    return Slot();
}

std::shared_ptr<TextMeasurer> TextMetrics::Install(std::shared_ptr<TextMeasurer> measurer) {
    // Copied before the slot is overwritten, so the caller can hand it back to Install later to
    // restore it.
    std::shared_ptr<TextMeasurer> previous = Slot();
    Slot() = measurer ? std::move(measurer) : std::make_shared<ApproximateTextMeasurer>();
    return previous;
}

}  // namespace Engine
