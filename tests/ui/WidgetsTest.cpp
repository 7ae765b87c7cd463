// The state and placement widgets: progress bar limits, the counter, show/hide buttons,
// centred groups and dependent positions.
#include <gtest/gtest.h>

#include <tuple>

#include "foundation/EditorCurve.h"
#include "foundation/Enableable.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/TextMetrics.h"
#include "progress/RegeneratingItem.h"
#include "ui/CenterChildren.h"
#include "ui/ColorEnabledIndicator.h"
#include "ui/Counter.h"
#include "ui/DependentPosition.h"
#include "ui/ProgressBar.h"
#include "ui/TransitionButton.h"

namespace {

using Engine::GameObject;
using Tolvik::UI::Core::TransformationDefinition;
using Tolvik::UI::Core::TransformationType;

TEST(ProgressBar, AStartedTaskIsNeverEmptyAndAnUnfinishedOneNeverFull) {
    Engine::Scene scene;
    GameObject& bar = *scene.CreateObject("Bar");
    GameObject& fill = *bar.CreateChild("Fill");
    fill.transform().SetLocalScale({1.0f, 2.0f, 3.0f});
    auto* progress = bar.AddComponent<Tolvik::UI::State::ProgressBar>();
    progress->fill = &fill;
    progress->minimumIfGtZero = 0.1f;
    progress->maximumIfLtOne = 0.9f;
    // 1 of 20 is 0.05 and is raised to the 0.1 minimum; 19 of 20 is 0.95 and is cut to the 0.9
    // maximum. Exactly 0 and exactly 1 are exempt from both limits, 10 of 20 lies between them,
    // and 25 of 20 is capped at 1.
    const std::tuple<int, int, float> cases[] = {{0, 20, 0.0f},  {1, 20, 0.1f},  {10, 20, 0.5f},
                                                 {19, 20, 0.9f}, {20, 20, 1.0f}, {25, 20, 1.0f}};
    for (const auto& [done, total, shown] : cases) {
        progress->SetProgress(done, total);
        EXPECT_FLOAT_EQ(fill.transform().LocalScale().x, shown) << done << " of " << total;
        EXPECT_EQ(fill.transform().LocalScale().y, 2.0f);
    }
}

TEST(RegeneratingItemCounter, RewritesItsTextOnlyWhenTheNumberChangesAndNeverShowsANegativeOne) {
    Tolvik::Items::RegeneratingItem item;
    Tolvik::Items::RegeneratingItemStatus status(3, 0);
    item.AddStatus(&status);
    Engine::Scene scene;
    GameObject& object = *scene.CreateObject("Counter");
    auto* text = object.AddComponent<Engine::Text>();
    auto* counter = object.AddComponent<Tolvik::UI::State::Counter>();
    counter->item = &item;
    // Called by hand because no scene is loaded here. item has to be set first, since Awake writes
    // the item's number into the text.
    counter->Awake();
    EXPECT_EQ(text->text, "3");
    // A marker that a needless rewrite would wipe out, which makes a skipped write visible.
    text->text = "changed elsewhere";
    counter->SetValue(3);  // the same number: left alone
    EXPECT_EQ(text->text, "changed elsewhere");
    counter->SetValue(2);
    EXPECT_EQ(text->text, "2");
    // A negative number is ignored as a whole, not clamped to zero: the text and the stored value
    // both stay at 2.
    counter->SetValue(-1);
    EXPECT_EQ(text->text, "2");
    EXPECT_EQ(counter->GetValue(), 2);
}

TransformationDefinition Slide(float hidden, float shown, float duration) {
    TransformationDefinition d;
    d.type = TransformationType::POSITION;
    d.applyToY = false;
    // The straight curve from (0, 0) to (1, 1) makes position proportional to time, so halfway
    // through the duration x is halfway between hidden and shown.
    d.curve.curve = Tolvik::Data::Curves::Core::EditorCurve::Linear(0, 0, 1, 1);
    d.curve.duration = duration;
    d.zeroValue = hidden;
    d.oneValue = shown;
    return d;
}

// Make sets the start state and the transformations inside a scene load, so the button wakes with
// them in place. It must run before X, as button is null until then.
class ShowHideButton : public testing::Test {
  protected:
    void Make(bool startShown) {
        scene.RegisterScene("b", [&, startShown](Engine::Scene& s) {
            GameObject& object = *s.CreateObject("Hint");
            object.AddComponent<Engine::RectTransform>();
            object.AddComponent<Engine::Image>();
            uiButton = object.AddComponent<Engine::Button>();
            button = object.AddComponent<Tolvik::UI::State::TransitionButton>();
            button->isEnabled = startShown;
            button->transformationsDefinition.transformations = {Slide(-200.0f, 0.0f, 0.5f)};
        });
        scene.LoadScene("b");
    }
    float X() const { return button->transform().LocalPosition().x; }
    void Step(float seconds) {
        // A frame of 0.0625 s is 1/16, exact in binary, so frame times add up without rounding
        // error. Adding 0.5 before the cast rounds to the nearest count: 0.125 s is 2 frames and
        // 0.375 s is 6.
        for (int i = 0; i < static_cast<int>(seconds / 0.0625f + 0.5f); ++i) {
            scene.Frame(0.0625f);
        }
    }

    Engine::Scene scene;
    Engine::Button* uiButton = nullptr;
    Tolvik::UI::State::TransitionButton* button = nullptr;
};

TEST_F(ShowHideButton, StartsInThePoseOfItsStateAndTappableOnlyWhenShown) {
    Make(false);
    EXPECT_EQ(X(), -200.0f);
    EXPECT_FALSE(uiButton->interactable);
    button->SetVisibleInstant(true);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_TRUE(uiButton->interactable);
}

TEST_F(ShowHideButton, HidingHalfWayThroughShowingReturnsFromThePoseReached) {
    Make(false);
    button->ShowAnimating();
    EXPECT_TRUE(uiButton->interactable);  // at once, during the animation
    EXPECT_EQ(button->GetState(), Tolvik::UI::State::TransitionButton::State::TURNING_ON);
    Step(0.25f);
    EXPECT_NEAR(X(), -100.0f, 1e-3f);
    // Showing covers 200 units in 0.5 s, so 0.25 s reaches -100. Hiding starts from there and goes
    // back at the same speed: 0.125 s gives -150 and 0.125 s more gives -200, so it ends after
    // 0.25 s, not a full 0.5 s.
    button->HideAnimating();
    EXPECT_FALSE(uiButton->interactable);
    Step(0.125f);
    EXPECT_NEAR(X(), -150.0f, 1e-3f);
    Step(0.125f);
    EXPECT_NEAR(X(), -200.0f, 1e-3f);
    EXPECT_EQ(button->GetState(), Tolvik::UI::State::TransitionButton::State::NONE);
    EXPECT_FALSE(button->GetTransformations().has_value());
}

TEST_F(ShowHideButton, ShowingAShownButtonDoesNothing) {
    Make(true);
    // -50 is neither the hidden nor the shown pose, so a transformation that ran or snapped would
    // move x away from it.
    button->transform().SetLocalPosition({-50.0f, 0.0f, 0.0f});  // moved by something else
    button->ShowAnimating();
    EXPECT_EQ(button->GetState(), Tolvik::UI::State::TransitionButton::State::NONE);
    Step(0.5f);
    EXPECT_EQ(X(), -50.0f);
}

TEST_F(ShowHideButton, HidingFromRestPlaysTheTransformationsBackwards) {
    Make(true);
    button->HideAnimating();
    Step(0.125f);
    EXPECT_NEAR(X(), -50.0f, 1e-3f);
    Step(0.375f);
    EXPECT_NEAR(X(), -200.0f, 1e-3f);
}

// A minimal on/off setting. ToggleEnabled flips the flag and tells nobody, so the indicator can
// learn of it only by asking again in Refresh.
class Switch : public Tolvik::UI::State::Enableable {
  public:
    bool IsEnabled() const override { return on; }
    void ToggleEnabled() override { on = !on; }
    bool on = true;
};

TEST(ColorEnabledIndicator, TakesTheColourOfTheSwitchState) {
    Engine::Scene scene;
    GameObject& object = *scene.CreateObject("Sound");
    auto* icon = object.AddComponent<Engine::Image>();
    auto* sound = object.AddComponent<Switch>();
    auto* indicator = object.AddComponent<Tolvik::UI::State::ColorEnabledIndicator>();
    indicator->enableable = sound;
    indicator->enabledColor = {0.0f, 1.0f, 0.0f, 1.0f};
    indicator->disabledColor = {1.0f, 0.0f, 0.0f, 1.0f};
    indicator->Refresh();
    EXPECT_EQ(icon->color, indicator->enabledColor);
    sound->ToggleEnabled();
    EXPECT_EQ(icon->color, indicator->enabledColor);  // only on refresh
    indicator->Refresh();
    EXPECT_EQ(icon->color, indicator->disabledColor);
}

// Fixed preferred widths, so the arithmetic is the one to check.
class FixedWidths : public Engine::TextMeasurer {
  public:
    Engine::TextSize Measure(std::string_view text, const Engine::TextStyle&, float) override {
        // Each byte counts as 10 wide whatever the style, so "sixty!" is 60 and "one hundred!" is
        // 120. The widths match the number of letters only for ASCII text.
        return {static_cast<float>(text.size()) * 10.0f, 40.0f};
    }
};

TEST(CenterChildren, MovesTheGroupSoItsExtentIsSymmetricAboutZero) {
    // Install hands back the former measurer, which the last line puts back for later tests. The
    // checks are EXPECT, not ASSERT, so a failed one still reaches that line.
    const auto previous = Engine::TextMetrics::Install(std::make_shared<FixedWidths>());
    Engine::Scene scene;
    GameObject& row = *scene.CreateObject("Row");
    row.AddComponent<Engine::RectTransform>()->sizeDelta = {0.0f, 0.0f};
    GameObject& iconObject = *row.CreateChild("Icon");
    auto* iconRect = iconObject.AddComponent<Engine::RectTransform>();
    iconRect->sizeDelta = {40.0f, 40.0f};
    auto* icon = iconObject.AddComponent<Engine::Image>();
    GameObject& labelObject = *row.CreateChild("Label");
    auto* labelRect = labelObject.AddComponent<Engine::RectTransform>();
    labelRect->anchoredPosition = {30.0f, 0.0f};
    auto* label = labelObject.AddComponent<Engine::Text>();
    label->text = "sixty!";  // 60 wide
    label->alignment = Engine::TextAnchor::MIDDLE_LEFT;
    auto* group = row.AddComponent<Tolvik::UI::Positioning::CenterChildren>();
    group->children = {icon, label};
    // The icon is 40 wide around 0, so its left edge is -20; the label's text starts at 30 and is
    // 60 wide, so its right edge is 90. The middle is (-20 + 90) / 2 = 35, so centring moves both
    // children by -35, to -35 and -5.
    EXPECT_FLOAT_EQ(group->GetLeft(*icon), -20.0f);
    EXPECT_FLOAT_EQ(group->GetRight(*label), 90.0f);
    scene.Frame(0.016f);
    EXPECT_TRUE(group->IsCentered());
    EXPECT_FLOAT_EQ(iconRect->anchoredPosition.x, -35.0f);
    EXPECT_FLOAT_EQ(labelRect->anchoredPosition.x, -5.0f);
    // A longer text, after a language change: the group is centred again on request.
    label->text = "one hundred!";  // 120 wide
    // Takes the changed child and finds the group above it, without waiting for a frame. The label
    // now spans -5 to 115 and the icon's left edge is -55, so the middle is 30 and a shift of -30
    // gives -85 to 85.
    Tolvik::UI::Positioning::CenterChildren::RefreshAncestors(labelObject);
    EXPECT_FLOAT_EQ(group->GetLeft(*icon) + group->GetRight(*label), 0.0f);
    Engine::TextMetrics::Install(previous);
}

TEST(DependentPosition, OffsetsFollowTheWatchedFlagsAndNeverAccumulate) {
    Engine::Scene scene;
    GameObject& watched = *scene.CreateObject("Social Panel");
    GameObject& widget = *scene.CreateObject("Coins");
    auto* rect = widget.AddComponent<Engine::RectTransform>();
    rect->anchoredPosition = {10.0f, 20.0f};
    auto* dependent = widget.AddComponent<Tolvik::UI::Positioning::DependentPosition>();
    // The first offset applies while the watched object is active, the second while it is
    // inactive.
    dependent->conditions = {{&watched, {0.0f, 50.0f}, {0.0f, 0.0f}}};
    dependent->Refresh();
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(10.0f, 70.0f));
    // A second Refresh must start again from the base (10, 20) and not from the current position,
    // or y would become 120.
    dependent->Refresh();
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(10.0f, 70.0f));
    watched.SetActive(false);
    dependent->Refresh();
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(10.0f, 20.0f));
}

}  // namespace
