#include "app/Templates.h"

#include <string>

#include <glm/vec3.hpp>

#include "board/Slot.h"
#include "board/Wall.h"
#include "moves/Character.h"
#include "moves/Egg.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"

namespace App::Templates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshKind;
using Engine::MeshRenderer;
using Game::Levels::CharacterType;

constexpr const char* IDLE_STATE = "idle";

GameObject& Part(GameObject& parent, const char* name, MeshKind mesh, Color color,
                 glm::vec3 position, glm::vec3 scale, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    GameObject& part = *parent.CreateChild(name);
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalScale(scale);
    part.transform().SetLocalEulerAngles(eulerDegrees);
    Engine::Material material;
    material.color = color;
    part.AddComponent<MeshRenderer>(mesh, material);
    return part;
}

// Root components every creature carries; the body parts follow per kind. Creatures face
// north (+z) when unrotated, so heads sit at +z.
void Creature(GameObject& root, CharacterType type, float idleSeconds) {
    root.AddComponent<Game::Characters::Character>()->type = type;
    root.AddComponent<Engine::Animator>()->AddState(IDLE_STATE, idleSeconds, true);
}

}  // namespace

Engine::Template CellTemplate() {
    return Engine::Template("Slot", [](GameObject& root) {
        root.AddComponent<Game::Slots::Slot>();
        GameObject& tile = Part(root, "Platform", MeshKind::ROUNDED_BOX, {0.55f, 0.42f, 0.30f, 1},
                                {0, -0.05f, 0}, {0.94f, 0.1f, 0.94f});
        // The tile's child keeps the tile's turn, so a half turn about x brings it on top.
        Part(tile, "GoalFace", MeshKind::QUAD, {0.95f, 0.80f, 0.25f, 1}, {0, -0.51f, 0},
             {0.8f, 1.0f, 0.8f}, {180, 0, 0});
    });
}

Engine::Template WallTemplate() {
    return Engine::Template("Wall", [](GameObject& root) {
        GameObject& body = Part(root, "Body", MeshKind::BOX, {0.35f, 0.30f, 0.28f, 1},
                                {0, 0.25f, 0}, {1.0f, 0.5f, 0.1f});
        root.AddComponent<Game::Slots::Wall>()->mainWallObject = &body;
    });
}

Engine::Template EggTemplate() {
    return Engine::Template("Egg", [](GameObject& root) {
        root.AddComponent<Game::Characters::Egg>();
        Part(root, "Shell", MeshKind::SPHERE, {0.96f, 0.93f, 0.84f, 1}, {0, 0.22f, 0},
             {0.32f, 0.42f, 0.32f});
    });
}

Engine::Template SnailTemplate() {
    return Engine::Template("Snail", [](GameObject& root) {
        Creature(root, CharacterType::SNAIL, 1.6f);
        Part(root, "Foot", MeshKind::ROUNDED_BOX, {0.80f, 0.72f, 0.55f, 1}, {0, 0.05f, 0.05f},
             {0.25f, 0.1f, 0.6f});
        Part(root, "Shell", MeshKind::TORUS, {0.72f, 0.40f, 0.16f, 1}, {0, 0.25f, -0.05f},
             {0.4f, 0.4f, 0.4f}, {0, 90, 90});
    });
}

Engine::Template SpiderTemplate() {
    return Engine::Template("Spider", [](GameObject& root) {
        Creature(root, CharacterType::SPIDER, 0.8f);
        Part(root, "Body", MeshKind::SPHERE, {0.12f, 0.11f, 0.14f, 1}, {0, 0.2f, -0.05f},
             {0.38f, 0.3f, 0.42f});
        Part(root, "Legs", MeshKind::TORUS, {0.22f, 0.20f, 0.25f, 1}, {0, 0.1f, 0},
             {0.7f, 0.2f, 0.7f});
        Part(root, "Head", MeshKind::SPHERE, {0.20f, 0.18f, 0.22f, 1}, {0, 0.2f, 0.22f},
             {0.18f, 0.16f, 0.18f});
    });
}

Engine::Template GrasshopperTemplate() {
    return Engine::Template("Grasshopper", [](GameObject& root) {
        Creature(root, CharacterType::GRASSHOPPER, 1.0f);
        Part(root, "Body", MeshKind::CONE, {0.36f, 0.70f, 0.20f, 1}, {0, 0.2f, 0},
             {0.22f, 0.7f, 0.22f}, {90, 0, 0});
        Part(root, "HindLegs", MeshKind::BOX, {0.25f, 0.52f, 0.14f, 1}, {0, 0.25f, -0.15f},
             {0.45f, 0.25f, 0.06f}, {-30, 0, 0});
    });
}

Engine::Template LadybugTemplate() {
    return Engine::Template("Ladybug", [](GameObject& root) {
        Creature(root, CharacterType::LADYBUG, 1.2f);
        Part(root, "Shell", MeshKind::SPHERE, {0.85f, 0.10f, 0.08f, 1}, {0, 0.15f, -0.03f},
             {0.5f, 0.28f, 0.55f});
        Part(root, "Head", MeshKind::SPHERE, {0.08f, 0.08f, 0.08f, 1}, {0, 0.14f, 0.26f},
             {0.22f, 0.16f, 0.16f});
    });
}

Engine::Template ButterflyTemplate() {
    return Engine::Template("Butterfly", [](GameObject& root) {
        Creature(root, CharacterType::BUTTERFLY, 0.6f);
        Part(root, "Body", MeshKind::CYLINDER, {0.15f, 0.12f, 0.18f, 1}, {0, 0.25f, 0},
             {0.08f, 0.4f, 0.08f}, {90, 0, 0});
        Part(root, "LeftWing", MeshKind::QUAD, {0.45f, 0.35f, 0.95f, 1}, {-0.22f, 0.3f, 0},
             {0.4f, 1.0f, 0.45f}, {0, 0, 20});
        Part(root, "RightWing", MeshKind::QUAD, {0.45f, 0.35f, 0.95f, 1}, {0.22f, 0.3f, 0},
             {0.4f, 1.0f, 0.45f}, {0, 0, -20});
    });
}

Engine::Template BumblebeeTemplate() {
    return Engine::Template("Bumblebee", [](GameObject& root) {
        Creature(root, CharacterType::BUMBLEBEE, 0.4f);
        Part(root, "Body", MeshKind::SPHERE, {0.98f, 0.78f, 0.10f, 1}, {0, 0.3f, 0},
             {0.38f, 0.36f, 0.48f});
        Part(root, "Stripe", MeshKind::CYLINDER, {0.10f, 0.08f, 0.05f, 1}, {0, 0.3f, -0.04f},
             {0.39f, 0.08f, 0.37f}, {90, 0, 0});
        Part(root, "Wings", MeshKind::QUAD, {0.90f, 0.95f, 1.0f, 1}, {0, 0.5f, -0.04f},
             {0.6f, 1.0f, 0.2f});
    });
}

Engine::Template CaterpillarTemplate() {
    return Engine::Template("Caterpillar", [](GameObject& root) {
        Creature(root, CharacterType::CATERPILLAR, 1.4f);
        Part(root, "Body", MeshKind::CYLINDER, {0.55f, 0.85f, 0.30f, 1}, {0, 0.12f, 0},
             {0.22f, 0.7f, 0.22f}, {90, 0, 0});
        Part(root, "Head", MeshKind::SPHERE, {0.90f, 0.55f, 0.20f, 1}, {0, 0.16f, 0.36f},
             {0.24f, 0.24f, 0.24f});
    });
}

Engine::Template BeetleTemplate() {
    return Engine::Template("Beetle", [](GameObject& root) {
        Creature(root, CharacterType::BEETLE, 1.1f);
        Part(root, "Shell", MeshKind::ROUNDED_BOX, {0.10f, 0.35f, 0.32f, 1}, {0, 0.17f, -0.02f},
             {0.5f, 0.3f, 0.6f});
        Part(root, "Horn", MeshKind::CONE, {0.08f, 0.20f, 0.18f, 1}, {0, 0.2f, 0.38f},
             {0.1f, 0.25f, 0.1f}, {90, 0, 0});
    });
}

Engine::Template CockroachTemplate() {
    return Engine::Template("Cockroach", [](GameObject& root) {
        Creature(root, CharacterType::COCKROACH, 0.7f);
        Part(root, "Body", MeshKind::BOX, {0.45f, 0.25f, 0.10f, 1}, {0, 0.08f, 0},
             {0.36f, 0.12f, 0.7f});
        Part(root, "Antennae", MeshKind::BOX, {0.30f, 0.16f, 0.06f, 1}, {0, 0.1f, 0.45f},
             {0.4f, 0.02f, 0.02f});
    });
}

std::vector<Engine::Template> CreatureTemplatesPerType() {
    return {SnailTemplate(),       SpiderTemplate(),    GrasshopperTemplate(),
            LadybugTemplate(),     ButterflyTemplate(), BumblebeeTemplate(),
            CaterpillarTemplate(), BeetleTemplate(),    CockroachTemplate()};
}

Game::Assets::Theme DefaultTheme() {
    Game::Assets::Theme theme;
    theme.slotTemplate = CellTemplate();
    theme.wallTemplate = WallTemplate();
    return theme;
}

}  // namespace App::Templates
