// The width check that screens run with the real text layout, here with a stand-in layout.
#include "localization/TextFit.h"

#include <gtest/gtest.h>

#include "localization/Language.h"
#include "localization/TextAssets.h"

namespace {

using Tolvik::Assets::Texts::Core::TextAssets;
using Tolvik::Assets::Texts::Core::TextFit;
using Tolvik::Assets::Texts::Core::TextLayoutSize;
using Tolvik::Assets::Texts::Core::TextWidthLimit;
using Tolvik::Utilities::Core::Language;

// Every byte is half the font size wide; lines break anywhere.
TextLayoutSize Monospaced(const std::string& text, const Language&, float fontSize, float wrap) {
    const float width = static_cast<float>(text.size()) * fontSize * 0.5f;
    const int lines = static_cast<int>((width + wrap - 1.0f) / wrap);
    return {width < wrap ? width : wrap, lines < 1 ? 1 : lines};
}

TEST(TextFit, ReportsEachLanguageThatNeedsMoreLinesThanItsWidgetAllows) {
    TextAssets texts;
    std::string record = "{\"label\":{";
    for (const Language* language : Language::ALL()) {
        const std::string text = language == &Language::DE() ? "Überlanger Text {0}" : "Kurz {0}";
        record += (language == &Language::EN() ? "\"" : ",\"") + language->isoCode + "\":\"" +
                  text + "\"";
    }
    texts.AddFile(record + "}}", "screen", "screen.json");

    // "Kurz 99" is 7 bytes: 70 wide at size 20. The German is 19 bytes: 190, two lines.
    const TextWidthLimit oneLine{"screen.label", 100.0f, 20.0f, 1, {99}};
    const auto problems = TextFit::Check(texts, {oneLine}, Monospaced);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].isoCode, "de");
    EXPECT_EQ(problems[0].text, "Überlanger Text 99");
    EXPECT_EQ(problems[0].size.lines, 2);
    EXPECT_EQ(problems[0].Describe(oneLine),
              "screen.label [de] \"Überlanger Text 99\" takes 2 lines up to 100 wide; the widget "
              "allows 1 line of 100");

    const TextWidthLimit twoLines{"screen.label", 100.0f, 20.0f, 2, {99}};
    EXPECT_TRUE(TextFit::Check(texts, {twoLines}, Monospaced).empty());
    EXPECT_THROW(TextFit::Check(texts, {{"screen.other", 1.0f, 1.0f, 1, {}}}, Monospaced),
                 std::out_of_range);
}

}  // namespace
