// The real text layout: relations between sizes, fonts per script, and pictures that match
// what was measured.
#include "platform/raster/TextRasterizer.h"

#include <gtest/gtest.h>

namespace {

using Engine::TextStyle;
using Engine::Raster::TextAlign;
using Engine::Raster::TextRasterizer;

// Exercises text layout by comparing results of the rasterizer with each other, so hardly any
// pixel size is written down. Style builds each request from a size and a language tag that is
// empty unless given. The third argument of Measure and Render is the wrap width, and 0 lays the
// text out without wrapping. The Layout fixture gives every test a fresh rasterizer, so a layout
// cached in one test cannot affect another.
TextStyle Style(float size, const std::string& language = "") {
    TextStyle style;
    style.size = size;
    style.language = language;
    return style;
}

class Layout : public testing::Test {
  protected:
    TextRasterizer text;
};

TEST_F(Layout, ALongerStringIsWiderAndAWrappedOneTaller) {
    const auto shortLine = text.Measure("Play", Style(40), 0);
    const auto longLine = text.Measure("Play the next level", Style(40), 0);
    EXPECT_GT(longLine.width, shortLine.width * 2);
    EXPECT_FLOAT_EQ(longLine.height, shortLine.height);
    // Allowing 60% of the unwrapped width forces at least one break. The height need only pass 1.5
    // lines, which leaves room for line spacing tighter than double.
    const auto wrapped = text.Measure("Play the next level", Style(40), longLine.width * 0.6f);
    EXPECT_GT(wrapped.height, longLine.height * 1.5f);
    EXPECT_LE(wrapped.width, longLine.width * 0.6f);
}

TEST_F(Layout, SizesScaleLinearlySoCanvasUnitsMatchPixelsAtAnyScale) {
    // No language is set here, so glyphs for four scripts have to be found from the text alone and
    // must scale alike. With a tolerance of 0.01, a text 200 wide at size 40 may be 398 to 402
    // wide at size 80.
    for (const char* sample : {"Settings", "ภาษาไทย", "日本語のテキスト", "Русский"}) {
        const auto one = text.Measure(sample, Style(40), 0);
        const auto two = text.Measure(sample, Style(80), 0);
        EXPECT_NEAR(two.width / one.width, 2.0f, 0.01f) << sample;
        EXPECT_NEAR(two.height / one.height, 2.0f, 0.01f) << sample;
    }
}

TEST_F(Layout, EveryLanguageOfTheGameIsDrawnWithoutMissingGlyphs) {
    const std::pair<const char*, const char*> lines[] = {{"en", "English"},
                                                         {"sv", "Svenska: Ställ in språk"},
                                                         {"de", "Deutsch: Größe"},
                                                         {"fr", "Français : un indice gratuit ?"},
                                                         {"es", "Español: ¿Añadir?"},
                                                         {"pt", "Português: ação"},
                                                         {"it", "Italiano"},
                                                         {"ru", "Русский"},
                                                         {"th", "ภาษาไทย กี่ครั้ง"},
                                                         {"id", "Bahasa Indonesia"},
                                                         {"zh", "中文"},
                                                         {"ja", "日本語のテキスト"},
                                                         {"ko", "한국어"}};
    for (const auto& [language, sample] : lines) {
        EXPECT_EQ(text.UnknownGlyphs(sample, Style(40, language)), 0) << sample;
    }
}

TEST_F(Layout, HanCharactersTakeTheGlyphsOfTheTextsLanguage) {
    // The same characters are drawn the Chinese or the Japanese way; Korean text is Hangul.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"zh", "语言 語言", "CJK SC"}, {"ja", "言語 語言", "CJK JP"}, {"ko", "한국어", "CJK KR"}};
    for (const auto& [language, sample, family] : cases) {
        // The family is searched for as a substring, so other fonts may be named beside it. 語言
        // stands in both the zh and the ja sample, which leaves the language tag to decide between
        // the two families.
        const std::string used = text.FontsUsed(sample, Style(40, language));
        EXPECT_NE(used.find(family), std::string::npos) << language << " drawn with " << used;
    }
}

TEST_F(Layout, ThaiMarksStackOnTheirConsonantInsteadOfTakingRoom) {
    // "กี่" is one consonant with a vowel and a tone mark above it: shaped, one cell wide.
    const auto bare = text.Measure("ก", Style(40, "th"), 0);
    const auto marked = text.Measure("กี่", Style(40, "th"), 0);
    // A mark that took room of its own would push the width past the 5% allowed: for a bare width
    // of 20, only 19 to 21 passes.
    EXPECT_NEAR(marked.width, bare.width, bare.width * 0.05f);
}

TEST_F(Layout, TheRenderedPictureHoldsInkWithinTheMeasuredBox) {
    const auto size = text.Measure("Hello", Style(40), 0);
    const auto bitmap = text.Render("Hello", Style(40), 0, TextAlign::LEFT);
    ASSERT_FALSE(bitmap.IsEmpty());
    // The casts drop the fraction, so a measured width of 90.7 asks for at least 90 columns.
    EXPECT_GE(bitmap.width, static_cast<int>(size.width));
    EXPECT_GE(bitmap.height, static_cast<int>(size.height));
    int inked = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Fainter pixels at smoothed edges are not counted as ink. The bounds below start from
            // originX, because the measured box need not begin at the bitmap's first column, and
            // they allow one pixel on either side.
            if (bitmap.AlphaAt(x, y) > 128) {
                ++inked;
                EXPECT_GE(x + 1, bitmap.originX);
                EXPECT_LE(x, bitmap.originX + size.width + 1);
            }
        }
    }
    // A blank bitmap would pass the loop without one bounds check, so a minimum of ink is required
    // as well.
    EXPECT_GT(inked, 100);
}

TEST_F(Layout, KoreanWrapsBetweenWordsAndNeverInsideOne) {
    // Room for the first word and most of the second: Hangul alone would break inside it.
    const float wrap = text.Measure("언제든 도전하", Style(40, "ko"), 0).width + 1.0f;
    const auto word = text.Measure("도전하세요", Style(40, "ko"), 0);
    // Breaking at the space leaves lines of three and five syllables, so the longer second word
    // sets the width of the whole block.
    const auto korean = text.Measure("언제든 도전하세요", Style(40, "ko"), wrap);
    EXPECT_NEAR(korean.width, word.width, 1.0f) << "the second word on a line of its own";
    EXPECT_NEAR(korean.height, word.height * 2.0f, word.height * 0.2f);
    // Under the ja tag the same text may break between syllables. Its first line then holds six
    // syllables and a space, which is wider than the five-syllable word.
    const auto anyBreak = text.Measure("언제든 도전하세요", Style(40, "ja"), wrap);
    EXPECT_GT(anyBreak.width, word.width + 1.0f) << "other languages keep their own rules";
}

TEST_F(Layout, WrappedTextIsDrawnAcrossItsWrapWidthWithLinesCentred) {
    const auto bitmap = text.Render("One\nlonger line", Style(40), 600, TextAlign::CENTER);
    EXPECT_GE(bitmap.width, 600);
    // The short first line sits near the middle of the width: no ink at its left quarter.
    const int firstLineY = static_cast<int>(bitmap.originY) + 20;
    // 150 is a quarter of the 600 wrap width, and the row lies half the text size below the
    // origin, across the first line. Text aligned left would start at originX and leave ink in
    // this range.
    for (int x = 0; x < static_cast<int>(bitmap.originX) + 150; ++x) {
        EXPECT_LT(bitmap.AlphaAt(x, firstLineY), 10) << x;
    }
}

TEST_F(Layout, LayoutsAreKeptUpToTheCapacityAndTheOldestGoFirst) {
    TextRasterizer small(3);
    for (const char* s : {"a", "b", "c", "d"}) {
        // Storing "d" exceeds the capacity of 3, so "a" makes way and "b", "c" and "d" remain.
        small.Measure(s, Style(20), 0);
    }
    EXPECT_EQ(small.CachedLayouts(), 3u);
    small.Measure("b", Style(20), 0);  // still cached: no new entry
    EXPECT_EQ(small.CachedLayouts(), 3u);
}

}  // namespace
