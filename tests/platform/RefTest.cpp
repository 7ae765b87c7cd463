/*
 * Exercises Ref, a handle that reads as null once its target has been destroyed. The tests take
 * handles from scene objects and components, by construction, Self, copy or cast, and destroy
 * targets with IMMEDIATE so that the effect shows without running a frame. Creature and Snail
 * serve as base and derived type for the casts.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "platform/Scene.h"

namespace PlatformTests {
namespace {

using Engine::DestroyStrategy;
using Engine::GameObject;
using Engine::Ref;
using Engine::Scene;

class Creature : public Engine::Component {
  public:
    int legs = 6;
};
class Snail : public Creature {};

TEST(Ref, ReadsEmptyOnceTheTargetIsGone) {
    Scene scene;
    GameObject* object = scene.CreateObject("snail");
    Snail* snail = object->AddComponent<Snail>();
    Ref<GameObject> objectRef(object);
    Ref<Snail> snailRef = snail->Self<Snail>();
    Ref<Creature> asBase = snailRef;  // upcast
    Ref<Engine::Transform> transformRef(object->transform());
    const Ref<Snail> copy = snailRef;

    EXPECT_TRUE(snailRef && asBase && transformRef);
    EXPECT_EQ(asBase->legs, 6);
    EXPECT_EQ(snailRef.Get(), snail);
    EXPECT_EQ(Engine::RefCast<Snail>(asBase).Get(), snail);

    // After this call the raw pointers object and snail must not be dereferenced; only the handles
    // can still be asked.
    scene.Destroy(object, DestroyStrategy::IMMEDIATE);
    for (bool alive :
         {static_cast<bool>(objectRef), static_cast<bool>(snailRef), static_cast<bool>(asBase),
          static_cast<bool>(transformRef), static_cast<bool>(copy)}) {
        EXPECT_FALSE(alive);
    }
    EXPECT_EQ(snailRef.Get(), nullptr);
    EXPECT_TRUE(snailRef == nullptr);
}

#ifndef NDEBUG
// Reaching through a handle whose target is gone is a fault, not a quiet null.
TEST(RefDeathTest, DereferencingAnEmptyHandleAsserts) {
    Scene scene;
    GameObject* object = scene.CreateObject("snail");
    Ref<Snail> snail = object->AddComponent<Snail>()->Self<Snail>();
    scene.Destroy(object, DestroyStrategy::IMMEDIATE);
    // EXPECT_DEATH runs its statement in a child process, so the failed assertion does not end the
    // test run. NDEBUG removes assertions, hence the guard around this test.
    EXPECT_DEATH((void)snail->legs, "empty Engine::Ref");
    EXPECT_DEATH((void)(*snail).legs, "empty Engine::Ref");
    EXPECT_DEATH((void)Ref<Snail>()->legs, "empty Engine::Ref");
}
#endif

TEST(Ref, ComparesByIdentityAndHashes) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    Ref<GameObject> a1(a);
    Ref<GameObject> a2(a);
    Ref<GameObject> other(b);
    Ref<GameObject> empty;
    EXPECT_TRUE(a1 == a2);
    EXPECT_FALSE(a1 == other);
    EXPECT_TRUE(a1 == a);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_FALSE(empty == a1);

    std::unordered_set<Ref<GameObject>> set{a1, a2, other};
    // a1 and a2 hash and compare alike, so three inserts leave two entries.
    EXPECT_EQ(set.size(), 2u);
    scene.Destroy(a, DestroyStrategy::IMMEDIATE);
    EXPECT_TRUE(a1 == a2);  // still the same (gone) target
    EXPECT_TRUE(a1 == nullptr);
    // The hash must not change when the target goes, or the entry could no longer be found in its
    // bucket.
    EXPECT_EQ(set.count(a2), 1u);
    // The target is alive but a plain Creature, so the downcast yields an empty handle.
    EXPECT_EQ(Engine::RefCast<Snail>(Ref<Creature>(b->AddComponent<Creature>())).Get(), nullptr);
}

}  // namespace
}  // namespace PlatformTests
