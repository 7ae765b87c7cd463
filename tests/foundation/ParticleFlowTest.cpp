// The particle effects: a flow's staggered delays and its refusal of a single particle, its
// particles' flight to a destination that may move, clean-ups, a flow from the scene to a
// canvas, the shine's sparkles, and the drift of ambient particles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DriftingParticles.h"
#include "foundation/FlowSpace.h"
#include "foundation/ParticleFlow.h"
#include "foundation/ShineParticles.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "support/TestServices.h"

namespace {

using Engine::GameObject;
using Tolvik::Data::Curves::Core::EditorCurve;
using Tolvik::Particles::FlowParticle;
using Tolvik::Particles::ParticleFlow;

// The builder adds nothing, so a coin is a bare object and the tests see only what the flow itself
// does to it.
const Engine::Template COIN("Coin", [](GameObject&) {});

// Sets up a scene with an origin and a destination, and installs test services for as long as the
// fixture lives. The order of the members matters: the services must exist before they are
// installed, and the scene before the objects made in it. Destruction runs the other way, so the
// scene goes while the services are still in place.
class Flows : public testing::Test {
  protected:
    Flows() { scene.MakeActive(); }
    // Makes a flow whose numbers can be worked out by hand. A linear curve over one second makes
    // the seconds flown equal to the share of the way covered, and the zero offset multiplier
    // starts each coin exactly at the origin. A test that needs an offset sets the multiplier
    // afterwards, before it creates particles.
    ParticleFlow& Flow(float spawnDuration = 1.0f) {
        auto* flow = scene.CreateObject("Flow")->AddComponent<ParticleFlow>();
        flow->particleTemplate = COIN;
        flow->destination = destination;
        flow->spawnDuration = spawnDuration;
        flow->originMaxOffsetMultiplier = 0.0f;
        flow->mainMovementCurve = {EditorCurve::Linear(0, 0, 1, 1), 0.0f, 1.0f, 0.0f};
        return *flow;
    }
    // Reads each particle's delay from its timer's duration and counts a particle without a timer
    // as zero. The flow must be running, since the optional list is dereferenced unchecked.
    std::vector<float> Delays(const ParticleFlow& flow) {
        std::vector<float> delays;
        for (const FlowParticle& particle : *flow.particles) {
            delays.push_back(particle.delayTimer ? particle.delayTimer->GetDuration() : 0.0f);
        }
        return delays;
    }
    // Counts the coins that exist as children of the flow's object. A waiting particle has no coin
    // yet, so this number can be smaller than the size of the particle list.
    static int Coins(const ParticleFlow& flow) {
        return static_cast<int>(flow.gameObject()->ChildCount());
    }

    Burrow::Testing::TestServices services;
    Engine::ScopedServices scoped{services.services};
    Engine::Scene scene;
    // The initialisers of these two pointers call the scene, so they have to stay below it.
    GameObject* origin = scene.CreateObject("Origin");
    GameObject* destination = scene.CreateObject("Destination");
};

TEST_F(Flows, ParticlesStartEvenlyFromOnceToTheSpawnDuration) {
    const struct {
        int count;
        std::vector<float> delays;
    } cases[] = {{2, {0.0f, 1.0f}}, {5, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}}};
    // The last particle starts exactly at the spawn duration, so the gap is the duration divided
    // by count - 1: five particles over 1 s are 1 / 4 = 0.25 s apart. Quarters are exact in
    // binary, which lets the delays be compared without a tolerance.
    for (const auto& c : cases) {
        ParticleFlow& flow = Flow(1.0f);
        flow.StartFlow(*origin, c.count);
        EXPECT_EQ(Delays(flow), c.delays) << c.count;
        // Only the first flies at once; the others wait, with a timer for their delay.
        EXPECT_EQ((*flow.particles)[0].state, FlowParticle::State::ACTIVE);
        EXPECT_FALSE((*flow.particles)[0].delayTimer.has_value());
        EXPECT_EQ((*flow.particles)[1].state, FlowParticle::State::WAITING);
    }
}

TEST_F(Flows, FewerThanTwoParticlesAreRefusedAndARunningFlowGoesOn) {
    ParticleFlow& flow = Flow();
    flow.StartFlow(*origin, 3);
    // Three particles over 1 s start at 0, 0.5 and 1 s, so after 0.1 s only the first has a coin.
    scene.Frame(0.1f);
    // The count has to be checked before the running flow is cleaned up. In the other order a
    // refused call would still remove the three old particles, and the checks after the loop would
    // fail.
    for (const int count : {1, 0, -4}) {
        try {
            flow.StartFlow(*origin, count);
            ADD_FAILURE() << count << " particles were accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Count must be at least 2");
        }
    }
    // An assertion, not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(flow.particles.has_value());
    EXPECT_EQ(flow.particles->size(), 3u);
    EXPECT_EQ(Coins(flow), 1) << "the first particle still flies";
}

TEST_F(Flows, AParticleFollowsAMovingDestinationAndIsGoneOnArrival) {
    destination->transform().SetPosition({10.0f, 0.0f, 0.0f});
    // With two particles the second one's delay is the whole spawn duration, here 0.5 s.
    ParticleFlow& flow = Flow(0.5f);
    flow.StartFlow(*origin, 2);
    scene.Frame(0.5f);  // the first half way, the second made on its delay's last instant
    const GameObject* first = (*flow.particles)[0].particle.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->transform().Position().x, 5.0f);
    // The position is worked out anew each frame between the start and where the destination is
    // now, not from where the coin was. At three quarters of the way to (0, 8) that is y = 0.75 *
    // 8 = 6, and x falls from 5 straight back to 0.
    destination->transform().SetPosition({0.0f, 8.0f, 0.0f});
    scene.Frame(0.25f);
    EXPECT_FLOAT_EQ(first->transform().Position().y, 6.0f) << "three quarters of the way";
    EXPECT_FLOAT_EQ(first->transform().Position().x, 0.0f);
    // This completes the first coin's second of flight. Its object is destroyed within this call,
    // so the raw pointer must not be used from here on; the particle's own handle reports null
    // instead.
    scene.Frame(0.25f);
    EXPECT_EQ((*flow.particles)[0].state, FlowParticle::State::DONE);
    EXPECT_EQ((*flow.particles)[0].particle.Get(), nullptr) << "removed at the end of the frame";
    // The second coin was made at 0.5 s and has now flown 0.25 + 0.25 + 0.5 = 1 s. It was the last
    // one flying, so the flow drops its list.
    scene.Frame(0.5f);
    EXPECT_FALSE(flow.particles.has_value()) << "a flow whose particles are all done has ended";
    EXPECT_EQ(Coins(flow), 0);
}

TEST_F(Flows, AnOverrunDelayIsFlownInTheSameFrame) {
    destination->transform().SetPosition({10.0f, 0.0f, 0.0f});
    ParticleFlow& flow = Flow(0.25f);
    flow.StartFlow(*origin, 2);
    // The second particle's delay of 0.25 s ends inside this frame. The 0.05 s left over goes into
    // its flight, which puts it at 0.05 * 10 = 0.5; without that it would still be at the origin.
    scene.Frame(0.3f);
    const GameObject* second = (*flow.particles)[1].particle.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->transform().Position().x, 0.5f, 1e-5f) << "0.05 s of a 1 s flight";
}

TEST_F(Flows, StartingAgainRemovesTheOldParticlesAtOnceShownOrNot) {
    ParticleFlow& flow = Flow(1.0f);
    flow.StartFlow(*origin, 4);
    // Four particles start at 0, 0.33, 0.67 and 1 s, so two have coins by now and two are still
    // waiting.
    scene.Frame(0.4f);
    EXPECT_EQ(Coins(flow), 2);
    const std::vector<FlowParticle> old = *flow.particles;
    // Starting again cleans up first and makes no coin itself, hence the count of zero straight
    // after the call. The new flow's first coin appears in the next frame, although its particle
    // is active from the start.
    flow.StartFlow(*origin, 2);
    EXPECT_EQ(Coins(flow), 0) << "gone at once, not at the end of the frame";
    scene.Frame(0.01f);
    EXPECT_EQ(Coins(flow), 1) << "only the new flow's first particle";
    flow.CleanUp();
    EXPECT_FALSE(flow.particles.has_value());
    EXPECT_EQ(Coins(flow), 0);
}

TEST_F(Flows, TheStartOffsetIsAShareOfTheDistanceInXAndY) {
    // The z difference of 7 must not count: the distance is sqrt(9 + 16) = 5, and half of it gives
    // a largest offset of 2.5.
    destination->transform().SetPosition({3.0f, 4.0f, 7.0f});  // 5 apart in x and y
    ParticleFlow& flow = Flow();
    flow.originMaxOffsetMultiplier = 0.5f;
    // The angle a quarter turn, the radius the whole disc's.
    services.random->PushFloats({0.25f, 1.0f});
    // Called directly, without starting a flow, so that the two scripted values go to this one
    // particle, the angle first and then the radius. A quarter turn points along y, which gives
    // (0, 2.5). The x value needs a tolerance because the cosine of a rounded quarter turn is not
    // exactly zero.
    const FlowParticle particle = flow.CreateParticle(*origin, 0.0f);
    EXPECT_NEAR(particle.originOffset.x, 0.0f, 1e-5f);
    EXPECT_NEAR(particle.originOffset.y, 2.5f, 1e-5f);
    EXPECT_EQ(particle.originOffset.z, 0.0f);
}

// Start and end lie in different spaces here, a world position seen by the main camera and a
// rectangle on the canvas. Both have to be brought into the flow's own space before a coin can
// move between them, and FlowPosition gives the test the same view.
TEST_F(Flows, AFlowOnACanvasFliesFromACreatureInTheSceneToACounter) {
    Engine::Screen::SetResolution(1080, 1920);
    GameObject& cameraObject = *scene.CreateObject("Camera");
    cameraObject.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<Engine::Camera>();
    GameObject& canvas = *scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::RectTransform>();
    GameObject& counter = *canvas.CreateChild("Coin Counter");
    counter.AddComponent<Engine::RectTransform>()->Pin({1.0f, 1.0f}, {100, 100}, {-100, -100});
    GameObject& holder = *canvas.CreateChild("Flow");
    holder.AddComponent<Engine::RectTransform>()->Stretch();
    auto* flow = holder.AddComponent<ParticleFlow>();
    // A coin on the canvas carries a RectTransform, unlike the bare COIN of the other tests.
    flow->particleTemplate = Engine::Template(
        "Coin", [](GameObject& root) { root.AddComponent<Engine::RectTransform>(); });
    flow->destination = &counter;
    flow->originMaxOffsetMultiplier = 0.0f;
    // A creature straight ahead of the camera is at the middle of the screen.
    GameObject& creature = *scene.CreateObject("Creature");
    flow->StartFlow(creature, 2);
    // A frame of no length makes the first coin and places it, so its starting point can be read
    // before it has moved.
    scene.Frame(0.0f);
    const GameObject* coin = (*flow->particles)[0].particle.Get();
    ASSERT_NE(coin, nullptr);
    const glm::vec3 start = Tolvik::Particles::FlowPosition(*coin, holder);
    EXPECT_NEAR(start.x, 540.0f, 0.01f);
    EXPECT_NEAR(start.y, 960.0f, 0.01f);
    // The counter's pivot is 100 units in from the top right corner: (980, 1820) on screen.
    const glm::vec3 counterOnScreen = Tolvik::Particles::FlowPosition(counter, holder);
    EXPECT_NEAR(counterOnScreen.x, 980.0f, 0.01f);
    EXPECT_NEAR(counterOnScreen.y, 1820.0f, 0.01f);
    // The curve is left at its default here, so the check relies on that default being half done
    // after 0.5 s. The middle is ((540 + 980) / 2, (960 + 1820) / 2) = (760, 1390).
    scene.Frame(0.5f);
    const glm::vec3 halfWay = Tolvik::Particles::FlowPosition(*coin, holder);
    EXPECT_NEAR(halfWay.x, 760.0f, 0.01f);
    EXPECT_NEAR(halfWay.y, 1390.0f, 0.01f);
    // The resolution is static and outlasts the test, so it is set again for whatever runs next.
    Engine::Screen::SetResolution(720, 1280);
}

TEST_F(Flows, AConfigurationStartsAndCleansUpItsFlow) {
    ParticleFlow& flow = Flow();
    Tolvik::Particles::ParticleFlowConfiguration configuration{&flow, origin, 3};
    configuration.StartFlow();
    EXPECT_EQ(flow.particles->size(), 3u);
    configuration.CleanUp();
    EXPECT_FALSE(flow.particles.has_value());
    // A default configuration has no flow to start, which must end in an exception and not in a
    // null dereference.
    EXPECT_THROW(Tolvik::Particles::ParticleFlowConfiguration{}.StartFlow(), std::logic_error);
}

// Sets up one emitter on a 200 by 100 rectangle. Both ends of its interval are 0.1 s, so the
// sparkles come at a fixed rate and their number follows from the time alone.
class Shine : public testing::Test {
  protected:
    Shine() {
        auto* rect = object.AddComponent<Engine::RectTransform>();
        rect->sizeDelta = {200.0f, 100.0f};
        shine = object.AddComponent<Tolvik::Particles::ShineParticles>();
        shine->particle = Engine::Template("Sparkle", [](GameObject&) {});
        shine->timeBetween = {0.1f, 0.1f};
    }
    Burrow::Testing::TestServices services;
    Engine::ScopedServices scoped{services.services};
    Engine::Scene scene;
    GameObject& object = *scene.CreateObject("Shine");
    Tolvik::Particles::ShineParticles* shine = nullptr;
};

TEST_F(Shine, OneLongFrameMakesASparkleForEveryIntervalWithinTheRectangle) {
    scene.Frame(0.0f);  // the first frame reads the rectangle and starts the timer
    EXPECT_EQ(shine->bounds, glm::vec2(200.0f, 100.0f));
    // The values are used in pairs, x then y, each scaled over the rectangle around its centre:
    // 0.999 gives -100 + 0.999 * 200 = 99.8, and (0.5, 0.25) gives (0, -25). The pairs only line
    // up because an interval with equal ends takes no draw between them.
    services.random->PushFloats({0.0f, 0.0f, 0.999f, 0.999f, 0.5f, 0.25f});
    // Slightly more than three intervals, so that rounding cannot leave the third one unfinished.
    scene.Frame(0.3001f);
    ASSERT_EQ(object.ChildCount(), 3u);
    EXPECT_EQ(object.GetChild(0)->transform().LocalPosition(), glm::vec3(-100.0f, -50.0f, 0.0f));
    EXPECT_NEAR(object.GetChild(1)->transform().LocalPosition().x, 99.8f, 1e-3f);
    EXPECT_EQ(object.GetChild(2)->transform().LocalPosition(), glm::vec3(0.0f, -25.0f, 0.0f));
}

TEST_F(Shine, WhileNotEmittingNothingShinesAndNoTimePasses) {
    scene.Frame(0.0f);
    scene.Frame(0.05f);
    shine->SetEmitting(false);
    scene.Frame(1.0f);
    EXPECT_EQ(object.ChildCount(), 0u);
    EXPECT_FLOAT_EQ(shine->timer->GetTime(), 0.05f);
    shine->SetEmitting(true);
    // The 0.05 s from before the pause still counts: 0.05 + 0.06 = 0.11 s passes one interval and
    // makes one sparkle. Had the second of pause counted too, there would be about ten.
    scene.Frame(0.06f);
    EXPECT_EQ(object.ChildCount(), 1u);
}

TEST_F(Shine, IntervalsThatCanReachZeroAreRefused) {
    // The first span starts at zero and the second, given in reverse, goes below it. Since a long
    // frame makes a sparkle for every interval in it, an interval of zero would never use the
    // frame up.
    for (const auto span : {Tolvik::Data::Core::Span(0.0f, 0.2f), {0.3f, -0.1f}}) {
        Engine::Scene other;
        auto* bad = other.CreateObject("Shine")->AddComponent<Tolvik::Particles::ShineParticles>();
        bad->timeBetween = span;
        // The span is checked in the first frame and not when it is assigned, so the exception
        // comes out of the scene's frame.
        EXPECT_THROW(other.Frame(0.1f), std::invalid_argument);
    }
}

TEST(DriftingParticles, StayInTheirBoxComeBackOnTheOtherSideAndLeaveTheGameRandomAlone) {
    Burrow::Testing::TestServices services;
    Engine::ScopedServices scoped(services.services);
    Engine::Scene scene;
    GameObject& effect = *scene.CreateObject("Snow");
    // The effect stands away from the world's origin, so the local positions checked below show
    // that the box moves with it.
    effect.transform().SetPosition({4.0f, 0.0f, 4.0f});
    auto* drift = effect.AddComponent<Tolvik::Particles::DriftingParticles>();
    drift->particleTemplate = Engine::Template("Flake", [](GameObject& root) {
        root.AddComponent<Engine::MeshRenderer>(Engine::MeshKind::SPHERE);
    });
    drift->count = 12;
    drift->areaHalfSizeUnits = {2.0f, 1.0f, 2.0f};
    drift->velocityUnitsPerSecond = {0.0f, -1.5f, 0.0f};
    // Without sway the fall is the only movement, and leaving through the bottom is the only way
    // out of the box.
    drift->swayUnits = 0.0f;
    drift->colors = {{1.0f, 0.5f, 0.5f, 1.0f}};
    // 200 frames of 1/30 s at 1.5 units a second make a fall of 10 units through a box 2 units
    // high, so each flake has to wrap around about five times.
    for (int frame = 0; frame < 200; ++frame) {
        scene.Frame(1.0f / 30.0f);
        for (std::size_t i = 0; i < effect.ChildCount(); ++i) {
            const glm::vec3 at = effect.GetChild(i)->transform().LocalPosition();
            ASSERT_LE(std::abs(at.x), 2.0f);
            ASSERT_LE(std::abs(at.y), 1.0f);
            ASSERT_LE(std::abs(at.z), 2.0f);
        }
    }
    EXPECT_EQ(effect.ChildCount(), 12u) << "falling for ten seconds, none is lost";
    // The flakes must get their scatter from somewhere other than the shared random source. A draw
    // taken here would shift the results of the game code that draws after it.
    EXPECT_EQ(services.random->valueCalls, 0u);
    EXPECT_TRUE(services.random->ranges.empty());
    EXPECT_EQ(effect.GetChild(0)->GetComponent<Engine::MeshRenderer>()->material.color,
              Engine::Color(1.0f, 0.5f, 0.5f, 1.0f));
}

}  // namespace
