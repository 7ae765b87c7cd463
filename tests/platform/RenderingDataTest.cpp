/*
 * Steps animator, particle and trail components with fixed frame times and checks the state they
 * hold, without drawing anything. Time moves only through Scene::Frame, so the expected values
 * follow from the step sizes.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/TrailRenderer.h"

namespace PlatformTests {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Scene;

TEST(Animator, PlaysStatesFromANormalizedTimeAndKeepsParameters) {
    Scene scene;
    auto* animator = scene.CreateObject("creature")->AddComponent<Engine::Animator>();
    animator->AddState("idle", 2.0f);
    animator->AddState("walk", 0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "idle");  // the first state is where it begins

    animator->Play("idle", -1, 0.25f);  // a random point of the idle cycle
    scene.Frame(1.0f);
    // One second is half of the 2 s state, so 0.25 becomes 0.75.
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.75f);
    animator->Play("idle");  // already playing: keeps its time
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.75f);
    animator->Play("walk");
    EXPECT_TRUE(animator->IsInState("walk"));
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.0f);

    animator->SetBool("moving", true);
    animator->SetTrigger("bouncedOn");
    animator->SetTrigger("bouncedOn");
    EXPECT_TRUE(animator->GetBool("moving"));
    EXPECT_FALSE(animator->GetBool("unknown"));
    EXPECT_TRUE(animator->GetTrigger("bouncedOn"));
    // Setting a trigger twice counts twice, while GetTrigger only tells whether it is set.
    EXPECT_EQ(animator->TriggerCount("bouncedOn"), 2);
    animator->ResetTrigger("bouncedOn");
    EXPECT_FALSE(animator->GetTrigger("bouncedOn"));

    animator->Play("hatch", 1, 0.5f);  // a state nobody added is made on the spot
    EXPECT_EQ(animator->CurrentStateName(1), "hatch");
}

TEST(ParticleSystem, AOneShotEffectPlaysOutAndRemovesItself) {
    Scene scene;
    GameObject* effect = scene.CreateObject("bounce");
    effect->transform().SetPosition({2, 0, 3});
    auto* particles = effect->AddComponent<Engine::ParticleSystem>();
    particles->loop = false;
    particles->duration = 0.2f;
    particles->emissionRate = 50.0f;
    particles->burstCount = 5;
    particles->startLifetime = 0.3f;
    particles->stopAction = Engine::ParticleStopAction::DESTROY;
    particles->Stop(true);
    particles->Play();
    // The burst is there as soon as Play returns, before any frame has run.
    EXPECT_EQ(particles->ParticleCount(), 5u);  // the burst
    EXPECT_EQ(particles->Particles()[0].position, glm::vec3(2, 0, 3));
    // The effect destroys its own object, so the loop watches a handle rather than the raw
    // pointer. The limit of 100 frames ends the loop even if the object never goes.
    Ref<GameObject> handle(effect);

    int frames = 0;
    while (handle && frames < 100) {
        scene.Frame(0.05f);
        ++frames;
    }
    EXPECT_FALSE(handle);
    // At 0.05 s a frame, that is 4 + 6 = 10 frames, with one either way allowed for rounding and
    // for when the last particle is emitted.
    EXPECT_GE(frames, 9);  // 0.2 s of emission, then about 0.3 s for the last particles
    EXPECT_LE(frames, 11);
}

TEST(TrailRenderer, RecordsTheMovingObjectAndForgetsOldPoints) {
    Scene scene;
    GameObject* pointer = scene.CreateObject("pointer");
    auto* trail = pointer->AddComponent<Engine::TrailRenderer>();
    trail->time = 0.25f;
    for (int i = 0; i < 10; ++i) {
        pointer->transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        scene.Frame(0.1f);
    }
    // With 0.1 s between points and a 0.25 s lifetime, only ages 0, 0.1 and 0.2 fit. The newest is
    // from the last pass, at 0.1 * 9 = 0.9.
    EXPECT_LE(trail->Points().size(), 3u);
    EXPECT_NEAR(trail->Points().back().position.x, 0.9f, 1e-5f);
    // Emission is switched off as well, so that the next frame does not record a new point after
    // the clear.
    trail->emitting = false;
    trail->Clear();
    scene.Frame(0.1f);
    EXPECT_TRUE(trail->Points().empty());
}

}  // namespace
}  // namespace PlatformTests
