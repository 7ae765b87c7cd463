#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Probe.h"
#include "platform/Scene.h"
#include "platform/Template.h"

namespace PlatformTests {
namespace {

using Engine::GameObject;
using Engine::Scene;
using Engine::Template;
using Log = std::vector<std::string>;

// Counts how many Probe components exist anywhere in the scene when it wakes.
class Census : public Engine::Component {
  public:
    explicit Census(int& seen) : seen(&seen) {}
    void Awake() override {
        *seen = static_cast<int>(GetScene().FindObjectsOfType<Probe>(true).size());
    }
    int* seen;
};

TEST(Instantiate, AwakeRunsAfterTheWholeSubtreeExistsDepthFirst) {
    Log log;  // outlives the scene, whose end calls OnDestroy
    Scene scene;
    int seenByCensus = -1;
    Template leaf("Leaf", [&](GameObject& root) { root.AddComponent<Probe>(log, "leaf"); });
    Template creature("Creature", [&](GameObject& root) {
        root.AddComponent<Census>(seenByCensus);
        root.AddComponent<Probe>(log, "root");
        GameObject* body = root.CreateChild("Body");
        body->AddComponent<Probe>(log, "body");
        scene.Instantiate(leaf, body);  // a nested template wakes with its host
        log.push_back("built");
    });

    GameObject* made =
        scene.Instantiate(creature, nullptr, {2.0f, 0.0f, 3.0f}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(log, (Log{"built", "root.Awake", "body.Awake", "leaf.Awake"}));
    EXPECT_EQ(seenByCensus, 3);
    EXPECT_EQ(made->Name(), "Creature");
    EXPECT_EQ(made->transform().Position(), glm::vec3(2.0f, 0.0f, 3.0f));
    ASSERT_NE(made->Find("Body/Leaf"), nullptr);
    EXPECT_EQ(made->GetComponentsInChildren<Probe>().size(), 3u);
}

TEST(Instantiate, PlacesTheRootInWorldSpaceUnderItsParent) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
    parent->transform().SetLocalScale(glm::vec3(2.0f));
    Template plain("Plain", [](GameObject& root) { root.transform().SetLocalPosition({1, 0, 0}); });

    GameObject* keepsLocal = scene.Instantiate(plain, parent);
    EXPECT_EQ(keepsLocal->transform().Position(), glm::vec3(12.0f, 0.0f, 0.0f));
    GameObject* placed =
        scene.Instantiate(plain, parent, {3.0f, 0.0f, 4.0f}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(placed->Parent(), parent);
    EXPECT_EQ(placed->transform().Position(), glm::vec3(3.0f, 0.0f, 4.0f));
}

TEST(Instantiate, AFailingBuilderLeavesNothingBehind) {
    Log log;  // outlives the scene, whose end calls OnDestroy
    Scene scene;
    GameObject* bystander = scene.CreateObject("bystander");
    Template broken("Broken", [&](GameObject& root) {
        root.AddComponent<Probe>(log, "partial");
        bystander->AddComponent<Probe>(log, "outside");  // on a live object: it stays
        throw std::runtime_error("bad record");
    });
    EXPECT_THROW(scene.Instantiate(broken), std::runtime_error);
    EXPECT_EQ(scene.RootCount(), 1u);
    // The partial root was never awoken, so it gets no OnDestroy either; what the builder
    // added outside its subtree lives on and wakes and starts like any other component.
    EXPECT_EQ(log, (Log{"outside.Awake"}));
    scene.Frame(0.0f);
    EXPECT_EQ(log, (Log{"outside.Awake", "outside.Start", "outside.Update"}));
    EXPECT_THROW(scene.Instantiate(Template()), std::invalid_argument);
}

TEST(Instantiate, FreeFormUsesTheParentsSceneOrTheActiveOne) {
    Scene first;
    Scene second;
    Template plain("Plain", [](GameObject&) {});
    GameObject* inSecond = second.CreateObject("anchor");
    EXPECT_EQ(&Engine::Instantiate(plain, inSecond)->GetScene(), &second);
    EXPECT_EQ(&Engine::Instantiate(plain)->GetScene(), Scene::Active());
    second.MakeActive();
    EXPECT_EQ(&Engine::Instantiate(plain)->GetScene(), &second);
    first.MakeActive();
}

}  // namespace
}  // namespace PlatformTests
