#include "app/Templates.h"

#include <cmath>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "app/EggMarkTemplates.h"
#include "board/Character.h"
#include "board/Egg.h"
#include "board/Slot.h"
#include "board/Wall.h"
#include "guidance/Pointer.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/TrailRenderer.h"
#include "presentation/CameraHeadingFollower.h"
#include "presentation/EggMark.h"
#include "presentation/ShadowClamp.h"

namespace App::Templates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshKind;
using Engine::MeshRenderer;
using Game::Levels::CharacterType;

constexpr const char* IDLE_STATE = "idle";

// Gives an object its local pose and one mesh of one colour.
void Shape(GameObject& part, MeshKind mesh, Color color, glm::vec3 position, glm::vec3 scale,
           glm::vec3 eulerDegrees) {
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalScale(scale);
    part.transform().SetLocalEulerAngles(eulerDegrees);
    Engine::Material material;
    material.color = color;
    part.AddComponent<MeshRenderer>(mesh, std::move(material));
}

GameObject& Part(GameObject& parent, const char* name, MeshKind mesh, Color color,
                 glm::vec3 position, glm::vec3 scale, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    GameObject& part = *parent.CreateChild(name);
    Shape(part, mesh, color, position, scale, eulerDegrees);
    return part;
}

// Root components every creature carries; the body parts follow per kind. Creatures face
// north (+z) when unrotated, so heads sit at +z.
void Creature(GameObject& root, CharacterType type, float idleSeconds) {
    root.AddComponent<Game::Characters::Character>()->type = type;
    root.AddComponent<Engine::Animator>()->AddState(IDLE_STATE, idleSeconds, true);
}

const Color DARK{0.08f, 0.07f, 0.07f, 1};
const Color WHITE{0.97f, 0.97f, 0.95f, 1};

// An empty part that others hang from: a hinge for a wing.
GameObject& Pivot(GameObject& parent, const char* name, glm::vec3 position,
                  glm::vec3 eulerDegrees) {
    GameObject& pivot = *parent.CreateChild(name);
    pivot.transform().SetLocalPosition(position);
    pivot.transform().SetLocalEulerAngles(eulerDegrees);
    return pivot;
}

// A soft dark patch under a creature, so it reads as standing on the tile or above it; it
// stays on the board while the creature flies or jumps.
void Shadow(GameObject& root, float width, float length) {
    GameObject& shadow = Part(root, "Shadow", MeshKind::CYLINDER, {0, 0, 0, 0.25f}, {0, 0.006f, 0},
                              {width, 0.004f, length});
    shadow.GetComponent<MeshRenderer>()->material.unlit = true;
    shadow.AddComponent<Game::Characters::ShadowClamp>();
}

// Thin legs fanned out on both sides from just behind `forward`, tips down on the tile.
void Legs(GameObject& root, int perSide, float length, float height, Color color,
          float spreadDegrees, float forward) {
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < perSide; ++i) {
            const float t = perSide > 1 ? static_cast<float>(i) / (perSide - 1) : 0.5f;
            const float fan = spreadDegrees * (1.0f - 2.0f * t);  // front legs point forward
            const float a = glm::radians(fan);
            const glm::vec3 out(side * std::cos(a), 0.0f, std::sin(a));
            const float yaw = side > 0 ? -fan : 180.0f + fan;
            const std::string name =
                std::string("Leg ") + (side < 0 ? "L" : "R") + std::to_string(i + 1);
            Part(root, name.c_str(), MeshKind::BOX, color,
                 glm::vec3(0, height, forward) + out * (0.5f * length), {length, 0.03f, 0.03f},
                 {0, yaw, -28});
        }
    }
}

}  // namespace

Engine::Template CellTemplate() {
    return Engine::Template("Slot", [](GameObject& root) {
        root.AddComponent<Game::Slots::Slot>()->goalFaceTemplate = GoalFaceTemplate();
        // Scaled alike on every axis: a creature that rides the tile into a goal keeps its shape.
        Part(root, "Platform", MeshKind::SLAB, {0.55f, 0.42f, 0.30f, 1}, {0, -0.05f, 0},
             glm::vec3(0.94f));
    });
}

Engine::Template GoalFaceTemplate() {
    return Engine::Template("GoalFace", [](GameObject& goal) {
        // The tile's child keeps the tile's turn, so a half turn about x brings it on top.
        Shape(goal, MeshKind::QUAD, {0.95f, 0.80f, 0.25f, 1}, {0, -0.0543f, 0},
              {0.8f, 0.1064f, 0.8f}, {180, 0, 0});
        // A burrow in the goal face, ringed, for the creature to sink into.
        Part(goal, "Burrow", MeshKind::CYLINDER, {0.2f, 0.12f, 0.06f, 1}, {0, 0.05f, 0},
             {0.68f, 0.02f, 0.68f});
        Part(goal, "Rim", MeshKind::TORUS, {0.78f, 0.55f, 0.18f, 1}, {0, 0.06f, 0},
             {0.8f, 0.3f, 0.8f});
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
        Part(root, "Shell", MeshKind::SPHERE, {0.96f, 0.93f, 0.84f, 1}, EggShell::CENTRE,
             EggShell::SIZE);
        Shadow(root, 0.38f, 0.38f);
        // The one egg template; the mark of the kind it holds is added when it is placed.
        root.AddComponent<Game::Characters::EggMark>()->marksPerType = EggMarkTemplatesPerType();
    });
}

Engine::Template SnailTemplate() {
    return Engine::Template("Snail", [](GameObject& root) {
        Creature(root, CharacterType::SNAIL, 1.6f);
        Part(root, "Foot", MeshKind::ROUNDED_BOX, {0.86f, 0.78f, 0.60f, 1}, {0, 0.06f, 0.02f},
             {0.26f, 0.12f, 0.64f});
        Part(root, "Shell", MeshKind::SPHERE, {0.80f, 0.46f, 0.18f, 1}, {0, 0.27f, -0.08f},
             {0.3f, 0.4f, 0.42f});
        // A flat band around the shell's side reads as its spiral.
        Part(root, "Spiral", MeshKind::TORUS, {0.52f, 0.26f, 0.10f, 1}, {0, 0.28f, -0.08f},
             {0.28f, 1.1f, 0.28f}, {0, 0, 90});
        Part(root, "Eye Stalk L", MeshKind::CYLINDER, {0.7f, 0.62f, 0.46f, 1},
             {-0.06f, 0.21f, 0.24f}, {0.035f, 0.2f, 0.035f}, {20, 0, 15});
        Part(root, "Eye Stalk R", MeshKind::CYLINDER, {0.7f, 0.62f, 0.46f, 1},
             {0.06f, 0.21f, 0.24f}, {0.035f, 0.2f, 0.035f}, {20, 0, -15});
        Part(root, "Eye L", MeshKind::SPHERE, DARK, {-0.09f, 0.31f, 0.28f}, glm::vec3(0.065f));
        Part(root, "Eye R", MeshKind::SPHERE, DARK, {0.09f, 0.31f, 0.28f}, glm::vec3(0.065f));
        Shadow(root, 0.34f, 0.66f);
    });
}

Engine::Template SpiderTemplate() {
    return Engine::Template("Spider", [](GameObject& root) {
        Creature(root, CharacterType::SPIDER, 0.8f);
        Part(root, "Abdomen", MeshKind::SPHERE, {0.14f, 0.12f, 0.16f, 1}, {0, 0.24f, -0.12f},
             {0.38f, 0.32f, 0.42f});
        Part(root, "Mark", MeshKind::SPHERE, {0.85f, 0.16f, 0.12f, 1}, {0, 0.39f, -0.14f},
             {0.1f, 0.04f, 0.14f});
        Part(root, "Head", MeshKind::SPHERE, {0.2f, 0.17f, 0.22f, 1}, {0, 0.19f, 0.14f},
             {0.22f, 0.18f, 0.22f});
        Part(root, "Eye L", MeshKind::SPHERE, {0.95f, 0.25f, 0.2f, 1}, {-0.045f, 0.24f, 0.23f},
             glm::vec3(0.05f));
        Part(root, "Eye R", MeshKind::SPHERE, {0.95f, 0.25f, 0.2f, 1}, {0.045f, 0.24f, 0.23f},
             glm::vec3(0.05f));
        Legs(root, 4, 0.4f, 0.16f, {0.16f, 0.14f, 0.18f, 1}, 50.0f, 0.02f);
        Shadow(root, 0.66f, 0.66f);
    });
}

Engine::Template GrasshopperTemplate() {
    return Engine::Template("Grasshopper", [](GameObject& root) {
        Creature(root, CharacterType::GRASSHOPPER, 1.0f);
        const Color green{0.42f, 0.74f, 0.2f, 1};
        const Color darkGreen{0.26f, 0.5f, 0.12f, 1};
        Part(root, "Body", MeshKind::SPHERE, green, {0, 0.2f, -0.05f}, {0.2f, 0.2f, 0.54f});
        Part(root, "Head", MeshKind::SPHERE, green, {0, 0.26f, 0.21f}, {0.18f, 0.22f, 0.18f});
        Part(root, "Eye L", MeshKind::SPHERE, DARK, {-0.075f, 0.3f, 0.24f}, glm::vec3(0.07f));
        Part(root, "Eye R", MeshKind::SPHERE, DARK, {0.075f, 0.3f, 0.24f}, glm::vec3(0.07f));
        // The big hind legs fold into a high V along the body: they say "jumper".
        Part(root, "Thigh L", MeshKind::ROUNDED_BOX, darkGreen, {-0.13f, 0.29f, -0.12f},
             {0.07f, 0.1f, 0.4f}, {25, 0, 0});
        Part(root, "Thigh R", MeshKind::ROUNDED_BOX, darkGreen, {0.13f, 0.29f, -0.12f},
             {0.07f, 0.1f, 0.4f}, {25, 0, 0});
        Part(root, "Shin L", MeshKind::BOX, darkGreen, {-0.16f, 0.19f, -0.13f},
             {0.035f, 0.035f, 0.38f}, {48, 0, 0});
        Part(root, "Shin R", MeshKind::BOX, darkGreen, {0.16f, 0.19f, -0.13f},
             {0.035f, 0.035f, 0.38f}, {48, 0, 0});
        // Swept up rather than forward, so they stay over the creature's own cell.
        Part(root, "Antenna L", MeshKind::CYLINDER, darkGreen, {-0.06f, 0.36f, 0.27f},
             {0.015f, 0.22f, 0.015f}, {28, 0, 22});
        Part(root, "Antenna R", MeshKind::CYLINDER, darkGreen, {0.06f, 0.36f, 0.27f},
             {0.015f, 0.22f, 0.015f}, {28, 0, -22});
        Legs(root, 2, 0.22f, 0.1f, darkGreen, 30.0f, 0.08f);
        Shadow(root, 0.4f, 0.64f);
    });
}

Engine::Template LadybugTemplate() {
    return Engine::Template("Ladybug", [](GameObject& root) {
        Creature(root, CharacterType::LADYBUG, 1.2f);
        Part(root, "Shell", MeshKind::SPHERE, {0.9f, 0.12f, 0.08f, 1}, {0, 0.14f, -0.02f},
             {0.52f, 0.3f, 0.56f});
        Part(root, "Spot FL", MeshKind::SPHERE, DARK, {-0.12f, 0.258f, 0.08f}, {0.1f, 0.05f, 0.1f});
        Part(root, "Spot FR", MeshKind::SPHERE, DARK, {0.12f, 0.258f, 0.08f}, {0.1f, 0.05f, 0.1f});
        Part(root, "Spot BL", MeshKind::SPHERE, DARK, {-0.14f, 0.245f, -0.14f},
             {0.09f, 0.05f, 0.09f});
        Part(root, "Spot BR", MeshKind::SPHERE, DARK, {0.14f, 0.245f, -0.14f},
             {0.09f, 0.05f, 0.09f});
        Part(root, "Spot Back", MeshKind::SPHERE, DARK, {0, 0.25f, -0.22f}, {0.09f, 0.05f, 0.07f});
        Part(root, "Head", MeshKind::SPHERE, DARK, {0, 0.12f, 0.24f}, {0.26f, 0.17f, 0.18f});
        Part(root, "Eye L", MeshKind::SPHERE, WHITE, {-0.07f, 0.15f, 0.3f}, glm::vec3(0.05f));
        Part(root, "Eye R", MeshKind::SPHERE, WHITE, {0.07f, 0.15f, 0.3f}, glm::vec3(0.05f));
        Legs(root, 3, 0.2f, 0.06f, DARK, 35.0f, 0.0f);
        Shadow(root, 0.56f, 0.64f);
    });
}

Engine::Template ButterflyTemplate() {
    return Engine::Template("Butterfly", [](GameObject& root) {
        Creature(root, CharacterType::BUTTERFLY, 0.6f);
        const Color body{0.16f, 0.12f, 0.2f, 1};
        const Color fore{0.52f, 0.38f, 0.96f, 1};
        const Color hind{0.98f, 0.6f, 0.28f, 1};
        Part(root, "Body", MeshKind::CYLINDER, body, {0, 0.26f, -0.02f}, {0.07f, 0.46f, 0.07f},
             {90, 0, 0});
        Part(root, "Head", MeshKind::SPHERE, body, {0, 0.27f, 0.22f}, glm::vec3(0.11f));
        Part(root, "Antenna L", MeshKind::CYLINDER, body, {-0.04f, 0.34f, 0.27f},
             {0.012f, 0.16f, 0.012f}, {40, 0, 20});
        Part(root, "Antenna R", MeshKind::CYLINDER, body, {0.04f, 0.34f, 0.27f},
             {0.012f, 0.16f, 0.012f}, {40, 0, -20});
        // Each wing turns about its hinge on the body, so it can flap.
        GameObject& left = Pivot(root, "Wing L", {-0.03f, 0.28f, 0}, {0, 0, -18});
        Part(left, "Forewing", MeshKind::QUAD, fore, {-0.17f, 0, 0.06f}, {0.3f, 1, 0.26f},
             {0, -10, 0});
        Part(left, "Hindwing", MeshKind::QUAD, hind, {-0.13f, 0.005f, -0.12f}, {0.22f, 1, 0.2f},
             {0, 20, 0});
        GameObject& right = Pivot(root, "Wing R", {0.03f, 0.28f, 0}, {0, 0, 18});
        Part(right, "Forewing", MeshKind::QUAD, fore, {0.17f, 0, 0.06f}, {0.3f, 1, 0.26f},
             {0, 10, 0});
        Part(right, "Hindwing", MeshKind::QUAD, hind, {0.13f, 0.005f, -0.12f}, {0.22f, 1, 0.2f},
             {0, -20, 0});
        Shadow(root, 0.62f, 0.54f);
    });
}

Engine::Template BumblebeeTemplate() {
    return Engine::Template("Bumblebee", [](GameObject& root) {
        Creature(root, CharacterType::BUMBLEBEE, 0.4f);
        const Color wing{0.88f, 0.95f, 1.0f, 0.6f};
        Part(root, "Body", MeshKind::SPHERE, {0.98f, 0.78f, 0.12f, 1}, {0, 0.27f, -0.02f},
             {0.4f, 0.36f, 0.48f});
        Part(root, "Stripe 1", MeshKind::CYLINDER, DARK, {0, 0.27f, -0.04f}, {0.41f, 0.07f, 0.37f},
             {90, 0, 0});
        Part(root, "Stripe 2", MeshKind::CYLINDER, DARK, {0, 0.27f, -0.16f}, {0.34f, 0.06f, 0.3f},
             {90, 0, 0});
        Part(root, "Head", MeshKind::SPHERE, DARK, {0, 0.27f, 0.23f}, {0.24f, 0.23f, 0.2f});
        Part(root, "Stinger", MeshKind::CONE, DARK, {0, 0.26f, -0.29f}, {0.06f, 0.1f, 0.06f},
             {-90, 0, 0});
        GameObject& left = Pivot(root, "Wing L", {-0.05f, 0.4f, 0.02f}, {0, 0, -5});
        Part(left, "Membrane", MeshKind::QUAD, wing, {-0.15f, 0, -0.04f}, {0.28f, 1, 0.16f},
             {0, 20, 0});
        GameObject& right = Pivot(root, "Wing R", {0.05f, 0.4f, 0.02f}, {0, 0, 5});
        Part(right, "Membrane", MeshKind::QUAD, wing, {0.15f, 0, -0.04f}, {0.28f, 1, 0.16f},
             {0, -20, 0});
        Shadow(root, 0.46f, 0.56f);
    });
}

Engine::Template CaterpillarTemplate() {
    return Engine::Template("Caterpillar", [](GameObject& root) {
        Creature(root, CharacterType::CATERPILLAR, 1.4f);
        const Color light{0.62f, 0.86f, 0.3f, 1};
        const Color deep{0.4f, 0.7f, 0.22f, 1};
        Part(root, "Segment 4", MeshKind::SPHERE, deep, {0, 0.1f, -0.26f}, glm::vec3(0.18f));
        Part(root, "Segment 3", MeshKind::SPHERE, light, {0, 0.12f, -0.13f}, glm::vec3(0.21f));
        Part(root, "Segment 2", MeshKind::SPHERE, deep, {0, 0.13f, 0.0f}, glm::vec3(0.22f));
        Part(root, "Segment 1", MeshKind::SPHERE, light, {0, 0.13f, 0.12f}, glm::vec3(0.21f));
        Part(root, "Head", MeshKind::SPHERE, {0.95f, 0.55f, 0.18f, 1}, {0, 0.17f, 0.23f},
             glm::vec3(0.23f));
        Part(root, "Eye L", MeshKind::SPHERE, DARK, {-0.06f, 0.21f, 0.31f}, glm::vec3(0.05f));
        Part(root, "Eye R", MeshKind::SPHERE, DARK, {0.06f, 0.21f, 0.31f}, glm::vec3(0.05f));
        Part(root, "Antenna L", MeshKind::CYLINDER, DARK, {-0.05f, 0.31f, 0.25f},
             {0.015f, 0.12f, 0.015f}, {15, 0, 20});
        Part(root, "Antenna R", MeshKind::CYLINDER, DARK, {0.05f, 0.31f, 0.25f},
             {0.015f, 0.12f, 0.015f}, {15, 0, -20});
        Shadow(root, 0.3f, 0.68f);
    });
}

Engine::Template BeetleTemplate() {
    return Engine::Template("Beetle", [](GameObject& root) {
        Creature(root, CharacterType::BEETLE, 1.1f);
        const Color shell{0.12f, 0.32f, 0.42f, 1};
        const Color dark{0.06f, 0.12f, 0.16f, 1};
        // Two long wing cases with a seam between them, a shield and a big horn.
        Part(root, "Elytron L", MeshKind::SPHERE, shell, {-0.115f, 0.17f, -0.07f},
             {0.26f, 0.3f, 0.56f});
        Part(root, "Elytron R", MeshKind::SPHERE, shell, {0.115f, 0.17f, -0.07f},
             {0.26f, 0.3f, 0.56f});
        Part(root, "Shield", MeshKind::ROUNDED_BOX, dark, {0, 0.17f, 0.19f}, {0.36f, 0.2f, 0.14f});
        Part(root, "Head", MeshKind::SPHERE, dark, {0, 0.14f, 0.27f}, {0.2f, 0.14f, 0.14f});
        // The horn in front is what pushes the row; it rises steeply, so it stays over the
        // beetle's own cell.
        Part(root, "Horn", MeshKind::CONE, {0.16f, 0.26f, 0.3f, 1}, {0, 0.25f, 0.29f},
             {0.1f, 0.24f, 0.1f}, {32, 0, 0});
        Legs(root, 3, 0.26f, 0.08f, dark, 35.0f, -0.04f);
        Shadow(root, 0.6f, 0.68f);
    });
}

Engine::Template CockroachTemplate() {
    return Engine::Template("Cockroach", [](GameObject& root) {
        Creature(root, CharacterType::COCKROACH, 0.7f);
        const Color brown{0.52f, 0.29f, 0.12f, 1};
        const Color dark{0.26f, 0.14f, 0.06f, 1};
        // Flat and low: it squeezes past walls.
        Part(root, "Body", MeshKind::SPHERE, brown, {0, 0.1f, -0.06f}, {0.38f, 0.14f, 0.6f});
        Part(root, "Shield", MeshKind::SPHERE, {0.72f, 0.5f, 0.28f, 1}, {0, 0.12f, 0.16f},
             {0.3f, 0.1f, 0.2f});
        Part(root, "Head", MeshKind::SPHERE, dark, {0, 0.09f, 0.27f}, {0.15f, 0.1f, 0.12f});
        // Long feelers that arch up and out to the sides, over the creature's own cell.
        Part(root, "Antenna L", MeshKind::CYLINDER, dark, {-0.11f, 0.19f, 0.3f},
             {0.014f, 0.3f, 0.014f}, {30, 0, 60});
        Part(root, "Antenna R", MeshKind::CYLINDER, dark, {0.11f, 0.19f, 0.3f},
             {0.014f, 0.3f, 0.014f}, {30, 0, -60});
        Legs(root, 3, 0.28f, 0.06f, dark, 45.0f, -0.02f);
        Shadow(root, 0.44f, 0.68f);
    });
}

std::vector<Engine::Template> CreatureTemplatesPerType() {
    return {SnailTemplate(),       SpiderTemplate(),    GrasshopperTemplate(),
            LadybugTemplate(),     ButterflyTemplate(), BumblebeeTemplate(),
            CaterpillarTemplate(), BeetleTemplate(),    CockroachTemplate()};
}

namespace {

// A gloved hand that reaches onto the board from the player's side, its index finger pointing
// at the cell the glide is at; the fingertip leaves a fading trail.
void Hand(GameObject& root, Color glove, Color cuff) {
    // Turned to the camera whatever the pointer's own turn, so the player sees its back.
    GameObject& hand = *root.CreateChild("Hand");
    hand.transform().SetLocalScale(glm::vec3(1.5f));
    hand.AddComponent<Game::Cameras::CameraHeadingFollower>();
    // From the fingertip (the hand's origin) back to the wrist: towards the player, rising a
    // little, so the finger leans onto the board.
    const glm::vec3 back = glm::normalize(glm::vec3(0.0f, 0.16f, -1.0f));
    const float pitch = glm::degrees(std::atan2(back.y, -back.z));
    const auto along = [&](float distance, float right, float up) {
        return back * distance + glm::vec3(right, up, 0.0f);
    };
    // A capsule of the given width from one point to another, lying along the hand.
    const auto finger = [&](const char* name, glm::vec3 from, glm::vec3 to, float width) {
        const glm::vec3 axis = to - from;
        const float length = glm::length(axis);
        const float yaw = glm::degrees(std::atan2(axis.x, axis.z));
        const float tilt = glm::degrees(std::asin(axis.y / length));
        Part(hand, name, MeshKind::CYLINDER, glove, 0.5f * (from + to), {width, length, width},
             {90.0f - tilt, yaw, 0.0f});
        Part(hand, name, MeshKind::SPHERE, glove, from, glm::vec3(width));
        Part(hand, name, MeshKind::SPHERE, glove, to, glm::vec3(width));
    };
    const Color stitch{glove.r * 0.55f, glove.g * 0.55f, glove.b * 0.6f, 1};

    finger("Index Finger", glm::vec3(0.0f), along(0.27f, 0.0f, 0.0f), 0.085f);
    Part(hand, "Palm", MeshKind::ROUNDED_BOX, glove, along(0.38f, 0.075f, 0.0f),
         {0.25f, 0.13f, 0.24f}, {-pitch, 0, 0});
    // The other three fingers curled under the palm's front edge.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Curled Finger " + std::to_string(i + 1);
        Part(hand, name.c_str(), MeshKind::SPHERE, glove,
             along(0.27f, 0.055f + 0.055f * static_cast<float>(i), -0.03f), {0.075f, 0.09f, 0.1f});
    }
    finger("Thumb", along(0.36f, -0.05f, -0.01f), along(0.25f, -0.1f, -0.035f), 0.075f);
    // Stitches on the glove's back give the hand its shape on any background.
    for (int i = 0; i < 3; ++i) {
        const float right = 0.03f + 0.05f * static_cast<float>(i);
        Part(hand, "Stitch", MeshKind::BOX, stitch, along(0.41f, right, 0.068f),
             {0.012f, 0.008f, 0.1f}, {-pitch, 0, 0});
    }
    Part(hand, "Cuff", MeshKind::CYLINDER, cuff, along(0.53f, 0.075f, 0.0f), {0.3f, 0.07f, 0.17f},
         {90.0f - pitch, 0, 0});
}

// A pointer over the board that rests on the creature, glides one cell and lifts off, again and
// again.
void PointerBody(GameObject& root, Color glove, Color cuff) {
    auto* pointer = root.AddComponent<Game::Guidance::Pointer>();
    pointer->offsetY = 0.5f;
    pointer->offsetTowardsCamera = 0.35f;
    // Rests a moment on the creature, glides, and rests on the target cell.
    pointer->movementCurve = Tolvik::Data::Curves::Core::EditorCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                                                      {0.2f, 0.0f, 0.0f, 0.0f},
                                                                      {0.75f, 1.0f, 0.0f, 0.0f},
                                                                      {1.0f, 1.0f, 0.0f, 0.0f}});
    // Appears at the start of each glide and fades out at its end.
    pointer->scalingCurve = Tolvik::Data::Curves::Core::EditorCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                                                     {0.15f, 1.0f, 0.0f, 0.0f},
                                                                     {0.8f, 1.0f, 0.0f, 0.0f},
                                                                     {1.0f, 0.0f, 0.0f, 0.0f}});
    pointer->animationDuration = 1.3f;
    pointer->removalDuration = 0.2f;
    pointer->freeRotation = false;
    // Shown in full and still on the creature.
    pointer->pulseRestProgress = 0.17f;

    Hand(root, glove, cuff);
    auto* trail = root.CreateChild("Trail")->AddComponent<Engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.12f;
    trail->endWidth = 0.0f;
    trail->color = {cuff.r, cuff.g, cuff.b, 0.6f};
}

}  // namespace

Engine::Template TutorialPointerTemplate() {
    // A white glove with a sky-blue cuff: it reads apart from the board's warm browns.
    return Engine::Template("Tutorial Pointer", [](GameObject& root) {
        PointerBody(root, {0.97f, 0.97f, 0.98f, 1}, {0.32f, 0.6f, 0.95f, 1});
    });
}

Engine::Template HintPointerTemplate() {
    // A golden glove that sparkles, so that a hint reads apart from the tutorial.
    return Engine::Template("Hint Pointer", [](GameObject& root) {
        const Color gold{1.0f, 0.84f, 0.36f, 1};
        PointerBody(root, gold, {0.92f, 0.5f, 0.12f, 1});
        auto* sparkles = root.CreateChild("Sparkles")->AddComponent<Engine::ParticleSystem>();
        sparkles->loop = true;
        sparkles->emissionRate = 16.0f;
        sparkles->startLifetime = 0.5f;
        sparkles->startSpeed = 0.5f;
        sparkles->startSize = 0.05f;
        sparkles->startColor = gold;
        sparkles->coneAngle = 80.0f;
        sparkles->maxParticles = 64;
    });
}

Game::Assets::Theme DefaultTheme() {
    Game::Assets::Theme theme;
    theme.slotTemplate = CellTemplate();
    theme.wallTemplate = WallTemplate();
    return theme;
}

}  // namespace App::Templates
