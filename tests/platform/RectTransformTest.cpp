// Anchors, pivots and the canvas scaler: where rectangles land on screens of three shapes.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace {

using Engine::Canvas;
using Engine::GameObject;
using Engine::RectTransform;

// Restores the screen that other tests expect.
class ScreenSize {
  public:
    // The initializers save the current size before the body replaces it; the destructor puts that
    // saved size back.
    ScreenSize(int width, int height)
        : width(Engine::Screen::Width()), height(Engine::Screen::Height()) {
        Engine::Screen::SetResolution(width, height);
    }
    ~ScreenSize() { Engine::Screen::SetResolution(width, height); }

  private:
    int width;
    int height;
};

struct Shape {
    const char* name;
    int width;
    int height;
};

// A phone held upright, a 4:3 landscape window and a tall 9:21 phone.
const Shape SHAPES[] = {
    {"9:16 portrait", 1080, 1920}, {"4:3 landscape", 1600, 1200}, {"9:21 portrait", 900, 2100}};

// Runs each layout test once per window shape, on a fresh scene whose root carries the canvas.
// Expected values are in pixels: tests multiply canvas units by the scale factor and leave
// fractions of W() and H() unscaled.
class Layout : public testing::TestWithParam<Shape> {
  protected:
    Layout() : screen(GetParam().width, GetParam().height) {
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<RectTransform>();
    }
    RectTransform& Child(GameObject& parent, const char* name) {
        return *parent.CreateChild(name)->AddComponent<RectTransform>();
    }
    float W() const { return static_cast<float>(GetParam().width); }
    float H() const { return static_cast<float>(GetParam().height); }

    // The declaration order matters. The resolution is set before the scene and canvas exist and
    // restored after the scene is gone, and root's initializer needs a constructed scene.
    ScreenSize screen;
    Engine::Scene scene;
    GameObject* root = scene.CreateObject("Canvas");
    Canvas* canvas = nullptr;
};

void ExpectCorner(const glm::vec3& corner, float x, float y) {
    EXPECT_NEAR(corner.x, x, 0.01f);
    EXPECT_NEAR(corner.y, y, 0.01f);
}

TEST_P(Layout, TheCanvasCoversTheScreenAtTheBlendedScale) {
    // For 1600x1200 the scale is sqrt(1.481 * 0.625), about 0.962, so the canvas measures about
    // 1663 by 1247 units; multiplied by the scale, that gives the window again.
    const float s = canvas->ScaleFactor();
    // Half way between fitting the width (1080) and the height (1920), in log space.
    EXPECT_NEAR(s, std::sqrt((W() / 1080.0f) * (H() / 1920.0f)), 1e-4f);
    EXPECT_NEAR(canvas->Size().x * s, W(), 0.01f);
    EXPECT_NEAR(canvas->Size().y * s, H(), 0.01f);
    // Corner 0 is the bottom left and corner 2 the top right, with y growing upwards from the
    // bottom of the screen.
    const auto corners = root->GetComponent<RectTransform>()->GetWorldCorners();
    ExpectCorner(corners[0], 0.0f, 0.0f);
    ExpectCorner(corners[2], W(), H());
}

TEST_P(Layout, APinnedCornerButtonKeepsItsMarginAndSizeInCanvasUnits) {
    RectTransform& button = Child(*root, "Close");
    // Pin takes the anchor, the size and the offset from the anchor. With the pivot at the top
    // right, the offset is the margin of that corner, and the opposite corner lies a further 120
    // units in: 20 + 120 = 140 and 30 + 120 = 150.
    button.Pin({1.0f, 1.0f}, {120.0f, 120.0f}, {-20.0f, -30.0f});
    button.pivot = {1.0f, 1.0f};
    const float s = canvas->ScaleFactor();
    const auto corners = button.GetWorldCorners();
    ExpectCorner(corners[2], W() - 20.0f * s, H() - 30.0f * s);  // top right
    ExpectCorner(corners[0], W() - 140.0f * s, H() - 150.0f * s);
}

TEST_P(Layout, AStretchedPanelFollowsTheWindowMinusItsMargins) {
    RectTransform& panel = Child(*root, "Panel");
    panel.Stretch();
    // On stretched anchors sizeDelta is added to the parent's size, so -80 and -200 leave 40 units
    // at each side and 100 at top and bottom. The anchored position then moves the whole panel
    // down by 50. At 1080x1920, where the scale is 1, it spans (40, 50) to (1040, 1770).
    panel.sizeDelta = {-80.0f, -200.0f};
    panel.anchoredPosition = {0.0f, -50.0f};
    const float s = canvas->ScaleFactor();
    const auto corners = panel.GetWorldCorners();
    ExpectCorner(corners[0], 40.0f * s, 100.0f * s - 50.0f * s);
    ExpectCorner(corners[2], W() - 40.0f * s, H() - 100.0f * s - 50.0f * s);
}

TEST_P(Layout, APivotDecidesWhichPointOfTheRectangleSitsAtTheAnchor) {
    // The bottom left corner lies at minus pivot times size from the anchor: a pivot of 0.5 on a
    // 100 by 40 box gives (-50, -20).
    const std::tuple<glm::vec2, glm::vec2> cases[] = {{{0.0f, 0.0f}, {0.0f, 0.0f}},
                                                      {{0.5f, 0.5f}, {-50.0f, -20.0f}},
                                                      {{1.0f, 0.0f}, {-100.0f, 0.0f}}};
    for (const auto& [pivot, bottomLeft] : cases) {
        RectTransform& box = Child(*root, "Box");
        box.Pin({0.5f, 0.5f}, {100.0f, 40.0f});
        box.pivot = pivot;
        const float s = canvas->ScaleFactor();
        const auto corners = box.GetWorldCorners();
        ExpectCorner(corners[0], W() / 2 + bottomLeft.x * s, H() / 2 + bottomLeft.y * s);
    }
}

TEST_P(Layout, NestedAnchorsSplitTheParentAndThePoseScalesAboutThePivot) {
    RectTransform& bar = Child(*root, "Bar");
    // The horizontal anchors span the whole canvas, so a width delta of 0 means full width. The
    // vertical anchors coincide, so 200 is the height itself, growing upwards from the bottom edge
    // because the pivot's y is 0.
    bar.anchorMin = {0.0f, 0.0f};
    bar.anchorMax = {1.0f, 0.0f};
    bar.pivot = {0.5f, 0.0f};
    bar.sizeDelta = {0.0f, 200.0f};
    // The right half of the bar.
    RectTransform& half = Child(*bar.gameObject(), "Half");
    half.anchorMin = {0.5f, 0.0f};
    half.anchorMax = {1.0f, 1.0f};
    half.sizeDelta = {0.0f, 0.0f};
    const float s = canvas->ScaleFactor();
    auto corners = half.GetWorldCorners();
    ExpectCorner(corners[0], W() / 2, 0.0f);
    ExpectCorner(corners[2], W(), 200.0f * s);
    // Scaled to half about its own centre, it shrinks towards that centre.
    half.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    corners = half.GetWorldCorners();
    // The unscaled half runs from W/2 to W with its centre at 0.75 W. At half scale it reaches W/8
    // to each side, so its left edge is at 0.625 W, or 675 on a 1080 window. Vertically, 200 units
    // shrink to 100 around 100, which puts the bottom at 50.
    ExpectCorner(corners[0], W() * 0.625f, 50.0f * s);
    // A local position moves it by canvas units on top of the layout.
    half.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    half.transform().SetLocalPosition({-10.0f, 5.0f, 0.0f});
    corners = half.GetWorldCorners();
    ExpectCorner(corners[0], W() / 2 - 10.0f * s, 5.0f * s);
    glm::vec2 local;
    // Local points are measured from the pivot, here the rectangle's centre. That centre was at
    // (0.75 W, 100 s) and has moved by (-10 s, 5 s), so this screen point must map to zero.
    ASSERT_TRUE(half.WorldToLocalPoint({W() * 0.75f - 10.0f * s, 105.0f * s}, local));
    EXPECT_NEAR(local.x, 0.0f, 0.01f);
    EXPECT_NEAR(local.y, 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, Layout, testing::ValuesIn(SHAPES),
                         [](const testing::TestParamInfo<Shape>& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "9:16 portrait" becomes "9_16_portrait". The
                             // results must also stay distinct from one another.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char may hold.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

TEST(RectTransform, SetSizeWithCurrentAnchorsKeepsStretchedAnchors) {
    ScreenSize screen(1080, 1920);
    Engine::Scene scene;
    GameObject* root = scene.CreateObject("Canvas");
    root->AddComponent<Canvas>()->matchWidthOrHeight = 0.0f;
    auto* rect = root->CreateChild("Row")->AddComponent<RectTransform>();
    rect->anchorMin = {0.0f, 0.5f};
    rect->anchorMax = {1.0f, 0.5f};
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL, 500.0f);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::VERTICAL, 80.0f);
    EXPECT_FLOAT_EQ(rect->GetRect().width, 500.0f);
    EXPECT_FLOAT_EQ(rect->GetRect().height, 80.0f);
    // The row's anchors span the full 1080 units, so a width of 500 is stored as 500 - 1080 =
    // -580. The delta depends on the parent's size at the time of the call.
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 500.0f - 1080.0f);
}

}  // namespace

namespace {

// The reference takes the window's orientation, then the smaller of the two ratios becomes the
// scale, so the canvas is never smaller than the reference on either axis. For 1400x700 the turned
// reference is 1920x1080, the ratios are 0.729 and 0.648, and dividing by the smaller gives
// 2160x1080. A square window gives the same result with either orientation.
TEST(CanvasScaler, ExpandTurnsTheReferenceToTheWindowAndFitsItInside) {
    struct Case {
        glm::vec2 screen;
        glm::vec2 canvas;  // the canvas in its units
    };
    const Case cases[] = {
        {{540.0f, 960.0f}, {1080.0f, 1920.0f}},   // the reference's own shape
        {{1600.0f, 900.0f}, {1920.0f, 1080.0f}},  // the reference on its side
        {{1400.0f, 700.0f}, {2160.0f, 1080.0f}},  // wider: the room goes to the width
        {{900.0f, 1200.0f}, {1440.0f, 1920.0f}},  // squatter upright: to the width too
        {{900.0f, 2100.0f}, {1080.0f, 2520.0f}},  // taller: to the height
        {{1000.0f, 1000.0f}, {1920.0f, 1920.0f}},
    };
    for (const Case& c : cases) {
        const float scale = Canvas::ScaleFactorFor(c.screen, {1080.0f, 1920.0f}, 0.5f,
                                                   Canvas::ScreenMatchMode::EXPAND);
        EXPECT_NEAR(c.screen.x / scale, c.canvas.x, 0.5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(c.screen.y / scale, c.canvas.y, 0.5f) << c.screen.x << "x" << c.screen.y;
    }
}

}  // namespace
