// What a canvas hands the backend to draw: hierarchy order, nothing hidden, clips from masks,
// and where a text's laid out box sits in its rectangle.
#include "platform/CanvasDrawList.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;

// Builds a canvas on a 1080 by 1920 screen, where its scale is 1 and a centred child sits at (540,
// 960). The expected clip boxes below are worked out from that.
class DrawList : public testing::Test {
  protected:
    DrawList() {
        Engine::Screen::SetResolution(1080, 1920);
        canvas = root->AddComponent<Engine::Canvas>();
    }
    // The resolution is shared by the whole process, so it is put back to the size other tests
    // work with.
    ~DrawList() override { Engine::Screen::SetResolution(720, 1280); }
    // The box is 100 by 100 and centred in its parent, moved by at. The Image is returned so that
    // a test can change it or reach its object.
    Engine::Image& Box(GameObject& parent, const std::string& name, glm::vec2 at = {0, 0}) {
        GameObject& object = *parent.CreateChild(name);
        object.AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, {100.0f, 100.0f}, at);
        return *object.AddComponent<Engine::Image>();
    }
    // Rebuilds the list on each call and leaves it in items, so tests also call it just to refresh
    // the list before looking at clips or text boxes. An item without an image is taken to have a
    // text.
    std::vector<std::string> Names() {
        Engine::CanvasDrawList::Build(*canvas, items);
        std::vector<std::string> names;
        for (const auto& item : items) {
            names.push_back(item.image != nullptr ? item.image->gameObject()->Name()
                                                  : item.text->gameObject()->Name());
        }
        return names;
    }

    Engine::Scene scene;
    // Uses scene in its initializer, so it has to be declared after it.
    GameObject* root = scene.CreateObject("Canvas");
    Engine::Canvas* canvas = nullptr;
    std::vector<Engine::UiDrawItem> items;
};

TEST_F(DrawList, ParentsComeBeforeTheirChildrenAndSiblingsInOrder) {
    Engine::Image& a = Box(*root, "A");
    Box(*a.gameObject(), "A1");
    Box(*a.gameObject(), "A2");
    Box(*root, "B");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "A1", "A2", "B"}));
    // Moves A2 in front of A1. The list has to follow the new order on the next build.
    a.gameObject()->GetChild(1)->SetSiblingIndex(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "A2", "A1", "B"}));
}

TEST_F(DrawList, HiddenTransparentEmptyAndInactiveGraphicsAreLeftOut) {
    Box(*root, "Shown");
    // A scale of zero leaves no area to draw, although the object is active and its image enabled.
    Box(*root, "Scaled To Nothing").transform().SetLocalScale(glm::vec3(0.0f));
    Box(*root, "Transparent").color.a = 0.0f;
    Box(*root, "Inactive").gameObject()->SetActive(false);
    Box(*root, "Disabled").enabled = false;
    Engine::Image& empty = Box(*root, "Empty Fill");
    empty.type = Engine::Image::Type::FILLED;
    empty.fillAmount = 0.0f;
    Engine::Image& parent = Box(*root, "Hidden Parent");
    parent.gameObject()->transform().SetLocalScale(glm::vec3(0.0f));
    // The child has a normal scale of its own and is left out only because its parent's zero scale
    // applies to it too.
    Box(*parent.gameObject(), "Child Of Hidden");
    GameObject& label = *root->CreateChild("No Text");
    label.AddComponent<RectTransform>();
    // The text is left at its default, so there is nothing to draw for it.
    label.AddComponent<Engine::Text>();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Shown"}));
}

TEST_F(DrawList, AMaskClipsWhatIsBelowItAndMasksInsideMasksIntersect) {
    Engine::Image& window = Box(*root, "Window");
    window.gameObject()->AddComponent<Engine::RectMask>();
    Engine::Image& inner = Box(*window.gameObject(), "Inner", {50.0f, 0.0f});
    inner.gameObject()->AddComponent<Engine::RectMask>();
    Box(*inner.gameObject(), "Deep");
    Box(*window.gameObject(), "Far Away", {500.0f, 0.0f});
    Names();
    // The order is Window, Inner, Deep, Far Away; the indices below depend on it.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0].clip.active);  // the mask's own graphic is not clipped by it
    // A clip box holds the lower and then the upper corner. Window spans 540 ± 50 by 960 ± 50, and
    // Inner's own graphic is cut by that mask alone.
    EXPECT_EQ(items[1].clip.box, glm::vec4(490.0f, 910.0f, 590.0f, 1010.0f));
    // Inner is moved 50 to the right and spans 540 to 640; cut with Window's 490 to 590, this
    // leaves 540 to 590 for Deep.
    EXPECT_EQ(items[2].clip.box, glm::vec4(540.0f, 910.0f, 590.0f, 1010.0f));
    // Far Away spans 990 to 1090, fully outside the clip, but it is still listed, with its clip
    // active.
    EXPECT_TRUE(items[3].clip.active);
    EXPECT_EQ(items[3].canvasScale, 1.0f);
}

TEST_F(DrawList, ATextsBoxFollowsItsAlignmentInTheRectangle) {
    GameObject& object = *root->CreateChild("Label");
    object.AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, {400.0f, 200.0f});
    auto* text = object.AddComponent<Engine::Text>();
    text->text = "Hi";
    text->fontSize = 40;
    text->horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;
    // The expected boxes come from the measurer in use, so they hold for whatever font sizes it
    // reports.
    const Engine::TextSize size = Engine::TextMetrics::Current().Measure("Hi", text->Style(40), 0);
    const struct {
        Engine::TextAnchor anchor;
        float x, y;
    } cases[] = {{Engine::TextAnchor::UPPER_LEFT, -200.0f, 100.0f - size.height},
                 {Engine::TextAnchor::MIDDLE_CENTER, -size.width / 2, -size.height / 2},
                 {Engine::TextAnchor::LOWER_RIGHT, 200.0f - size.width, -100.0f}};
    for (const auto& c : cases) {
        text->alignment = c.anchor;
        Names();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_FLOAT_EQ(items[0].textBox.x, c.x);
        EXPECT_FLOAT_EQ(items[0].textBox.y, c.y);
        EXPECT_FLOAT_EQ(items[0].textBox.width, size.width);
    }
    // Wrapped text is laid out across the whole width.
    text->horizontalOverflow = Engine::HorizontalWrapMode::WRAP;
    Names();
    EXPECT_FLOAT_EQ(items[0].textBox.width, 400.0f);
}

TEST_F(DrawList, BestFitTakesTheLargestSizeThatFitsAndPreferredSizesIgnoreIt) {
    GameObject& object = *root->CreateChild("Label");
    auto* rect = object.AddComponent<RectTransform>();
    rect->Pin({0.5f, 0.5f}, {300.0f, 60.0f});
    auto* text = object.AddComponent<Engine::Text>();
    text->text = "A rather long line of text";
    text->horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 60;
    const int size = text->GetResolvedFontSize();
    auto& measurer = Engine::TextMetrics::Current();
    EXPECT_LE(measurer.Measure(text->text, text->Style(static_cast<float>(size)), 0).width, 300.0f);
    // One size more must be too wide, which proves the result is the largest that fits. This needs
    // the width to be the limit, not the maximum size or the rectangle's height.
    EXPECT_GT(measurer.Measure(text->text, text->Style(static_cast<float>(size + 1)), 0).width,
              300.0f);
    // A wider rectangle lets it grow, up to the largest size.
    rect->sizeDelta.x = 3000.0f;
    EXPECT_GT(text->GetResolvedFontSize(), size);
    EXPECT_LE(text->GetResolvedFontSize(), 60);
    // Wrapped into a tall rectangle, a longer text is taller than a short one.
    text->horizontalOverflow = Engine::HorizontalWrapMode::WRAP;
    rect->sizeDelta = {200.0f, 1000.0f};
    const float oneLine = text->GetPreferredHeight();
    text->text += " that goes on and on and on";
    EXPECT_GT(text->GetPreferredHeight(), oneLine);
    // The preferred width is that of the text unwrapped, so it may exceed the 200 wide rectangle.
    EXPECT_GT(text->GetPreferredWidth(), 200.0f);
}

}  // namespace
