// The gallery and the style behind it: every icon and language is on screen, within the
// screen, buttons big enough for a thumb, and the records read as they should.
#include "app/GalleryScene.h"

#include <gtest/gtest.h>

#include <set>

#include "app/Sprites.h"
#include "app/UiStyle.h"
#include "board/AssetFormatError.h"
#include "localization/Language.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasDrawList.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/TextMetrics.h"
#include "platform/raster/SvgRasterizer.h"
#include "platform/raster/TextRasterizer.h"
#include "support/TestServices.h"
#include "ui/Menus.h"

namespace {

using Engine::GameObject;

// Each test starts from a gallery that has been loaded and run for one frame, with its draw list
// already in items. The list points at components of the scene, so it describes that first frame
// and not what a test does later.
class Gallery : public testing::TestWithParam<glm::ivec2> {
  protected:
    // The services are scoped in the initialiser list, before the body loads the scene. Install
    // puts the resources in first, so the services handed over already hold them.
    Gallery() : scoped(Install()) {
        // One layout cache for all the cases, as a running game has.
        static const auto measurer = std::make_shared<Engine::Raster::PangoTextMeasurer>();
        previous = Engine::TextMetrics::Install(measurer);
        // Set before the scene is loaded and laid out, so that the first frame already has the
        // size under test.
        Engine::Screen::SetResolution(GetParam().x, GetParam().y);
        App::LoadGalleryScene(scene, *resources);
        scene.Frame(1.0f / 60.0f);
        canvas = scene.FindObjectOfType<Engine::Canvas>();
        Engine::CanvasDrawList::Build(*canvas, items);
    }
    ~Gallery() override {
        // Undoes the global changes. This body runs before the members are destroyed, so the scene
        // goes away with the previous measurer back in place.
        Engine::Screen::SetResolution(720, 1280);
        Engine::TextMetrics::Install(previous);
    }
    Engine::Services Install() {
        services.services.resources = resources;
        return services.services;
    }
    // The drawn box of an item on screen.
    static glm::vec4 Box(const Engine::UiDrawItem& item) {
        // Returns the lower corner in x and y and the upper one in z and w. The corners are sorted
        // because the mapping to the screen may flip an axis.
        const Engine::UiAffine a = Engine::UiAffine::From(item.matrix);
        const glm::vec2 lo = a.Apply(item.rect.Min());
        const glm::vec2 hi = a.Apply(item.rect.Max());
        return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x),
                std::max(lo.y, hi.y)};
    }

    // The order of these members matters: services and resources have to exist before scoped,
    // whose initialiser calls Install and uses both.
    Burrow::Testing::TestServices services;
    std::shared_ptr<Engine::DirectoryResourceFolder> resources =
        std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
    Engine::ScopedServices scoped;
    std::shared_ptr<Engine::TextMeasurer> previous;
    Engine::Scene scene;
    Engine::Canvas* canvas = nullptr;
    std::vector<Engine::UiDrawItem> items;
};

TEST_P(Gallery, ShowsEveryIconAndALineInEachLanguage) {
    // Sets, so an icon or language drawn several times counts once.
    std::set<std::string> sprites;
    std::set<std::string> languages;
    for (const auto& item : items) {
        if (item.image != nullptr && !item.image->sprite.empty()) {
            sprites.insert(item.image->sprite);
        }
        if (item.text != nullptr && !item.text->language.empty()) {
            languages.insert(item.text->language);
        }
    }
    for (const char* sprite : App::Sprites::ALL) {
        // In a set the count is 0 or 1, so this asks that the sprite is drawn at least once.
        EXPECT_EQ(sprites.count(sprite), 1u) << sprite;
    }
    // Compares only how many languages were seen, not which ones.
    EXPECT_EQ(languages.size(), Tolvik::Utilities::Core::Language::ALL().size());
}

TEST_P(Gallery, EverythingOutsideTheScrollViewsLiesOnTheScreen) {
    const glm::vec2 screen(GetParam());
    for (const auto& item : items) {
        if (item.clip.active) {
            continue;  // inside a scroll view: clipped to it
        }
        const glm::vec4 box = Box(item);
        // An item with no image is taken to be a text, so one of the two must be present.
        const std::string name = item.image != nullptr ? item.image->gameObject()->Name()
                                                       : item.text->gameObject()->Name();
        EXPECT_GE(box.x, -0.5f) << name;
        EXPECT_GE(box.y, -0.5f) << name;
        EXPECT_LE(box.z, screen.x + 0.5f) << name;
        EXPECT_LE(box.w, screen.y + 0.5f) << name;
        if (item.text != nullptr) {
            // Best fit kept every label inside its own rectangle.
            EXPECT_LE(item.textBox.height, item.rect.height + 0.5f)
                << name << ": " << item.text->text;
            // The width is held to the rectangle only for text that may overflow sideways; text
            // that wraps is judged by its height.
            if (item.text->horizontalOverflow == Engine::HorizontalWrapMode::OVERFLOW) {
                EXPECT_LE(item.textBox.width, item.rect.width + 0.5f)
                    << name << ": " << item.text->text;
            }
        }
    }
}

TEST_P(Gallery, EveryButtonIsATouchTargetHigh) {
    for (Engine::Button* button : scene.FindObjectsOfType<Engine::Button>()) {
        // Hidden buttons are measured as well, as nothing here asks whether they are active. The
        // height is in the rectangle's own units, not in screen pixels.
        const float height = button->GetComponent<Engine::RectTransform>()->GetRect().height;
        // The show/hide cell is a tap area of the section's own height.
        if (button->gameObject()->Name() == "Show Hide") {
            continue;
        }
        EXPECT_GE(height, 120.0f) << button->gameObject()->Name();
    }
}

TEST_P(Gallery, TheInfoButtonOpensThePopUpOverTheVeilAndTheBackKeyClosesIt) {
    auto* menus = scene.FindObjectOfType<Tolvik::UI::Core::Menus>();
    ASSERT_NE(menus, nullptr);
    Engine::Button& info =
        *scene.Find("Canvas/Gallery/Header/Transitions")->GetComponent<Engine::Button>();
    info.Press();
    // Checked with no frame in between: the press itself must start the veil.
    EXPECT_EQ(menus->GetState(), Tolvik::UI::Core::Menus::State::ACTIVE_VEIL_IN);
    // Half a second of game time for the pop-up to come in.
    for (int i = 0; i < 30; ++i) {
        scene.Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(menus->GetCurrentMenu()->gameObject()->Name(), "Popup");
    // The key is only queued here; the frame that follows handles it, and the current menu must
    // have changed by the end of that single frame.
    scene.GetInput().QueueKey(Engine::KeyCode::ESCAPE, true);
    scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(menus->GetCurrentMenu()->gameObject()->Name(), "Gallery");
    EXPECT_TRUE(menus->PickTransition(nullptr).reverse);
}

// The sizes run from a very tall window to a wide one, with a 4 to 3 shape among them.
INSTANTIATE_TEST_SUITE_P(Windows, Gallery,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1600, 900),
                                         glm::ivec2(900, 2100), glm::ivec2(1600, 1200)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

TEST(Sprites, EveryNamedSpriteIsAnSvgThatDrawsAtItsOwnSize) {
    Burrow::Testing::TestServices services;
    services.services.resources =
        std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
    Engine::ScopedServices scoped(services.services);
    Engine::Raster::SvgRasterizer svg;
    for (const char* sprite : App::Sprites::ALL) {
        const auto& info = svg.Info(sprite);
        EXPECT_GT(info.size.x, 0.0f) << sprite;
        const auto bitmap = svg.Render(sprite, 48, 48);
        int inked = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // Counts a pixel as inked when it is more than about half opaque, so faint edges
                // do not help a nearly empty drawing to pass.
                inked += bitmap.AlphaAt(x, y) > 128 ? 1 : 0;
            }
        }
        // The division is between whole numbers: 2304 / 10 gives 230, so at least 231 pixels must
        // be inked.
        EXPECT_GT(inked, 48 * 48 / 10) << sprite << " is nearly empty";
    }
    // A single number fills all four parts of the vector, so the frame's slice must be 32 on every
    // side.
    EXPECT_EQ(svg.Info(App::Sprites::FRAME).slice, glm::vec4(32.0f));
    EXPECT_THROW(svg.Info("no-such-sprite"), std::runtime_error);
}

TEST(UiStyle, TheShippedRecordsReadAndBadValuesNameTheirField) {
    Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
    const auto style = App::LoadUiStyle(resources);
    EXPECT_EQ(style->referenceWidth, 1080.0f);
    EXPECT_GE(style->touchTargetMin, 120.0f);
    EXPECT_GT(style->Transition("default").GetTotalDuration(), 0.0f);
    EXPECT_GT(style->Transition("overlay").GetTotalDuration(), 0.0f);
    // A style built without any records still answers for a transition, with a duration of zero,
    // whereas an unknown colour throws.
    EXPECT_EQ(App::UiStyle().Transition("default").GetTotalDuration(), 0.0f);
    EXPECT_THROW(style->Color("no such colour"), std::out_of_range);
    // Each bad record is paired with the dotted path its error must name. The first colour fails
    // for having five hex digits.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"palette": {"panel": "#12345"}})", "palette.panel"},
        {R"({"canvas": {"referenceWidthUnits": "wide"}})", "canvas.referenceWidthUnits"},
        {R"({"buttonTint": {"fadeDurationSeconds": true}})", "buttonTint.fadeDurationSeconds"},
    };
    for (const auto& [text, field] : bad) {
        try {
            App::ParseUiStyle(text, "");
            FAIL() << text;
        } catch (const Game::Assets::AssetFormatError& error) {
            // The field may stand anywhere in the message; the wording around it is not pinned.
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
    try {
        App::ParseUiStyle("", R"({"default": {"origin": [{"type": "SPIN", "curve": {}}]}})");
        FAIL();
    } catch (const Game::Assets::AssetFormatError& error) {
        // Inside a list the path also carries the index, so the first entry of origin is reported
        // as origin[0].
        EXPECT_NE(std::string(error.what()).find("default.origin[0].type"), std::string::npos)
            << error.what();
    }
    // Alpha comes last: FF gives 1, 80 is 128 of 255, 00 gives 0 and 40 is 64 of 255. The
    // comparison is exact, so the parser has to divide by 255 and not by 256.
    EXPECT_EQ(App::ParseHexColor("#FF800040"),
              glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f));
}

}  // namespace
