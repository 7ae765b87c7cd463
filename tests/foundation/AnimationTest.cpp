// The generic animations: what each drives, their end actions, pausing, conditional removal
// and the remove animation.
#include <gtest/gtest.h>

#include "foundation/ColorAnimation.h"
#include "foundation/DestroyConditionally.h"
#include "foundation/EditorCurve.h"
#include "foundation/ScaleAnimation.h"
#include "foundation/TranslationAnimation.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace {

using Engine::GameObject;
using Tolvik::Animation::AnimationEndAction;
using Tolvik::Animation::LoopableAnimation;
using Tolvik::Data::Curves::Core::EditorCurve;

// A sixteenth of a second is exact in binary, so eight frames add up to exactly 0.5 and an
// animation ends on a predictable frame. With a step such as 0.016 the sum could land just before
// or after the end.
constexpr float FRAME = 0.0625f;

class Animations : public testing::Test {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene.Frame(FRAME);
        }
    }
    // Sets the animation to a single pass, since only a finite number of passes ever reaches the
    // end action. With the default duration a pass takes eight frames, so four frames are the
    // halfway point.
    template <class T>
    T& OneShot(GameObject& object, float duration = 0.5f) {
        auto* animation = object.AddComponent<T>();
        animation->loops = 1;
        animation->duration = duration;
        return *animation;
    }
    Engine::Scene scene;
    // Taken from the scene, so it has to be declared after it.
    GameObject& object = *scene.CreateObject("Animated");
};

TEST_F(Animations, EachEndActionIsCarriedOutOnceThePassesAreDone) {
    const AnimationEndAction actions[] = {
        AnimationEndAction::NONE, AnimationEndAction::DESTROY_GAME_OBJECT,
        AnimationEndAction::DESTROY_COMPONENT, AnimationEndAction::DEACTIVATE_GAME_OBJECT,
        AnimationEndAction::DISABLE_COMPONENT};
    for (const AnimationEndAction action : actions) {
        GameObject& target = *scene.CreateObject("Target");
        auto& animation = OneShot<Tolvik::Animation::ScaleAnimation>(target);
        animation.endAction = action;
        // The end action may destroy the target or the component, so their survival is read
        // through these references. The plain references may be used only after such a check, as
        // the guards below do.
        const Engine::Ref<GameObject> targetRef(&target);
        const Engine::Ref<LoopableAnimation> animationRef(&animation);
        // Seven frames make 0.4375 seconds, still short of 0.5, so nothing may have happened yet.
        // The eighth completes the pass.
        Frames(7);
        ASSERT_TRUE(targetRef && animationRef);
        EXPECT_EQ(animation.GetState(), LoopableAnimation::State::ACTIVE);
        Frames(1);
        // The enum has no stream output, so failures report its number.
        const int i = static_cast<int>(action);
        EXPECT_EQ(targetRef.IsAlive(), action != AnimationEndAction::DESTROY_GAME_OBJECT) << i;
        EXPECT_EQ(animationRef.IsAlive(), action != AnimationEndAction::DESTROY_GAME_OBJECT &&
                                              action != AnimationEndAction::DESTROY_COMPONENT)
            << i;
        if (targetRef) {
            EXPECT_EQ(target.ActiveSelf(), action != AnimationEndAction::DEACTIVATE_GAME_OBJECT)
                << i;
        }
        if (animationRef) {
            EXPECT_EQ(animation.enabled, action != AnimationEndAction::DISABLE_COMPONENT) << i;
            EXPECT_EQ(animation.GetState(), LoopableAnimation::State::INACTIVE) << i;
        }
    }
}

// The end pose has to be applied before the end action runs; otherwise the object would be
// switched off slightly short of zero.
TEST_F(Animations, AShrinkFlattensXAndYThenDeactivatesInItsEndPose) {
    object.transform().SetLocalScale({1.0f, 1.0f, 3.0f});
    auto& shrink = OneShot<Tolvik::Animation::ScaleAnimation>(object);
    // With z left out, its scale of 3 has to survive the whole animation.
    shrink.applyToZ = false;
    shrink.zeroValue = 1.0f;
    shrink.oneValue = 0.0f;
    shrink.endAction = AnimationEndAction::DEACTIVATE_GAME_OBJECT;
    Frames(4);
    // Halfway through, the value is 1 + 0.5 * (0 - 1) = 0.5.
    EXPECT_NEAR(object.transform().LocalScale().x, 0.5f, 1e-4f);
    Frames(4);
    EXPECT_EQ(object.transform().LocalScale(), glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(Animations, ARelativeTranslationAddsToTheAnchoredPositionItStartedFrom) {
    for (const bool relative : {true, false}) {
        GameObject& widget = *scene.CreateObject("Widget");
        // On an object with a RectTransform the animation drives the anchored position, and the
        // local position stays at zero.
        widget.AddComponent<Engine::RectTransform>()->anchoredPosition = {20.0f, 5.0f};
        auto& move = OneShot<Tolvik::Animation::TranslationAnimation>(widget);
        move.applyToY = false;
        move.applyToZ = false;
        move.zeroValue = 0.0f;
        move.oneValue = 100.0f;
        move.relativeValues = relative;
        Frames(8);
        const glm::vec2 at = widget.GetComponent<Engine::RectTransform>()->anchoredPosition;
        // Relative values are added to the starting x, 20 + 100 = 120, while absolute ones replace
        // it and give 100.
        EXPECT_FLOAT_EQ(at.x, relative ? 120.0f : 100.0f);
        EXPECT_FLOAT_EQ(at.y, 5.0f);
        EXPECT_EQ(widget.transform().LocalPosition(), glm::vec3(0.0f));
    }
}

TEST_F(Animations, ARotationKeepsTheAnglesItHadAtCreationOnTheOtherAxes) {
    object.transform().SetLocalEulerAngles({10.0f, 20.0f, 0.0f});
    // The angles 10, 20, 0 are recorded when the component is added, so the object has to be posed
    // before this line.
    auto& turn = OneShot<Tolvik::Animation::RotationAnimation>(object);
    turn.applyToX = false;
    turn.applyToY = false;
    turn.zeroValue = 0.0f;
    turn.oneValue = 90.0f;
    object.transform().SetLocalEulerAngles({45.0f, 45.0f, 0.0f});  // turned by something else
    Frames(4);
    const glm::vec3 angles = object.transform().LocalEulerAngles();
    // Axes that are not animated are written back with their recorded angles, which overrides the
    // outside change to 45. Only z moves, to half of 90.
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 20.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 45.0f, 1e-3f);
}

TEST_F(Animations, APausedAnimationHoldsAndRestartingCanPoseAtOnce) {
    auto& grow = OneShot<Tolvik::Animation::ScaleAnimation>(object);
    Frames(2);
    grow.Pause();
    Frames(4);
    // Two frames are a quarter of the pass, and the four paused ones add nothing. After resuming,
    // two more frames bring it to one half, so paused time is not caught up.
    EXPECT_NEAR(object.transform().LocalScale().x, 0.25f, 1e-4f);
    grow.Resume();
    Frames(2);
    EXPECT_NEAR(object.transform().LocalScale().x, 0.5f, 1e-4f);
    // The argument asks for the starting pose right away; no frame runs before the check.
    grow.Restart(true);
    EXPECT_EQ(object.transform().LocalScale().x, 0.0f);
}

TEST_F(Animations, AColourOvershootsWithACurveThatDoes) {
    auto* image = object.AddComponent<Engine::Image>();
    image->color = {0.0f, 0.0f, 0.0f, 1.0f};
    auto& fade = OneShot<Tolvik::Animation::ColorAnimation>(object);
    fade.endColor = {1.0f, 0.5f, 0.0f, 0.0f};
    // The middle key has the value 1.2 at half time, which is beyond the end value of 1.
    fade.curve =
        EditorCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    Frames(4);
    // The factor of 1.2 is not clamped. Green reaches 0.5 * 1.2 = 0.6, and alpha goes from 1
    // towards 0 and past it: 1 - 1.2 = -0.2.
    EXPECT_NEAR(image->color.r, 1.2f, 1e-4f);
    EXPECT_NEAR(image->color.g, 0.6f, 1e-4f);
    EXPECT_NEAR(image->color.a, -0.2f, 1e-4f);
}

// The flag is set only after AddComponent returns, so the base class must not ask for the
// condition during creation. The bool is not owned and has to outlive the component.
class WhileFlag : public Tolvik::Animation::DestroyConditionally {
  public:
    bool ShouldBeDisplayed() const override { return *flag; }
    const bool* flag = nullptr;
};

TEST_F(Animations, ABadgePlaysItsExitOnceItsConditionFailsOrGoesAtOnceIfItAlreadyHas) {
    for (const bool alreadyFalse : {false, true}) {
        bool shown = !alreadyFalse;
        scene.RegisterScene("badge", [&](Engine::Scene& s) {
            GameObject& badge = *s.CreateObject("Rate Badge");
            // The animation is added and fully set up before WhileFlag, because adding the latter
            // checks the animation's initial state and end action.
            auto& exit = *badge.AddComponent<Tolvik::Animation::ScaleAnimation>();
            exit.loops = 1;
            exit.duration = 0.5f;
            exit.zeroValue = 1.0f;
            exit.oneValue = 0.0f;
            exit.initialState = LoopableAnimation::State::INACTIVE;
            exit.endAction = AnimationEndAction::DESTROY_GAME_OBJECT;
            badge.AddComponent<WhileFlag>()->flag = &shown;
        });
        scene.LoadScene("badge");
        const Engine::Ref<GameObject> badge(scene.Find("Rate Badge"));
        // A condition that already fails on the first frame removes the badge without playing the
        // exit.
        scene.Frame(FRAME);
        if (alreadyFalse) {
            EXPECT_FALSE(badge.IsAlive());
            continue;
        }
        Frames(4);
        EXPECT_EQ(badge->transform().LocalScale().x, 1.0f);  // waiting
        shown = false;
        // One frame goes to noticing the change and four to the animation, which halves the scale.
        // Four more finish the exit and destroy the badge.
        Frames(5);
        ASSERT_TRUE(badge.IsAlive());
        EXPECT_NEAR(badge->transform().LocalScale().x, 0.5f, 1e-4f);
        Frames(4);
        EXPECT_FALSE(badge.IsAlive());
    }
}

TEST_F(Animations, ABadgeWithAWronglySetAnimationIsRefusedByName) {
    object.SetName("Social Badge");
    object.AddComponent<Tolvik::Animation::ScaleAnimation>();  // starts active
    bool shown = true;
    try {
        // The exception comes out of AddComponent itself, so the assignment to flag is not
        // reached.
        object.AddComponent<WhileFlag>()->flag = &shown;
        FAIL() << "accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "The animation for Social Badge should start as inactive and destroy the game "
                     "object when it ends");
    }
}

// The scale starts uneven so that the two possible results differ: shrinking each axis by itself
// would give 1, 0.5, 0.5 at half time.
TEST_F(Animations, RemovingShrinksUniformlyFromTheXScaleAndThenRemovesTheObject) {
    object.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    auto* remove = object.AddComponent<Tolvik::Animation::RemoveAnimation>();
    // The curve rises from 0 to 1 while the object shrinks, so its value is the part taken away.
    // At half time the scale is 2 * (1 - 0.5) = 1 on all axes.
    remove->curve.curve = EditorCurve::Linear(0, 0, 1, 1);
    remove->curve.duration = 0.5f;
    const Engine::Ref<GameObject> ref(&object);
    remove->Remove();
    Frames(4);
    EXPECT_EQ(object.transform().LocalScale(), glm::vec3(1.0f));
    Frames(4);
    EXPECT_FALSE(ref.IsAlive());
}

}  // namespace
