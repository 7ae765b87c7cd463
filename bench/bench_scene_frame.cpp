// One frame of a level-sized scene, and rebuilding a board, in the engine stand-in.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"

namespace {

using Engine::GameObject;
using Engine::Scene;
using Engine::Template;

// Stands in for the game components that run every frame: a little transform work.
class Bobber : public Engine::Component {
  public:
    void Update(float dt) override {
        // The phase only accumulates, so the height differs from frame to frame: a step of 0.016 s
        // raises it by 0.00016. The x is read back and kept, while z is written as 0, so a
        // creature placed at z 2 moves to local z 0 on its first update.
        phase += dt;
        transform().SetLocalPosition({transform().LocalPosition().x, 0.01f * phase, 0.0f});
    }
    float phase = 0.0f;
};

// A cell: the slot object, its platform tile as first child (a mesh).
Template CellTemplate() {
    // Two objects and one mesh renderer per cell. The slot itself carries no component, so the
    // cells add to the object count without adding per-frame work of their own here.
    return Template("Slot", [](GameObject& root) {
        GameObject* tile = root.CreateChild("Platform");
        tile->AddComponent<Engine::MeshRenderer>(Engine::MeshKind::ROUNDED_BOX);
    });
}

Template CreatureTemplate() {
    // One creature is 8 objects (root, body, six legs) with 9 components added here: a Bobber, an
    // Animator and 7 mesh renderers. The Bobber sits on the root, so each frame's move carries the
    // body and legs along.
    return Template("Creature", [](GameObject& root) {
        root.AddComponent<Bobber>();
        GameObject* body = root.CreateChild("Body");
        body->AddComponent<Engine::MeshRenderer>(Engine::MeshKind::SPHERE);
        body->AddComponent<Engine::Animator>()->AddState("idle", 1.0f);
        for (int leg = 0; leg < 6; ++leg) {
            body->CreateChild("Leg")->AddComponent<Engine::MeshRenderer>(
                Engine::MeshKind::CYLINDER);
        }
    });
}

// About the size of a level in play: a 9 by 11 board, 8 creatures, a hidden menu tree.
void BuildLevel(Scene& scene, GameObject* level) {
    // Both templates are made on each call, so BM_RebuildBoard times making them too, once per
    // rebuild rather than once per cell.
    const Template cell = CellTemplate();
    const Template creature = CreatureTemplate();
    GameObject* slots = level->CreateChild("Slots");
    for (int x = 0; x < 9; ++x) {
        for (int z = 0; z < 11; ++z) {
            // 9 by 11 gives 99 slots, or 198 objects with their tiles. The quaternion takes w
            // first, so (1, 0, 0, 0) means no rotation.
            scene.Instantiate(cell, slots, {float(x), 0.0f, float(z)}, glm::quat(1, 0, 0, 0));
        }
    }
    GameObject* characters = level->CreateChild("Characters");
    for (int i = 0; i < 8; ++i) {
        scene.Instantiate(creature, characters, {float(i), 0.0f, 2.0f}, glm::quat(1, 0, 0, 0));
    }
}

void BuildScene(Scene& scene) {
    scene.CreateObject("Main Camera")->AddComponent<Engine::Camera>();
    scene.CreateObject("InputPlane")->AddComponent<Engine::PlaneCollider>();
    // The benchmarks below find this object by the name "Level" and its child by
    // "Level/Characters", so the names must change together.
    BuildLevel(scene, scene.CreateObject("Level"));
    GameObject* menus = scene.CreateObject("Menus");
    for (int menu = 0; menu < 8; ++menu) {
        GameObject* screen = menus->CreateChild("Menu");
        // Only the first menu stays active; the other seven hold 140 of the 160 widgets, which
        // makes up the hidden part of the tree.
        screen->SetActive(menu == 0);
        for (int widget = 0; widget < 20; ++widget) {
            screen->CreateChild("Widget")->AddComponent<Bobber>();
        }
    }
}

std::size_t CountObjects(const GameObject& object) {
    // Starts at 1 for the object itself, so a leaf counts as 1 and the sum over the roots misses
    // nothing. BuildScene creates 436 objects: 265 in the level, 169 in the menus, the camera and
    // the input plane.
    std::size_t count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        count += CountObjects(*object.GetChild(i));
    }
    return count;
}

void BM_SceneFrame(benchmark::State& state) {
    Scene scene;
    BuildScene(scene);
    // The first frame runs before the timed loop, so work done only once after building stays out
    // of the figure.
    scene.Frame(0.016f);
    std::size_t objects = 0;
    std::size_t components = 0;
    for (GameObject* root : scene.Roots()) {
        objects += CountObjects(*root);
        components += root->GetComponentsInChildren<Engine::Component>(true).size();
    }
    for (auto _ : state) {
        scene.Frame(0.016f);
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["components"] = static_cast<double>(components);
}
BENCHMARK(BM_SceneFrame);

void BM_RebuildBoard(benchmark::State& state) {
    Scene scene;
    BuildScene(scene);
    GameObject* level = scene.Find("Level");
    for (auto _ : state) {
        // The old "Slots" and "Characters" go before BuildLevel adds the new pair, so boards do
        // not pile up between iterations. The level object itself stays, which keeps the pointer
        // found above valid.
        for (GameObject* child : level->Children()) {
            scene.Destroy(child, Engine::DestroyStrategy::IMMEDIATE);
        }
        BuildLevel(scene, level);
        // The frame is timed with the rebuild, so the figure includes the first frame of the new
        // objects.
        scene.Frame(0.016f);
    }
}
BENCHMARK(BM_RebuildBoard)->Unit(benchmark::kMicrosecond);

void BM_GetComponentInChildren(benchmark::State& state) {
    Scene scene;
    BuildScene(scene);
    // The Animator is on the "Body" child, not on the creature's root, so the search has to go one
    // level down.
    GameObject* creature = scene.Find("Level/Characters")->GetChild(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(creature->GetComponentInChildren<Engine::Animator>());
    }
}
BENCHMARK(BM_GetComponentInChildren);

}  // namespace
