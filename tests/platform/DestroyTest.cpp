/*
 * Checks when and in what order a scene removes objects and components. Probe components write
 * their events to a log, and Ref handles turn false once their target is gone. With IMMEDIATE the
 * removal happens inside the Destroy call; otherwise the target is only marked and goes at the end
 * of a frame. The later tests remove or add further objects from within OnDestroy, while a removal
 * is already under way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Probe.h"
#include "platform/Scene.h"

namespace PlatformTests {
namespace {

using Engine::DestroyStrategy;
using Engine::GameObject;
using Engine::Ref;
using Engine::Scene;
using Log = std::vector<std::string>;

// parent (p1, p2) with children a (a1) and b, and a grandchild a/x (x1).
struct Family {
    Log log;  // outlives the scene, whose end calls OnDestroy
    Scene scene;
    // These plain pointers do not notice a removal, so tests that ask whether an object still
    // exists take a Ref beforehand.
    GameObject* parent = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* x = nullptr;

    Family() {
        parent = scene.CreateObject("parent");
        a = parent->CreateChild("a");
        b = parent->CreateChild("b");
        x = a->CreateChild("x");
        parent->AddComponent<Probe>(log, "p1");
        parent->AddComponent<Probe>(log, "p2");
        a->AddComponent<Probe>(log, "a1");
        b->AddComponent<Probe>(log, "b1");
        x->AddComponent<Probe>(log, "x1");
        // Adding a component logs its Awake at once; clearing here lets each test start with an
        // empty log.
        log.clear();
    }
};

TEST(Destroy, ChildrenGoBeforeTheirParentEachComponentNotified) {
    Family family;
    Ref<GameObject> parent(family.parent);
    Ref<Probe> grandchildProbe(family.x->GetComponent<Probe>());
    family.scene.Destroy(family.parent, DestroyStrategy::IMMEDIATE);
    // The walk finishes each child with everything below it before the next sibling: x, then a,
    // then b, and the parent last. Components on one object follow the order they were added in.
    EXPECT_EQ(family.log, (Log{"x1.OnDestroy", "a1.OnDestroy", "b1.OnDestroy", "p1.OnDestroy",
                               "p2.OnDestroy"}));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(grandchildProbe);
    EXPECT_EQ(family.scene.RootCount(), 0u);
}

TEST(Destroy, SafeWaitsForTheEndOfTheFrame) {
    Family family;
    Ref<GameObject> a(family.a);
    Ref<Probe> aProbe(family.a->GetComponent<Probe>());
    Probe* parentProbe = family.parent->GetComponent<Probe>();
    bool seenDuringFrame = false;
    parentProbe->onUpdate = [&](Probe& self) {
        // Runs in the parent's Update, before the updates of a and x, so both are already marked
        // when their turn comes.
        self.GetScene().Destroy(a.Get());
        // Until the frame ends a marked object still counts as a child and its handle still holds;
        // only the mark shows that it is about to go.
        seenDuringFrame = a && family.parent->ChildCount() == 2 && a->IsMarkedForDestruction();
    };
    family.scene.Frame(0.0f);  // Start frame: the marks happen in Update
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_FALSE(a);
    EXPECT_FALSE(aProbe);
    EXPECT_EQ(family.parent->ChildCount(), 1u);
    // Marked before its own Update: it still ran, as it still existed.
    EXPECT_NE(std::find(family.log.begin(), family.log.end(), "x1.Update"), family.log.end());
    // The sweep comes after the updates and takes x before a, so a1 must be the last entry.
    EXPECT_EQ(family.log.back(), "a1.OnDestroy");
}

TEST(Destroy, SafeOutsideAFrameWaitsForTheNextFrameEnd) {
    Family family;
    Ref<GameObject> b(family.b);
    family.scene.Destroy(family.b);
    family.scene.Destroy(family.b);  // twice is once
    EXPECT_TRUE(b);
    family.scene.Frame(0.0f);
    EXPECT_FALSE(b);
    EXPECT_EQ(std::count(family.log.begin(), family.log.end(), "b1.OnDestroy"), 1);
}

TEST(Destroy, ImmediateDuringUpdateSkipsTheRemovedAndKeepsGoing) {
    Family family;
    // Gets the first frame's events out of the way, so the log compared below holds a single
    // ordinary frame.
    family.scene.Frame(0.0f);
    family.log.clear();
    family.parent->GetComponent<Probe>()->onUpdate = [&](Probe&) {
        // Works for one frame only, because family.a points to a removed object afterwards.
        family.scene.Destroy(family.a, DestroyStrategy::IMMEDIATE);
    };
    family.scene.Frame(0.0f);
    // p1 removes a and x in the middle of the update pass. Their updates must not run, while p2
    // and b1, which come later, must still get theirs.
    EXPECT_EQ(family.log,
              (Log{"p1.Update", "x1.OnDestroy", "a1.OnDestroy", "p2.Update", "b1.Update"}));
}

TEST(Destroy, ComponentsCanBeRemovedAlone) {
    Family family;
    Probe* p1 = family.parent->GetComponent<Probe>();
    Probe* p2 = family.parent->GetComponents<Probe>()[1];
    Ref<Probe> first(p1);
    family.scene.Destroy(p2);
    // A marked component is still found until the frame ends, so the count drops from 2 to 1 only
    // after Frame.
    EXPECT_EQ(family.parent->GetComponents<Probe>().size(), 2u);
    family.scene.Frame(0.0f);
    EXPECT_EQ(family.parent->GetComponents<Probe>().size(), 1u);
    family.scene.Destroy(p1, DestroyStrategy::IMMEDIATE);
    EXPECT_FALSE(first);
    EXPECT_EQ(family.parent->ComponentCount(), 0u);
    EXPECT_EQ(family.log.back(), "p1.OnDestroy");
    // Removing the last component leaves the object itself alive and in the scene.
    EXPECT_TRUE(family.parent->LifeBlock()->alive);
}

TEST(Destroy, OnDestroyMayRemoveOthersAndTheSceneEndsEverything) {
    Family family;
    Ref<GameObject> b(family.b);
    family.x->GetComponent<Probe>()->onUpdate = nullptr;
    // x's removal takes b with it, from inside OnDestroy.
    class Taker : public Engine::Component {
      public:
        explicit Taker(GameObject* victim) : victim(victim) {}
        void OnDestroy() override { GetScene().Destroy(victim.Get(), DestroyStrategy::IMMEDIATE); }
        Ref<GameObject> victim;
    };
    // Destroying a reaches x first, whose OnDestroy then removes b, a sibling of the object being
    // destroyed. The parent's list of children changes during the walk and must end up empty.
    family.x->AddComponent<Taker>(family.b);
    family.scene.Destroy(family.a, DestroyStrategy::IMMEDIATE);
    EXPECT_FALSE(b);
    EXPECT_EQ(family.parent->ChildCount(), 0u);

    // Created with new so that the scene can be ended before its log is read.
    auto* survivor = new Scene();
    Log log;
    survivor->CreateObject("s")->CreateChild("t")->AddComponent<Probe>(log, "t");
    delete survivor;
    // No frame was run, so there is no Start or Update, but ending the scene still calls
    // OnDestroy.
    EXPECT_EQ(log, (Log{"t.Awake", "t.OnDestroy"}));
}

// Runs an action from OnDestroy.
class OnDestroyDo : public Engine::Component {
  public:
    explicit OnDestroyDo(std::function<void(OnDestroyDo&)> action) : action(std::move(action)) {}
    // Hands over the component itself, so the action can reach the object that is being removed.
    void OnDestroy() override { action(*this); }
    std::function<void(OnDestroyDo&)> action;
};

TEST(Destroy, OnDestroyMayRemoveAnAncestorAtOnce) {
    // The removal starts below the parent; a component on the way takes the parent with it.
    const char* const startsBelowParent[] = {"a", "x"};
    // Held as a std::string so that the comparison with "a" is by content and not by pointer.
    for (const std::string taker : startsBelowParent) {
        Family family;
        GameObject* object = taker == "a" ? family.a : family.x;
        // With "x" as taker, a and x are both in the middle of removal when the parent's removal
        // starts and walks over them again. Neither may be notified a second time.
        object->AddComponent<OnDestroyDo>(
            [&](OnDestroyDo&) { family.scene.Destroy(family.parent, DestroyStrategy::IMMEDIATE); });
        const Ref<GameObject> refs[] = {family.parent, family.a, family.b, family.x};
        family.scene.Destroy(family.a, DestroyStrategy::IMMEDIATE);
        for (const Ref<GameObject>& ref : refs) {
            EXPECT_FALSE(ref) << taker;
        }
        EXPECT_EQ(family.scene.RootCount(), 0u) << taker;
        // Counts each event instead of comparing the whole log, because the order depends on which
        // object takes the parent along.
        for (const char* event : {"x1.OnDestroy", "a1.OnDestroy", "b1.OnDestroy", "p1.OnDestroy"}) {
            EXPECT_EQ(std::count(family.log.begin(), family.log.end(), event), 1) << taker << event;
        }
        // Lets the scene run on after the nested removal, through the frame end that frees the
        // removed objects.
        family.scene.Frame(0.0f);
    }
}

TEST(Destroy, NothingLivesOnInsideARemovedObject) {
    // Ways an object could end up below one that is being removed, from its OnDestroy.
    const std::function<GameObject*(Scene&, GameObject&)> arrivals[] = {
        [](Scene&, GameObject& dying) { return dying.CreateChild("late child"); },
        [](Scene& scene, GameObject& dying) {
            GameObject* moved = scene.CreateObject("moved in");
            // Moving below the dying object is accepted while its OnDestroy runs, but the arrival
            // then has to be removed with it.
            moved->SetParent(&dying);
            return moved;
        },
    };
    for (const auto& arrive : arrivals) {
        Log log;
        Scene scene;
        GameObject* dying = scene.CreateObject("dying");
        Ref<GameObject> newcomer;
        dying->AddComponent<OnDestroyDo>([&](OnDestroyDo& self) {
            GameObject* arrived = arrive(scene, *self.gameObject());
            // Added after the arrival, so the log shows whether the newcomer is still told of its
            // own removal.
            arrived->AddComponent<Probe>(log, "newcomer");
            newcomer = arrived;
        });
        scene.Destroy(dying, DestroyStrategy::IMMEDIATE);
        EXPECT_FALSE(newcomer);
        EXPECT_EQ(scene.RootCount(), 0u);
        // The newcomer wakes and is destroyed within the same Destroy call, so no Start or Update
        // can come between.
        EXPECT_EQ(log, (Log{"newcomer.Awake", "newcomer.OnDestroy"}));
        scene.Frame(0.0f);  // the removed objects are freed; the handle must not reach them
        EXPECT_FALSE(newcomer);
    }

    Scene scene;
    GameObject* removed = scene.CreateObject("removed");
    GameObject* other = scene.CreateObject("other");
    scene.Destroy(removed, DestroyStrategy::IMMEDIATE);  // still allocated until the frame ends
    // Once the removal is complete the object can no longer be a parent. The refused move must
    // leave other where it was, at the root.
    EXPECT_THROW(other->SetParent(removed), std::logic_error);
    EXPECT_EQ(other->Parent(), nullptr);
}

}  // namespace
}  // namespace PlatformTests
