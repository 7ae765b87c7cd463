// The text components: the current language's text, the next frame after a change of language,
// templates filled in every language, the series of texts in each order, the language button.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "localization/IntegerAsset.h"
#include "localization/Language.h"
#include "localization/LanguageCache.h"
#include "localization/LocalizedTextAsset.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "support/TestServices.h"
#include "ui/AssetText.h"
#include "ui/CenterChildren.h"
#include "ui/LanguageButton.h"
#include "ui/LocalizedTemplateText.h"
#include "ui/SeriesText.h"
#include "ui/StaticTemplateText.h"

namespace {

using Engine::GameObject;
using Tolvik::Assets::Texts::Components::AssetText;
using Tolvik::Assets::Texts::Components::LocalizedTemplateText;
using Tolvik::Assets::Texts::Components::SeriesText;
using Tolvik::Assets::Texts::Components::StaticTemplateText;
using Tolvik::Assets::Texts::Core::LanguageCache;
using Tolvik::Assets::Texts::Core::LocalizedTextAsset;
using Tolvik::Data::Core::SeriesType;
using Tolvik::Utilities::Core::Language;

// Each language's string is its ISO code followed by `tail`.
std::shared_ptr<LocalizedTextAsset> Asset(const std::string& name, const std::string& tail) {
    auto asset = std::make_shared<LocalizedTextAsset>();
    asset->name = name;
    // Field(i) and ALL()[i] are paired by index, so both must keep the same language order. A tail
    // of " undo" gives "en undo", "ja undo" and so on, which lets a test read the language off the
    // widget.
    for (std::size_t i = 0; i < Language::COUNT; ++i) {
        asset->Field(i) = Language::ALL()[i]->isoCode + tail;
    }
    return asset;
}

// LanguageCache is static and outlives each test, so it is reset on both sides: a language chosen
// in one test can't carry into the next. The destructor body runs before the members are
// destroyed, so the last Reset still has the services in place.
class Texts : public testing::Test {
  protected:
    Texts() { LanguageCache::Reset(); }
    ~Texts() override { LanguageCache::Reset(); }

    // Builds the objects inside a scene load, so Awake finds them wired.
    void Build(const std::function<void(Engine::Scene&)>& build) {
        scene.RegisterScene("texts", build);
        scene.LoadScene("texts");
    }
    void Frame() { scene.Frame(1.0f / 60.0f); }

    // Declaration order matters: scoped is built from services, so services must come first.
    // Destruction runs backwards, so the scene and its components go before the services they may
    // use.
    Burrow::Testing::TestServices services;
    Engine::ScopedServices scoped{services.services};
    Engine::Scene scene;
};

TEST_F(Texts, AFixedTextFollowsAChangeOfLanguageOnTheNextFrame) {
    Engine::Text* widget = nullptr;
    Build([&](Engine::Scene& s) {
        GameObject& object = *s.CreateObject("Label");
        widget = object.AddComponent<Engine::Text>();
        object.AddComponent<AssetText>()->asset = Asset("game.undo", " undo");
    });
    EXPECT_EQ(widget->text, "en undo");
    Frame();
    LanguageCache::ChangeSelectedLanguage(Language::JA());
    EXPECT_EQ(widget->text, "en undo");  // until the next frame
    Frame();
    EXPECT_EQ(widget->text, "ja undo");
    EXPECT_EQ(widget->language, "ja");
    LanguageCache::SelectForThisRun(Language::TH());
    Frame();
    EXPECT_EQ(widget->text, "th undo");
}

TEST_F(Texts, AStaticTemplateShowsItsValuesTexts) {
    Engine::Text* widget = nullptr;
    Build([&](Engine::Scene& s) {
        GameObject& object = *s.CreateObject("Score");
        widget = object.AddComponent<Engine::Text>();
        auto* text = object.AddComponent<StaticTemplateText>();
        // The number in braces is the index into values, so {0} takes 12 and {1} takes 20. Both
        // are set inside Build because the text is checked right after loading, with no frame
        // between.
        text->templateText = "{0} / {1}";
        text->values = {std::make_shared<Tolvik::Assets::Core::IntegerAsset>(12),
                        std::make_shared<Tolvik::Assets::Core::IntegerAsset>(20)};
    });
    EXPECT_EQ(widget->text, "12 / 20");
}

TEST_F(Texts, ALocalizedTemplateShowsNothingUntilFilledThenItsValuesInEveryLanguage) {
    Engine::Text* widget = nullptr;
    LocalizedTemplateText* title = nullptr;
    Build([&](Engine::Scene& s) {
        GameObject& object = *s.CreateObject("Title");
        widget = object.AddComponent<Engine::Text>();
        widget->text = "as placed";
        title = object.AddComponent<LocalizedTemplateText>();
        title->localizedTemplate = Asset("game.levelTitle", " {0}-{1}");
    });
    // A frame passes before Populate to show that the raw "{0}-{1}" template does not replace the
    // placed text.
    Frame();
    EXPECT_EQ(widget->text, "as placed");
    title->Populate({2, 7});
    EXPECT_EQ(widget->text, "en 2-7");
    // The values from Populate are kept: each SetText fills another language's template with 2 and
    // 7, and so does the later switch to Korean, with no second Populate.
    for (const Language* language : Language::ALL()) {
        title->SetText(*language);
        EXPECT_EQ(widget->text, language->isoCode + " 2-7");
    }
    LanguageCache::ChangeSelectedLanguage(Language::KO());
    Frame();
    EXPECT_EQ(widget->text, "ko 2-7");
}

TEST_F(Texts, ASeriesStepsThroughItsTextsInEachOrder) {
    // script holds the integers queued for the random service, and expected the text indices
    // shown, starting with the one picked on load. Sequential wraps from 3 to 0, while bounce
    // turns at 3 and at 0 without showing either twice in a row. In the no-repeat row the second 1
    // matches the text on display, so the top index 3 is shown; 0 and 2 then pass unchanged.
    const struct {
        SeriesType type;
        std::vector<int> script;
        std::vector<int> expected;
    } cases[] = {
        {SeriesType::SEQUENTIAL, {}, {0, 1, 2, 3, 0, 1}},
        {SeriesType::BOUNCE, {}, {0, 1, 2, 3, 2, 1, 0, 1}},
        {SeriesType::RANDOM, {2, 2, 0, 3}, {2, 2, 0, 3}},
        // Never the same twice in a row: a repeat of the last index takes the top one instead.
        {SeriesType::RANDOM_NO_REPEAT, {1, 1, 0, 2}, {1, 3, 0, 2}},
    };
    for (const auto& c : cases) {
        // Queued before the scene loads because loading already takes the first number: a script
        // of four covers one load and three Next calls.
        services.random->PushInts(c.script);
        Engine::Scene local;
        SeriesText* series = nullptr;
        Engine::Text* widget = nullptr;
        local.RegisterScene("series", [&](Engine::Scene& s) {
            GameObject& object = *s.CreateObject("Compliment");
            widget = object.AddComponent<Engine::Text>();
            series = object.AddComponent<SeriesText>();
            series->seriesType = c.type;
            for (int i = 0; i < 4; ++i) {
                // Puts the index at the end of the string, as in "en 2", so the last character
                // tells which text is showing. This works only for single-digit indices.
                series->texts.push_back(Asset("c" + std::to_string(i), " " + std::to_string(i)));
            }
        });
        local.LoadScene("series");
        std::vector<int> shown;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // Loading has already shown the first text, so Next is called one time fewer than
            // there are expected entries.
            if (i > 0) {
                series->Next();
            }
            shown.push_back(widget->text.back() - '0');
        }
        EXPECT_EQ(shown, c.expected) << static_cast<int>(c.type);
        // The current text follows the language too.
        LanguageCache::ChangeSelectedLanguage(Language::DE());
        local.Frame(0.1f);
        EXPECT_EQ(widget->text.substr(0, 3), "de ");
        LanguageCache::Reset();
    }
}

TEST_F(Texts, CentredGroupsRecentreWhenTheTextChangesLanguage) {
    Engine::RectTransform* icon = nullptr;
    Build([&](Engine::Scene& s) {
        GameObject& group = *s.CreateObject("Price");
        group.AddComponent<Engine::RectTransform>();
        auto* centre = group.AddComponent<Tolvik::UI::Positioning::CenterChildren>();
        GameObject& iconObject = *group.CreateChild("Coin");
        icon = iconObject.AddComponent<Engine::RectTransform>();
        icon->sizeDelta = {40.0f, 40.0f};
        auto* image = iconObject.AddComponent<Engine::Image>();
        GameObject& label = *group.CreateChild("Amount");
        label.AddComponent<Engine::RectTransform>()->anchoredPosition = {30.0f, 0.0f};
        auto* text = label.AddComponent<Engine::Text>();
        text->alignment = Engine::TextAnchor::MIDDLE_LEFT;
        label.AddComponent<AssetText>()->asset = Asset("short", "");
        centre->children = {image, text};
    });
    // The first frame centres the group around the short text "en", giving a settled position to
    // compare with.
    Frame();
    const float before = icon->anchoredPosition.x;
    auto longer = Asset("long", " and a much longer tail");
    // The language change that follows is what makes the next frame read the new asset into the
    // widget.
    scene.FindObjectOfType<AssetText>()->asset = longer;
    LanguageCache::ChangeSelectedLanguage(Language::FR());
    Frame();
    // Keeping the extent symmetric moves the group left by half the width the text gains. Only the
    // direction is checked, since this test installs no fixed-width measurer and the exact shift
    // depends on how the text is measured.
    EXPECT_LT(icon->anchoredPosition.x, before) << "the wider text pushes the group left";
}

TEST_F(Texts, TheLanguageButtonOfTheCurrentLanguageTakesTheSelectedTint) {
    std::vector<Tolvik::Utilities::Core::LanguageButton*> buttons;
    Build([&](Engine::Scene& s) {
        for (const LanguageEnum language : {LanguageEnum::en, LanguageEnum::ja}) {
            GameObject& object = *s.CreateObject(LanguageEnumName(language));
            auto* button = object.AddComponent<Engine::Button>();
            // A colour unlike both tints, so that the check below can tell that Refresh leaves the
            // pressed colour as it was.
            button->colors.pressedColor = {0.1f, 0.1f, 0.1f, 1.0f};
            auto* marker = object.AddComponent<Tolvik::Utilities::Core::LanguageButton>();
            marker->language = language;
            marker->defaultColor = {1.0f, 1.0f, 1.0f, 1.0f};
            marker->selectedColor = {1.0f, 0.8f, 0.2f, 1.0f};
            buttons.push_back(marker);
        }
    });
    LanguageCache::ChangeSelectedLanguage(Language::JA());
    // Refresh is called by hand, as no frame runs after the change of language.
    for (auto* marker : buttons) {
        marker->Refresh();
    }
    const auto* en = buttons[0]->GetComponent<Engine::Button>();
    const auto* ja = buttons[1]->GetComponent<Engine::Button>();
    EXPECT_EQ(ja->colors.normalColor, buttons[1]->selectedColor);
    EXPECT_EQ(ja->colors.highlightedColor, buttons[1]->selectedColor);
    EXPECT_EQ(ja->colors.disabledColor, buttons[1]->selectedColor);
    EXPECT_EQ(ja->colors.pressedColor, Engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_EQ(en->colors.normalColor, buttons[0]->defaultColor);
}

}  // namespace
