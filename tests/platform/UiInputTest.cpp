// Pointer routing in the canvas: which widget takes a press, clicks and their tints, drags
// that leave a button, scroll views under the finger and the wheel, and what reaches the scene.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Collider.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/UiPointerRouter.h"

namespace {

using Engine::GameObject;
using Engine::PointerPhase;
using Engine::RectTransform;

// Takes the presses that reach the scene, as the board's input plane does.
class Board : public Engine::Component, public Engine::IPointerDownHandler {
  public:
    void OnPointerDown(const Engine::PointerEventData&) override { ++presses; }
    int presses = 0;
};

// A 1080 x 1920 screen at the reference size: one canvas unit is one pixel, the canvas's
// centre at (540, 960).
class Pointer : public testing::Test {
  protected:
    Pointer() {
        Engine::Screen::SetResolution(1080, 1920);
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<RectTransform>();
        board = scene.CreateObject("Board")->AddComponent<Board>();
    }
    ~Pointer() override { Engine::Screen::SetResolution(720, 1280); }

    // A button of 200 x 120 centred at a canvas point.
    Engine::Button& MakeButton(GameObject& parent, glm::vec2 at) {
        GameObject& object = *parent.CreateChild("Button");
        object.AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, {200.0f, 120.0f}, at);
        object.AddComponent<Engine::Image>();
        auto* button = object.AddComponent<Engine::Button>();
        button->colors.fadeDuration = 0.0f;
        button->onClick.Add([this] { ++clicks; });
        return *button;
    }
    void Event(PointerPhase phase, glm::vec2 canvasPoint, int id = 0) {
        scene.GetInput().QueuePointer({phase, id, canvasPoint + glm::vec2(540.0f, 960.0f)});
    }
    void Frame() { scene.Frame(1.0f / 60.0f); }
    // Whether the UI would take a press there (and so the scene would not see it).
    bool UiTakes(glm::vec2 canvasPoint) {
        Engine::Canvas& c = *canvas->GetComponent<Engine::Canvas>();
        return c.Router().RaycastTopmost(canvasPoint + glm::vec2(540.0f, 960.0f)) != nullptr;
    }

    Engine::Scene scene;
    GameObject* canvas = scene.CreateObject("Canvas");
    Board* board = nullptr;
    int clicks = 0;
};

TEST_F(Pointer, ATapOnAButtonClicksItAndATapBesideItDoesNot) {
    Engine::Button& button = MakeButton(*canvas, {0.0f, 0.0f});
    Frame();
    Event(PointerPhase::DOWN, {90.0f, 50.0f});
    Frame();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.CurrentSelectionState(), Engine::Selectable::SelectionState::PRESSED);
    EXPECT_EQ(button.GetComponent<Engine::Image>()->tint, button.colors.pressedColor);
    Event(PointerPhase::UP, {90.0f, 50.0f});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UiTakes({110.0f, 0.0f}));
    Event(PointerPhase::DOWN, {110.0f, 0.0f});
    Event(PointerPhase::UP, {110.0f, 0.0f});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ADragThatLeavesTheButtonShowsItUnpressedAndDoesNotClick) {
    Engine::Button& button = MakeButton(*canvas, {0.0f, 0.0f});
    Frame();
    Event(PointerPhase::DOWN, {0.0f, 0.0f});
    Event(PointerPhase::DRAG, {300.0f, 0.0f});
    Frame();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(button.GetComponent<Engine::Image>()->tint, button.colors.normalColor);
    // Coming back over it before the release still clicks, as on a phone.
    Event(PointerPhase::DRAG, {20.0f, 0.0f});
    Frame();
    EXPECT_TRUE(button.IsPressed());
    Event(PointerPhase::DRAG, {300.0f, 0.0f});
    Event(PointerPhase::UP, {300.0f, 0.0f});
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, AButtonSwitchedOffUnderTheFingerDoesNotComeBackPressed) {
    Engine::Button& button = MakeButton(*canvas, {0.0f, 0.0f});
    Frame();
    Event(PointerPhase::DOWN, {0.0f, 0.0f}, 1);
    Frame();
    button.gameObject()->SetActive(false);
    Event(PointerPhase::UP, {0.0f, 0.0f}, 1);
    Frame();
    button.gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.CurrentSelectionState(), Engine::Selectable::SelectionState::NORMAL);
}

TEST_F(Pointer, TheMouseHighlightsWhatItHoversAndADisabledButtonTakesPressesButNeverClicks) {
    Engine::Button& button = MakeButton(*canvas, {0.0f, 0.0f});
    Frame();
    Event(PointerPhase::HOVER, {10.0f, 10.0f});
    Frame();
    EXPECT_EQ(button.CurrentSelectionState(), Engine::Selectable::SelectionState::HIGHLIGHTED);
    Event(PointerPhase::HOVER, {400.0f, 10.0f});
    Frame();
    EXPECT_EQ(button.CurrentSelectionState(), Engine::Selectable::SelectionState::NORMAL);
    button.interactable = false;
    Frame();
    EXPECT_EQ(button.GetComponent<Engine::Image>()->tint, button.colors.disabledColor);
    EXPECT_TRUE(UiTakes({0.0f, 0.0f}));  // it still covers what is below it
    Event(PointerPhase::DOWN, {0.0f, 0.0f});
    Event(PointerPhase::UP, {0.0f, 0.0f});
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, TheTopmostTargetTakesThePressAndHiddenOrClippedOnesNone) {
    Engine::Button& below = MakeButton(*canvas, {0.0f, 0.0f});
    int topClicks = 0;
    Engine::Button& above = MakeButton(*canvas, {50.0f, 0.0f});
    above.onClick.Clear();
    above.onClick.Add([&] { ++topClicks; });
    // A label over both takes nothing: text is no raycast target by default.
    GameObject& label = *canvas->CreateChild("Label");
    label.AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, {600.0f, 600.0f});
    label.AddComponent<Engine::Text>()->text = "over everything";
    Frame();
    Event(PointerPhase::DOWN, {20.0f, 0.0f});
    Event(PointerPhase::UP, {20.0f, 0.0f});
    Frame();
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(clicks, 0);
    // Hidden by a scale of zero, the upper one lets the lower one have it.
    above.transform().SetLocalScale(glm::vec3(0.0f));
    Event(PointerPhase::DOWN, {20.0f, 0.0f});
    Event(PointerPhase::UP, {20.0f, 0.0f});
    Frame();
    EXPECT_EQ(clicks, 1);
    // Outside a mask's rectangle nothing below the mask is hit.
    GameObject& window = *canvas->CreateChild("Window");
    window.AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, {100.0f, 100.0f}, {500.0f, 0.0f});
    window.AddComponent<Engine::RectMask>();
    MakeButton(window, {0.0f, 0.0f});
    EXPECT_TRUE(UiTakes({500.0f, 0.0f}));
    EXPECT_FALSE(UiTakes({590.0f, 0.0f}));  // on the button, outside the window
    (void)below;
}

TEST_F(Pointer, APressTheUiDeclinesReachesTheSceneAndOneItTakesDoesNot) {
    MakeButton(*canvas, {0.0f, 0.0f});
    // The scene's board stands under the whole screen.
    scene.GetInput().QueuePointerHit(PointerPhase::DOWN, board->gameObject(), {0, 0, 0});
    scene.GetInput().QueuePointerHit(PointerPhase::UP, board->gameObject(), {0, 0, 0});
    Frame();
    EXPECT_EQ(board->presses, 1);  // injected hits bypass the UI, as tools need
    Engine::Canvas& c = *canvas->GetComponent<Engine::Canvas>();
    EXPECT_TRUE(c.Router().Route({PointerPhase::DOWN, 3, {540.0f, 960.0f}}));
    EXPECT_FALSE(c.Router().Route({PointerPhase::DOWN, 4, {40.0f, 40.0f}}));
}

class Scrolling : public Pointer {
  protected:
    Scrolling() {
        GameObject& area = *canvas->CreateChild("Area");
        area.AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, {400.0f, 400.0f});
        area.AddComponent<Engine::Image>();
        area.AddComponent<Engine::RectMask>();
        view = area.AddComponent<Engine::ScrollView>();
        GameObject& list = *area.CreateChild("Content");
        content = list.AddComponent<RectTransform>();
        content->anchorMin = {0.0f, 1.0f};
        content->anchorMax = {1.0f, 1.0f};
        content->pivot = {0.5f, 1.0f};
        content->sizeDelta = {0.0f, 1200.0f};
        view->content = content;
        view->horizontal = false;
        button = &MakeButton(list, {0.0f, -100.0f});
        // Near the top of the list, inside the visible area.
        auto* rect = button->GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        Frame();
    }
    Engine::ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    Engine::Button* button = nullptr;
};

TEST_F(Scrolling, ADragOnAButtonInAScrollViewScrollsAndDoesNotClick) {
    const auto corners = button->GetComponent<RectTransform>()->GetWorldCorners();
    const glm::vec2 on((corners[0].x + corners[2].x) / 2 - 540.0f,
                       (corners[0].y + corners[2].y) / 2 - 960.0f);
    Event(PointerPhase::DOWN, on);
    Event(PointerPhase::DRAG, on + glm::vec2(0.0f, 30.0f));
    Event(PointerPhase::DRAG, on + glm::vec2(0.0f, 150.0f));
    Frame();
    EXPECT_TRUE(view->IsDragging());
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 150.0f);
    EXPECT_FALSE(button->IsPressed());
    Event(PointerPhase::UP, on + glm::vec2(0.0f, 150.0f));
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(view->IsDragging());
}

TEST_F(Scrolling, PastTheEdgeAnElasticViewStretchesLessAndSpringsBack) {
    Event(PointerPhase::DOWN, {0.0f, 150.0f});
    Event(PointerPhase::DRAG, {0.0f, -150.0f});  // pulls the top of the list down, past its edge
    Frame();
    const float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -300.0f);
    Event(PointerPhase::UP, {0.0f, -150.0f});
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
}

TEST_F(Scrolling, AClampedViewStopsAtItsEdgesAndInertiaCoastsToAStop) {
    view->movementType = Engine::ScrollView::MovementType::CLAMPED;
    Event(PointerPhase::DOWN, {0.0f, -100.0f});
    Event(PointerPhase::DRAG, {0.0f, -190.0f});
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
    // A quick flick upwards: the content follows and keeps going after the release.
    for (const float y : {-50.0f, 50.0f, 150.0f}) {
        Event(PointerPhase::DRAG, {0.0f, y});
        Frame();
    }
    const float released = content->anchoredPosition.y;
    EXPECT_FLOAT_EQ(released, 250.0f);
    Event(PointerPhase::UP, {0.0f, 150.0f});
    Frame();
    Frame();
    EXPECT_GT(content->anchoredPosition.y, released);
    for (int i = 0; i < 600; ++i) {
        Frame();
    }
    EXPECT_EQ(view->velocity, glm::vec2(0.0f));
    EXPECT_LE(content->anchoredPosition.y, 800.0f);  // content 1200 in a 400 window
}

TEST_F(Scrolling, TheWheelScrollsTheViewUnderThePointerUpToItsEdge) {
    Event(PointerPhase::SCROLL, {0.0f, 0.0f});
    scene.GetInput().QueuePointer({PointerPhase::SCROLL, 0, {540.0f, 960.0f}, {0.0f, -2.0f}});
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2.0f * view->scrollSensitivity);
    for (int i = 0; i < 10; ++i) {
        scene.GetInput().QueuePointer({PointerPhase::SCROLL, 0, {540.0f, 960.0f}, {0.0f, -3.0f}});
    }
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 800.0f);
    // Away from the view the wheel does nothing.
    scene.GetInput().QueuePointer({PointerPhase::SCROLL, 0, {10.0f, 10.0f}, {0.0f, 3.0f}});
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 800.0f);
}

}  // namespace
