// Text and integer assets: the string of each language, and templates filled with values.
#include "localization/LocalizedTextAsset.h"

#include <gtest/gtest.h>

#include "localization/IntegerAsset.h"
#include "localization/Language.h"

namespace {

using Tolvik::Assets::Core::IntegerAsset;
using Tolvik::Assets::Texts::Core::CompositeFormat;
using Tolvik::Assets::Texts::Core::FormatError;
using Tolvik::Assets::Texts::Core::LocalizedTextAsset;
using Tolvik::Utilities::Core::Language;

// Gives every field a text that starts with its own ISO code, such as "sv {0}-{1}", so a mix-up
// between fields shows in the result.
LocalizedTextAsset Titles() {
    LocalizedTextAsset asset;
    asset.name = "game.levelTitle";
    for (std::size_t i = 0; i < Language::COUNT; ++i) {
        // Field(i) follows the order of ALL(); index 10 is "zh" in the table and the chinese field
        // in the asset.
        asset.Field(i) = Language::ALL()[i]->isoCode + " {0}-{1}";
    }
    return asset;
}

TEST(LocalizedTextAsset, EachLanguageGetsItsOwnField) {
    LocalizedTextAsset asset = Titles();
    asset.english = "Level {0}-{1}";
    asset.thai = "ด่าน {0}-{1}";
    asset.korean = "스테이지 {0}-{1}";
    EXPECT_EQ(asset.Get(Language::EN()), "Level {0}-{1}");
    EXPECT_EQ(asset.Get(Language::TH()), "ด่าน {0}-{1}");
    EXPECT_EQ(asset.Get(Language::KO()), "스테이지 {0}-{1}");
    // Swedish was not reassigned above, so it must still hold the text from Titles().
    EXPECT_EQ(asset.Get(Language::SV()), "sv {0}-{1}");
    EXPECT_EQ(&asset.Field(10), &asset.chinese);
    // A language object outside the table reads English, even with a table language's enum.
    const Language stranger("nl", LanguageEnum::sv, Engine::KeyCode::N,
                            {Engine::SystemLanguage::DUTCH});
    // The enum value sv is not enough to select a field: going by it would have given "sv
    // {0}-{1}".
    EXPECT_EQ(asset.Get(stranger), "Level {0}-{1}");
}

TEST(LocalizedTextAsset, TheLevelTitleFilledWithPackAndLevelInEveryLanguage) {
    const LocalizedTextAsset asset = Titles();
    for (const Language* language : Language::ALL()) {
        EXPECT_EQ(asset.Populated(*language, {2, 7}), language->isoCode + " 2-7");
    }
}

TEST(LocalizedTextAsset, ABadTemplateNamesTheAssetAndTheLanguage) {
    LocalizedTextAsset asset = Titles();
    // The first placeholder is never closed. The reported position 6 is that of its opening brace,
    // not of the unexpected '-' at 8.
    asset.german = "Level {0-{1}";
    try {
        asset.Populated(Language::DE(), {2, 7});
        ADD_FAILURE() << "filled a bad template";
    } catch (const FormatError& error) {
        // Populated puts the asset name and the ISO code before the message from the formatter and
        // still throws a FormatError, so callers can catch one type for both.
        EXPECT_EQ(std::string(error.what()),
                  "Text asset game.levelTitle [de]: Invalid template: unexpected '-' in the "
                  "placeholder at position 6 in \"Level {0-{1}\"");
    }
    // The French template is well formed, but {1} has no value when only one is passed.
    EXPECT_THROW(asset.Populated(Language::FR(), {2}), FormatError);
}

// The language makes no difference to the digits or the sign, so an integer can stand wherever a
// localized text is expected.
TEST(IntegerAsset, PlainDecimalInEveryLanguage) {
    for (const Language* language : Language::ALL()) {
        EXPECT_EQ(IntegerAsset(12).Get(*language), "12");
        EXPECT_EQ(IntegerAsset(-3).Get(*language), "-3");
        EXPECT_EQ(IntegerAsset(0).Get(*language), "0");
    }
    // A static template over two integer assets, as a text shows a count against a threshold.
    const IntegerAsset done(12);
    const IntegerAsset needed(20);
    // The numbers go in as text already, so a D format in this template would have no effect on
    // them.
    EXPECT_EQ(CompositeFormat::Format("{0} / {1}",
                                      {done.Get(Language::RU()), needed.Get(Language::RU())}),
              "12 / 20");
}

}  // namespace
