#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "platform/Application.h"
#include "platform/Scene.h"

namespace PlatformTests {
namespace {

using Engine::DestroyStrategy;
using Engine::GameObject;
using Engine::Scene;
using Log = std::vector<std::string>;

Log Without(const Log& log, const std::string& event) {
    Log result;
    for (const auto& entry : log) {
        if (entry.find(event) == std::string::npos) {
            result.push_back(entry);
        }
    }
    return result;
}

TEST(SceneFrame, StartRunsOnceBeforeTheFirstUpdateOfEveryComponent) {
    Log log;  // outlives the scene, whose end calls OnDestroy
    Scene scene;
    GameObject* a = scene.CreateObject("A");
    a->AddComponent<Probe>(log, "a");
    GameObject* b = scene.CreateObject("B");
    b->AddComponent<Probe>(log, "b");
    EXPECT_EQ(log, (Log{"a.Awake", "b.Awake"}));  // AddComponent on a live object

    log.clear();
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_EQ(log, (Log{"a.Start", "b.Start", "a.Update", "b.Update", "a.Update", "b.Update"}));
}

TEST(SceneFrame, UpdatesRunDepthFirstInCreationOrder) {
    Log log;  // outlives the scene, whose end calls OnDestroy
    Scene scene;
    GameObject* root1 = scene.CreateObject("r1");
    GameObject* root2 = scene.CreateObject("r2");
    GameObject* child11 = root1->CreateChild("c11");
    GameObject* child12 = root1->CreateChild("c12");
    GameObject* grandchild = child11->CreateChild("g111");
    // Components added in a scrambled order; the tree decides the order.
    root2->AddComponent<Probe>(log, "r2");
    grandchild->AddComponent<Probe>(log, "g111");
    child12->AddComponent<Probe>(log, "c12");
    root1->AddComponent<Probe>(log, "r1.first");
    root1->AddComponent<Probe>(log, "r1.second");
    child11->AddComponent<Probe>(log, "c11");
    scene.Frame(0.0f);
    log.clear();
    scene.Frame(0.0f);
    EXPECT_EQ(log, (Log{"r1.first.Update", "r1.second.Update", "c11.Update", "g111.Update",
                        "c12.Update", "r2.Update"}));
}

TEST(SceneFrame, InactiveAndDisabledComponentsWaitForStartUntilTheyCount) {
    Log log;  // outlives the scene, whose end calls OnDestroy
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = parent->CreateChild("child");
    Probe* inactive = child->AddComponent<Probe>(log, "inactive");
    Probe* disabled = scene.CreateObject("other")->AddComponent<Probe>(log, "disabled");
    disabled->enabled = false;
    parent->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    log.clear();
    scene.Frame(0.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(inactive->HasStarted());

    parent->SetActive(true);
    disabled->enabled = true;
    scene.Frame(0.0f);
    EXPECT_EQ(log, (Log{"inactive.Start", "disabled.Start", "inactive.Update", "disabled.Update"}));
}

TEST(SceneFrame, ObjectsCreatedDuringAFrameStartInTheNextOne) {
    Log log;  // outlives the scene, whose end calls OnDestroy
    Scene scene;
    Probe* spawner = scene.CreateObject("spawner")->AddComponent<Probe>(log, "spawner");
    int spawned = 0;
    spawner->onUpdate = [&](Probe& self) {
        if (spawned++ == 0) {
            // Both before and after the spawner in scene order.
            GameObject* early = self.GetScene().CreateObject("early");
            early->SetSiblingIndex(0);
            early->AddComponent<Probe>(log, "early");
            self.GetScene().CreateObject("late")->AddComponent<Probe>(log, "late");
        }
    };
    scene.Frame(0.0f);
    EXPECT_EQ(log, (Log{"spawner.Awake", "spawner.Start", "spawner.Update", "early.Awake",
                        "late.Awake"}));
    log.clear();
    scene.Frame(0.0f);
    EXPECT_EQ(log,
              (Log{"early.Start", "late.Start", "early.Update", "spawner.Update", "late.Update"}));
}

TEST(SceneFrame, ChangingTheTreeDuringUpdateIsSafe) {
    Log log;  // outlives the scene, whose end calls OnDestroy
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    GameObject* c = scene.CreateObject("c");
    GameObject* d = scene.CreateObject("d");
    Probe* first = a->AddComponent<Probe>(log, "a");
    b->AddComponent<Probe>(log, "b");
    c->AddComponent<Probe>(log, "c");
    d->AddComponent<Probe>(log, "d");
    for (int i = 0; i < 20; ++i) {  // force the child vectors to reallocate
        scene.CreateObject("filler " + std::to_string(i));
    }
    scene.Frame(0.0f);
    first->onUpdate = [&](Probe&) {
        scene.Destroy(b, DestroyStrategy::IMMEDIATE);  // later in the order: no Update any more
        c->SetActive(false);                           // later: skipped this frame
        d->SetParent(a->CreateChild("holder"));        // re-parented: still updated once
        for (int i = 0; i < 50; ++i) {
            scene.CreateObject("more");
        }
    };
    log.clear();
    scene.Frame(0.0f);
    EXPECT_EQ(Without(log, "Awake"), (Log{"a.Update", "b.OnDestroy", "d.Update"}));
    first->onUpdate = nullptr;
    log.clear();
    scene.Frame(0.0f);
    EXPECT_EQ(log, (Log{"a.Update", "d.Update"}));  // d now sits under a
}

TEST(SceneFrame, UpdateGetsTheScaledFrameTimeAndFramesAreCounted) {
    Engine::Application::Reset();
    Log log;  // outlives the scene, whose end calls OnDestroy
    Scene scene;
    Probe* probe = scene.CreateObject("p")->AddComponent<Probe>(log, "p");
    scene.SetTimeScale(0.5f);
    EXPECT_EQ(scene.FrameCount(), 0u);
    scene.Frame(0.1f);
    EXPECT_FLOAT_EQ(probe->lastDt, 0.05f);
    EXPECT_FLOAT_EQ(scene.UnscaledDeltaTime(), 0.1f);

    Engine::Application::SetMaximumDeltaTime(0.25f);
    scene.Frame(3.0f);  // a long stall is cut to the maximum frame time
    EXPECT_FLOAT_EQ(probe->lastDt, 0.125f);
    EXPECT_EQ(scene.FrameCount(), 2u);
    EXPECT_NEAR(scene.Time(), 0.175, 1e-6);
    Engine::Application::Reset();
}

}  // namespace
}  // namespace PlatformTests
