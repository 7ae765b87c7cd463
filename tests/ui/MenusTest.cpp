// The menu stack: the choice of transition, the veil, buttons through a transition, going
// back, and the poses the transformations give.
#include "ui/Menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/EditorCurve.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "ui/DisableableButton.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Tolvik::UI::Core::CustomTransitionDefinition;
using Tolvik::UI::Core::Menu;
using Tolvik::UI::Core::Menus;
using Tolvik::UI::Core::MenuTransitionDefinition;
using Tolvik::UI::Core::TransformationDefinition;
using Tolvik::UI::Core::TransformationType;

// Drives a stack of four menus, A to D, through transitions and checks poses, hooks, veil, buttons
// and the back key along the way. The MenuStack fixture builds the scene in Build, with a Menus
// controller that starts at A; a test calls Transition, then steps time with Frames and reads the
// state in between. The default transition lasts 0.5 s, which is 8 frames of this length, so tests
// that wait for 9 or 10 frames are past its end. The menus write their hooks to one shared log,
// which shows the order across menus. The last two tests apply single transformations without a
// controller.
constexpr float FRAME = 0.0625f;  // exact in binary, so frames add up to whole durations

// Records the four transition hooks under the menu's object name, so one log holds the order in
// which different menus were called. The log pointer must be set before the first transition,
// since the hooks use it unchecked.
class TestMenu : public Menu {
  public:
    void TransitionInStarting() override { log->push_back(Name() + " in starting"); }
    void TransitionInDone() override { log->push_back(Name() + " in done"); }
    void TransitionOutStarting() override { log->push_back(Name() + " out starting"); }
    void TransitionOutDone() override { log->push_back(Name() + " out done"); }
    std::string Name() const { return gameObject()->Name(); }
    std::vector<std::string>* log = nullptr;
};

// Builds a transformation with a linear curve, so a value is zero + (one - zero) * progress, where
// progress is the share of duration passed after delay. The axis switches keep their defaults, and
// callers turn off the axes they don't want.
TransformationDefinition Move(TransformationType type, float delay, float duration, float linger,
                              float zero, float one) {
    TransformationDefinition d;
    d.type = type;
    d.curve.curve = Tolvik::Data::Curves::Core::EditorCurve::Linear(0, 0, 1, 1);
    d.curve.delay = delay;
    d.curve.duration = duration;
    d.curve.linger = linger;
    d.zeroValue = zero;
    d.oneValue = one;
    return d;
}

// The leaving menu slides 100 units right over 0.5 s; the arriving one grows from nothing
// in the second half.
MenuTransitionDefinition SlideAndGrow() {
    MenuTransitionDefinition t;
    auto slide = Move(TransformationType::POSITION, 0.0f, 0.5f, 0.0f, 0.0f, 100.0f);
    // With y off, the slide changes x and leaves the menu's height alone.
    slide.applyToY = false;
    t.origin.transformations = {slide};
    // Waits 0.25 s and then grows for 0.25 s, so it ends together with the slide at 0.5 s.
    t.destination.transformations = {
        Move(TransformationType::SCALE, 0.25f, 0.25f, 0.0f, 0.0f, 1.0f)};
    return t;
}

class MenuStack : public testing::Test {
  protected:
    // Registers and loads the scene. The optional configure runs after the standard wiring but
    // still inside the scene load, so it can replace defaults such as defaultTransition or add
    // custom entries that refer to the menus.
    void Build(const std::function<void(Menus&)>& configure = nullptr) {
        Engine::Screen::SetResolution(1080, 1920);
        // configure is captured by value because the scene keeps this builder after Build has
        // returned.
        scene.RegisterScene("menus", [&, configure](Engine::Scene& s) {
            GameObject& canvas = *s.CreateObject("Canvas");
            canvas.AddComponent<Engine::Canvas>();
            canvas.AddComponent<Engine::RectTransform>();
            GameObject& veilObject = *canvas.CreateChild("Veil");
            veilObject.AddComponent<Engine::RectTransform>()->Stretch();
            veil = veilObject.AddComponent<Engine::Image>();
            // The order fixes the indices used throughout: M(0) is A, M(1) is B, M(2) is C and
            // M(3) is D.
            for (const char* name : {"A", "B", "C", "D"}) {
                GameObject& object = *canvas.CreateChild(name);
                object.AddComponent<Engine::RectTransform>()->Stretch();
                auto* menu = object.AddComponent<TestMenu>();
                menu->log = &log;
                GameObject& buttonObject = *object.CreateChild("Button");
                buttonObject.AddComponent<Engine::RectTransform>();
                buttonObject.AddComponent<Engine::Image>();
                menu->optionalBackButton = buttonObject.AddComponent<Engine::Button>();
                menus.push_back(menu);
            }
            // B and C are shown over the veil, B in its own red.
            menus[1]->veil = true;
            menus[1]->hasCustomVeilColor = true;
            menus[1]->customVeilColor = {1.0f, 0.0f, 0.0f, 0.5f};
            // C has no colour of its own, so it takes the controller's veilColor, blue at 0.8
            // opacity.
            menus[2]->veil = true;
            controller = canvas.AddComponent<Menus>();
            controller->veil = veil;
            controller->veilColor = {0.0f, 0.0f, 1.0f, 0.8f};
            controller->currentMenu = menus[0];
            controller->defaultTransition = SlideAndGrow();
            if (configure) {
                configure(*controller);
            }
        });
        scene.LoadScene("menus");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene.Frame(FRAME);
        }
    }
    TestMenu& M(int i) { return *menus[i]; }
    Engine::Button& ButtonOf(int i) { return *M(i).optionalBackButton; }
    // The veil is hidden by scaling it to 0 and shown at scale 1, so the x scale tells whether it
    // can be seen.
    float VeilScale() const { return veil->transform().LocalScale().x; }

    Engine::Scene scene;
    std::vector<TestMenu*> menus;
    std::vector<std::string> log;
    Menus* controller = nullptr;
    Engine::Image* veil = nullptr;
};

// Compares with a small tolerance, as blended channels are computed in floating point, and names
// the channel that differs.
void ExpectColor(const Color& actual, const Color& expected) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "channel " << i;
    }
}

TEST_F(MenuStack, SetUpShowsOnlyTheCurrentMenuAndFitsTheVeilToIt) {
    Build();
    // Build hands the controller no list of menus, so finding four shows that it collected them
    // itself.
    EXPECT_EQ(controller->AllMenus().size(), 4u);
    EXPECT_TRUE(M(0).gameObject()->ActiveSelf());
    EXPECT_FALSE(M(1).gameObject()->ActiveSelf());
    EXPECT_EQ(M(1).menus.Get(), controller);
    EXPECT_EQ(VeilScale(), 0.0f);
    EXPECT_EQ(controller->GetState(), Menus::State::INACTIVE);
    // All four menus share the class TestMenu, so a lookup by class has several candidates here
    // and gives A.
    EXPECT_EQ(controller->Get<TestMenu>(), &M(0));
}

TEST_F(MenuStack, ATransitionPlaysBothMenusAndEndsWithTheHooksInOrder) {
    Build();
    controller->Transition(M(3));
    // The destination counts as the current menu from the start of the transition, not from its
    // end.
    EXPECT_EQ(controller->GetCurrentMenu(), &M(3));
    EXPECT_EQ(controller->GetState(), Menus::State::ACTIVE_VEIL_UNCHANGED);
    EXPECT_TRUE(M(3).gameObject()->ActiveSelf());
    EXPECT_EQ(M(3).transform().LocalScale().x, 0.0f);  // the start pose at once
    // Two frames are 0.125 s, a quarter of the 0.5 s slide, so x is a quarter of 100.
    Frames(2);
    EXPECT_NEAR(M(0).transform().LocalPosition().x, 25.0f, 1e-3f);
    EXPECT_EQ(M(0).transform().LocalPosition().y, 0.0f);
    // Five frames are 0.3125 s; less the 0.25 s delay that leaves 0.0625 s, a quarter of the
    // growth.
    Frames(3);
    EXPECT_NEAR(M(3).transform().LocalScale().x, 0.25f, 1e-3f);
    // The eighth frame reaches 0.5 s, and that same update deactivates the old menu and calls the
    // closing hooks.
    Frames(3);
    EXPECT_EQ(controller->GetState(), Menus::State::INACTIVE);
    EXPECT_FALSE(M(0).gameObject()->ActiveSelf());
    EXPECT_EQ(M(0).transform().LocalPosition().x, 0.0f);  // back to its resting pose
    EXPECT_EQ(M(3).transform().LocalScale().x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"A out starting", "D in starting", "A out done",
                                             "D in done"}));
}

TEST_F(MenuStack, TheChoiceOfTransitionFollowsTheCustomEntriesInOrder) {
    MenuTransitionDefinition first = SlideAndGrow();
    MenuTransitionDefinition second = SlideAndGrow();
    Build([&](Menus& m) {
        // B to A, also backwards; then A to B forwards: the first one wins for A to B too.
        m.customTransitions.push_back({menus[1], menus[0], true, first});
        m.customTransitions.push_back({menus[0], menus[1], false, second});
        m.customTransitions.push_back({menus[2], nullptr, false, second});
    });
    const auto& entries = controller->customTransitions;
    // PickTransition takes no menus; it chooses for the pair set by the latest Transition call, so
    // that call has to come first.
    controller->Transition(M(1));
    auto details = controller->PickTransition(nullptr);
    // Comparing addresses tells which entry was picked, even though the definitions have equal
    // contents.
    EXPECT_EQ(details.definition, &entries[0].transition);
    EXPECT_TRUE(details.reverse);
    // A given definition is used forwards, whatever the entries say.
    details = controller->PickTransition(&second);
    EXPECT_EQ(details.definition, &second);
    EXPECT_FALSE(details.reverse);
    Frames(10);
    // The entry for C names it as the origin and isn't reversible, so it doesn't match when C is
    // the destination, and the default is used.
    controller->Transition(M(2));  // no entry from B to C
    EXPECT_EQ(controller->PickTransition(nullptr).definition, &controller->defaultTransition);
    Frames(10);
    // The null destination in the third entry stands for any menu.
    controller->Transition(M(3));  // C to anything
    EXPECT_EQ(controller->PickTransition(nullptr).definition, &entries[2].transition);
    EXPECT_FALSE(controller->PickTransition(nullptr).reverse);
}

TEST_F(MenuStack, AnEntryWithoutMenusMatchesEveryPairAndHidesTheRest) {
    Build([&](Menus& m) {
        m.customTransitions.push_back({nullptr, nullptr, false, MenuTransitionDefinition{}});
        m.customTransitions.push_back({menus[0], menus[1], false, SlideAndGrow()});
    });
    // The exact entry for A to B comes second and is never reached, so catch-all entries belong at
    // the end of the list.
    controller->Transition(M(1));
    EXPECT_EQ(controller->PickTransition(nullptr).definition,
              &controller->customTransitions[0].transition);
}

TEST_F(MenuStack, AReversedCustomTransitionReplaysTheForwardOneBackwardsInTheSameTime) {
    Build([&](Menus& m) {
        m.customTransitions.push_back({menus[0], menus[3], true, SlideAndGrow()});
    });
    // The forward run has to finish first. It puts A back at x 0, so the 100 checked below comes
    // from the start pose of the reversed transition.
    controller->Transition(M(3));
    Frames(10);
    controller->Transition(M(0));
    EXPECT_TRUE(controller->PickTransition(nullptr).reverse);
    // D undoes its growth in the first 0.25 s; A slides back from 100 over the whole 0.5 s.
    EXPECT_NEAR(M(0).transform().LocalPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(M(3).transform().LocalScale().x, 1.0f, 1e-3f);
    // At 0.125 s the reversed run shows the forward pose of 0.5 - 0.125 = 0.375 s: the growth is
    // then (0.375 - 0.25) / 0.25 = 0.5 and the slide 0.375 / 0.5 = 75 units.
    Frames(2);
    EXPECT_NEAR(M(3).transform().LocalScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(M(0).transform().LocalPosition().x, 75.0f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(M(3).transform().LocalScale().x, 0.0f, 1e-3f);
    // D is already at scale 0, but the transition lasts until A's longer slide is done as well.
    EXPECT_EQ(controller->GetState(), Menus::State::ACTIVE_VEIL_UNCHANGED);
    Frames(4);
    EXPECT_EQ(controller->GetState(), Menus::State::INACTIVE);
    EXPECT_FALSE(M(3).gameObject()->ActiveSelf());
}

TEST_F(MenuStack, TheVeilFadesInWithTheArrivingHueAndOutWithTheLeavingOne) {
    Build();
    // A (no veil) to B (red veil): shown at once, only its opacity grows.
    controller->Transition(M(1));
    EXPECT_EQ(controller->GetState(), Menus::State::ACTIVE_VEIL_IN);
    EXPECT_EQ(VeilScale(), 1.0f);
    Frames(4);  // half of 0.5 s, whatever the menus' own curves
    ExpectColor(veil->color, {1.0f, 0.0f, 0.0f, 0.25f});
    Frames(4);
    ExpectColor(veil->color, {1.0f, 0.0f, 0.0f, 0.5f});
    EXPECT_EQ(VeilScale(), 1.0f);
    // B to C (both veiled): the colour blends from red to the default blue.
    controller->Transition(M(2));
    EXPECT_EQ(controller->GetState(), Menus::State::ACTIVE_VEIL_UNCHANGED);
    // Halfway, each channel is the mean of both colours: red (1 + 0) / 2, blue (0 + 1) / 2 and
    // opacity (0.5 + 0.8) / 2 = 0.65.
    Frames(4);
    ExpectColor(veil->color, {0.5f, 0.0f, 0.5f, 0.65f});
    Frames(4);
    // C to D (no veil): C's blue loses its opacity, then the veil is hidden.
    controller->Transition(M(3));
    EXPECT_EQ(controller->GetState(), Menus::State::ACTIVE_VEIL_OUT);
    // Half of C's 0.8 opacity is left, while the hue stays blue instead of blending towards black.
    Frames(4);
    ExpectColor(veil->color, {0.0f, 0.0f, 1.0f, 0.4f});
    EXPECT_EQ(VeilScale(), 1.0f);
    // The scale drops to 0 when the fade ends, not before; at the halfway check it was still 1.
    Frames(4);
    ExpectColor(veil->color, {0.0f, 0.0f, 1.0f, 0.0f});
    EXPECT_EQ(VeilScale(), 0.0f);
    // D to A (neither veiled): transparent black, and hidden throughout.
    controller->Transition(M(0));
    Frames(4);
    ExpectColor(veil->color, {0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(VeilScale(), 0.0f);
}

TEST_F(MenuStack, AnEmptyTransitionEndsAtTheNextUpdateWithTheVeilAtItsFinalColour) {
    Build([](Menus& m) { m.defaultTransition = MenuTransitionDefinition{}; });
    controller->Transition(M(1));
    // With no transformations there is no duration to fade over, so no veil timer exists. The veil
    // state is still set, and the next update applies the final colour and ends the transition.
    EXPECT_FALSE(controller->GetOptionalVeilTimer().has_value());
    EXPECT_EQ(controller->GetState(), Menus::State::ACTIVE_VEIL_IN);
    Frames(1);
    EXPECT_EQ(controller->GetState(), Menus::State::INACTIVE);
    ExpectColor(veil->color, {1.0f, 0.0f, 0.0f, 0.5f});
    EXPECT_FALSE(M(0).gameObject()->ActiveSelf());
}

TEST_F(MenuStack, ButtonsAreOffThroughATransitionAndASwitchedOffOneStaysOff) {
    Build();
    auto* switchable =
        ButtonOf(3).gameObject()->AddComponent<Tolvik::UI::State::DisableableButton>();
    // Set while D is inactive; the wish must survive the general disabling and enabling that the
    // transition does to D's buttons.
    switchable->SetEnabled(false);
    GameObject& hidden = *M(3).gameObject()->CreateChild("Hidden Button");
    auto* hiddenButton = hidden.AddComponent<Engine::Button>();
    hidden.SetActive(false);
    // Set by hand on an inactive object, so that a pass over D's buttons that included it would
    // show up by turning this back to true.
    hiddenButton->interactable = false;

    controller->Transition(M(3));
    // Buttons of the leaving and the arriving menu go off at once, before any frame has run.
    EXPECT_FALSE(ButtonOf(0).interactable);
    EXPECT_FALSE(ButtonOf(3).interactable);
    EXPECT_FALSE(M(3).AllButtonsEnabled());
    Frames(4);
    EXPECT_FALSE(ButtonOf(0).interactable);
    Frames(5);
    EXPECT_EQ(controller->GetState(), Menus::State::INACTIVE);
    // True although D's own button below is not interactable: this reports the menu's general
    // state and doesn't promise that each button takes taps.
    EXPECT_TRUE(M(3).AllButtonsEnabled());
    EXPECT_FALSE(ButtonOf(3).interactable);    // switched off by the game
    EXPECT_FALSE(hiddenButton->interactable);  // inactive objects are left alone
    switchable->SetEnabled(true);
    controller->Transition(M(0));
    Frames(9);
    EXPECT_TRUE(ButtonOf(0).interactable);
    // The game's own switch is on again by now, so it is the leaving of D that keeps this button
    // off.
    EXPECT_FALSE(ButtonOf(3).interactable);  // left behind disabled with its menu
}

TEST_F(MenuStack, ATransitionToTheArrivingMenuDoesNothingAndAThirdOneFinishesTheFirst) {
    Build();
    controller->Transition(M(3));
    Frames(2);
    // Neither the log nor the slide changes, so a repeated request doesn't restart the running
    // transition.
    controller->Transition(M(3));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_NEAR(M(0).transform().LocalPosition().x, 25.0f, 1e-3f);
    // The unfinished transition is completed on the spot: A gets its closing pose and is
    // deactivated, and both done hooks run before the starting hooks of the new pair.
    controller->Transition(M(1));
    EXPECT_EQ(log, (std::vector<std::string>{"A out starting", "D in starting", "A out done",
                                             "D in done", "D out starting", "B in starting"}));
    EXPECT_FALSE(M(0).gameObject()->ActiveSelf());
    EXPECT_EQ(M(0).transform().LocalPosition().x, 0.0f);
    EXPECT_EQ(controller->GetOriginMenu(), &M(3));
    EXPECT_EQ(controller->GetDestinationMenu(), &M(1));
}

TEST_F(MenuStack, TransitionToPreviousTogglesBetweenTwoMenus) {
    Build();
    // No menu has been left yet, so there is nothing to go back to and the call has no effect.
    controller->TransitionToPrevious();
    EXPECT_EQ(controller->GetState(), Menus::State::INACTIVE);
    EXPECT_EQ(controller->GetCurrentMenu(), &M(0));
    controller->Transition(M(2));
    Frames(9);
    controller->TransitionToPrevious();
    EXPECT_EQ(controller->GetCurrentMenu(), &M(0));
    Frames(9);
    // Going back counts as leaving too, so A to C follows C to A; repeated calls swap two menus
    // and don't walk further back through a history.
    controller->TransitionToPrevious();
    EXPECT_EQ(controller->GetCurrentMenu(), &M(2));
    EXPECT_EQ(controller->GetOriginMenu(), &M(0));
}

TEST_F(MenuStack, TheBackKeyPressesTheBackButtonOnlyWhenItTakesTapsAndNoTransitionRuns) {
    Build();
    int clicks = 0;
    ButtonOf(0).onClick.Add([&] { ++clicks; });
    ButtonOf(3).onClick.Add([&] { ++clicks; });
    // Presses and releases the key in separate frames, so a later call is a fresh press. One call
    // takes two frames, well inside the 8 of a transition.
    const auto backKey = [&] {
        scene.GetInput().QueueKey(Engine::KeyCode::ESCAPE, true);
        scene.Frame(FRAME);
        scene.GetInput().QueueKey(Engine::KeyCode::ESCAPE, false);
        scene.Frame(FRAME);
    };
    backKey();
    EXPECT_EQ(clicks, 1);
    // During a transition the key is ignored.
    controller->Transition(M(3));
    backKey();
    EXPECT_EQ(clicks, 1);
    Frames(9);
    // A back button switched off by the game does nothing.
    ButtonOf(3).interactable = false;
    backKey();
    EXPECT_EQ(clicks, 1);
    // Nor does a menu without a back button.
    M(3).optionalBackButton = nullptr;
    backKey();
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuStack, NamingTheDestinationByClassNeedsSuchAMenu) {
    Build();
    class Missing : public Menu {};
    // A lookup by class answers null for a class with no menu, while a transition to it throws, as
    // it has no destination to show.
    EXPECT_EQ(controller->Get<Missing>(), nullptr);
    EXPECT_THROW(controller->Transition<Missing>(), std::logic_error);
}

TEST(Transformations, ScaledPositionsNeedTheCanvasAndUseItsSize) {
    Engine::Scene scene;
    GameObject& target = *scene.CreateObject("Target");
    auto d = Move(TransformationType::POSITION, 0.0f, 1.0f, 0.0f, 0.0f, 0.5f);
    // With this switch the values are fractions of the canvas size, not units, so Instantiate
    // can't work them out unless it is given that size.
    d.scaledPositions = true;
    // Caught by hand rather than with EXPECT_THROW so that the message can be checked too.
    try {
        d.Instantiate(target);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "Canvas needs to be passed to Transformation when scaled positions are used");
    }
    // A start position with no zeros shows that x, y and z are all overwritten, not offset.
    target.transform().SetLocalPosition({5.0f, 6.0f, 7.0f});
    auto t = d.Instantiate(target, glm::vec2(1000.0f, 2000.0f));
    // One step over the whole 1 s duration ends at 0.5, giving 0.5 * 1000 = 500 and 0.5 * 2000 =
    // 1000; z has no canvas extent and becomes 0.
    t.Update(1.0f);
    EXPECT_EQ(target.transform().LocalPosition(), glm::vec3(500.0f, 1000.0f, 0.0f));
    EXPECT_TRUE(t.done);
}

TEST(Transformations, ARotationOnYKeepsTheOtherAnglesAndValuesOvershootWithTheirCurve) {
    Engine::Scene scene;
    GameObject& target = *scene.CreateObject("Target");
    target.transform().SetLocalEulerAngles({10.0f, 0.0f, 30.0f});
    auto d = Move(TransformationType::ROTATION, 0.0f, 1.0f, 0.0f, 0.0f, 90.0f);
    d.applyToX = false;
    d.applyToZ = false;
    // SetProgress poses the target directly without any time passing: half of 0 to 90 is 45
    // degrees.
    d.Instantiate(target).SetProgress(0.5f);
    const glm::vec3 angles = target.transform().LocalEulerAngles();
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 45.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 30.0f, 1e-3f);
    auto s = Move(TransformationType::SCALE, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f);
    s.applyToZ = false;
    // Progress above 1 is not clamped, so a curve that overshoots carries the scale past its end
    // value, here to 1.2. The excluded z axis keeps its 1.
    s.Instantiate(target).SetProgress(1.2f);
    EXPECT_NEAR(target.transform().LocalScale().x, 1.2f, 1e-5f);
    EXPECT_EQ(target.transform().LocalScale().z, 1.0f);
}

}  // namespace
