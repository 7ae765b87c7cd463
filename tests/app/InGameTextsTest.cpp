// The in-game and outcome menus in every language, laid out with the real text layout: every
// label fits its rectangle, and every word on screen comes from the text records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "localization/Language.h"
#include "localization/LanguageCache.h"
#include "platform/Canvas.h"
#include "platform/CanvasDrawList.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/TextMetrics.h"
#include "platform/raster/TextRasterizer.h"
#include "support/TestServices.h"
#include "ui/AssetText.h"
#include "ui/LocalizedTemplateText.h"
#include "ui/SeriesText.h"

namespace {

using Tolvik::Assets::Texts::Core::LanguageCache;
using Tolvik::Utilities::Core::Language;

// Words, in any script: an ASCII letter or any character beyond ASCII.
bool HasWords(const std::string& text) {
    // The bytes are read as unsigned char because a plain char may be signed, and then a UTF-8
    // byte such as 0xC3 would be negative and fail the 0x80 comparison. A label such as "12:30"
    // has no match and returns false, as does an empty string.
    for (const unsigned char c : text) {
        if (c >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return true;
        }
    }
    return false;
}

// A text component that fills the label from the language records.
bool FromTheRecords(const Engine::GameObject& object) {
    namespace Texts = Tolvik::Assets::Texts::Components;
    return object.GetComponent<Texts::AssetText>() != nullptr ||
           object.GetComponent<Texts::LocalizedTemplateText>() != nullptr ||
           object.GetComponent<Texts::SeriesText>() != nullptr;
}

class InGameTexts : public testing::TestWithParam<glm::ivec2> {
  protected:
    // Install() runs in the initializer list and reads services and resources, so both must stay
    // declared above scoped; members are initialised in declaration order.
    InGameTexts() : scoped(Install()) {
        // One measurer serves every test of this fixture in the process, while the one it replaces
        // is kept for the destructor to put back.
        static const auto measurer = std::make_shared<Engine::Raster::PangoTextMeasurer>();
        previous = Engine::TextMetrics::Install(measurer);
        // The window size is set before the scene is loaded, so the first frame already runs at
        // the size under test.
        Engine::Screen::SetResolution(GetParam().x, GetParam().y);
        scene.MakeActive();
        parts = App::LoadGameScene(scene, App::DefaultGameSceneSetup(*resources));
        scene.Frame(1.0f / 60.0f);
        canvas = scene.FindObjectOfType<Engine::Canvas>();
        // Every menu on screen at once: each label is checked in its own rectangle.
        for (Engine::GameObject* child : canvas->gameObject()->Children()) {
            child->SetActive(true);
        }
    }
    ~InGameTexts() override {
        // The language, resolution and measurer outlive a single test, so they are reset here.
        // This body runs before the members are destroyed, so the scene still exists while they
        // change.
        LanguageCache::Reset();
        Engine::Screen::SetResolution(720, 1280);
        Engine::TextMetrics::Install(previous);
    }
    Engine::Services Install() {
        services.services.resources = resources;
        return services.services;
    }

    Burrow::Testing::TestServices services;
    std::shared_ptr<Engine::DirectoryResourceFolder> resources =
        std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
    Engine::ScopedServices scoped;
    std::shared_ptr<Engine::TextMeasurer> previous;
    Engine::Scene scene;
    App::GameScene parts;
    Engine::Canvas* canvas = nullptr;
};

TEST_P(InGameTexts, EveryLabelFitsItsRectangleInEveryLanguageAndComesFromTheRecords) {
    for (const Language* language : Language::ALL()) {
        SCOPED_TRACE(language->isoCode);
        LanguageCache::SelectForThisRun(*language);
        // The draw list is built only after two frames have run in the newly selected language.
        scene.Frame(1.0f / 60.0f);
        scene.Frame(1.0f / 60.0f);
        std::vector<Engine::UiDrawItem> items;
        Engine::CanvasDrawList::Build(*canvas, items);
        int labels = 0;
        for (const auto& item : items) {
            // Items without text and labels that are empty are skipped and do not count towards
            // the minimum below.
            if (item.text == nullptr || item.text->text.empty()) {
                continue;
            }
            const Engine::Text& text = *item.text;
            const std::string where = text.gameObject()->Name() + ": \"" + text.text + "\"";
            ++labels;
            // Half a unit of slack is allowed: a rectangle 40 high accepts text up to 40.5. EXPECT
            // rather than ASSERT lets one run report every misfit.
            EXPECT_LE(item.textBox.height, item.rect.height + 0.5f) << where;
            // Width is compared only for labels set to overflow sideways; for other modes the
            // height check alone applies.
            if (text.horizontalOverflow == Engine::HorizontalWrapMode::OVERFLOW) {
                EXPECT_LE(item.textBox.width, item.rect.width + 0.5f) << where;
            }
            // Labels made only of digits and ASCII punctuation, such as "3/5", need no component
            // from the records.
            if (HasWords(text.text)) {
                EXPECT_TRUE(FromTheRecords(*text.gameObject()))
                    << where << " is not from the text records";
            }
        }
        // Without this, a language whose draw list came out empty would pass with nothing checked;
        // at least 21 labels are required.
        EXPECT_GT(labels, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, InGameTexts,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1600, 900)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // The size becomes the test's name suffix, such as 540x960.
                             // GoogleTest wants these suffixes unique and free of punctuation,
                             // hence the "x".
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
