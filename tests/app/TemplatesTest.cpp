/*
 * Puts the app's templates into a fresh scene and checks that the objects which come out have the
 * parts that game code looks up on them. Each test takes a template, instantiates it and walks
 * from the root to its components and children, so a failure points at the template rather than at
 * play. The cell test goes further and drives the slot through its goal states, where later checks
 * depend on the turns made before them.
 */
#include "app/Templates.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "app/ThemeTemplates.h"
#include "board/Character.h"
#include "board/Egg.h"
#include "board/Slot.h"
#include "board/Wall.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"

namespace {

using Engine::GameObject;
using Engine::MeshRenderer;

// The plain cell and a theme's cell, textured.
class CellTemplates : public testing::TestWithParam<Engine::Template> {};

// The templates are built before any test body runs, so they can't depend on something a test sets
// up. The body below runs once for each of the two.
INSTANTIATE_TEST_SUITE_P(Templates, CellTemplates,
                         testing::Values(App::Templates::CellTemplate(),
                                         App::Templates::ThemedCellTemplate(
                                             {{0.5f, 0.6f, 0.4f, 1.0f}, "grass"})));

TEST_P(CellTemplates, CellHasASlotAndTheTileFirstAndBuildsTheGoalFaceUnderneathOnlyForAGoal) {
    Engine::Scene scene;
    GameObject* cell = scene.Instantiate(GetParam());
    auto* slot = cell->GetComponent<Game::Slots::Slot>();
    ASSERT_NE(slot, nullptr);
    ASSERT_GE(cell->ChildCount(), 1u);
    // The tile is found by its place, so a child put in front of it would break this lookup.
    GameObject* tile = cell->GetChild(0);
    ASSERT_NE(tile->GetComponent<MeshRenderer>(), nullptr);
    // Nothing that a cell which is no goal would hide.
    EXPECT_EQ(tile->ChildCount(), 0u);
    slot->SetPlatform(true);
    slot->SetGoalStatusAndVisuals(false);
    EXPECT_EQ(tile->ChildCount(), 0u);

    // Becoming a goal builds the face on the tile's underside and turns the tile over, which
    // brings it on top, facing up.
    slot->SetGoalStatusAndVisuals(true);
    ASSERT_EQ(tile->ChildCount(), 1u);
    GameObject* goalFace = tile->GetChild(0);
    ASSERT_NE(goalFace->GetComponent<MeshRenderer>(), nullptr);
    // Heights are compared in world space: the face stays a child of the tile, and only the tile's
    // turn moves it from one side to the other.
    EXPECT_GT(goalFace->transform().Position().y, tile->transform().Position().y);
    EXPECT_NEAR(goalFace->transform().Up().y, 1.0f, 1e-5f);
    EXPECT_EQ(goalFace->GetComponentsInChildren<MeshRenderer>().size(), 3u);
    // Turned back, it lies hidden below the tile, facing down; a second time builds no other.
    slot->SetGoalStatusAndVisuals(false);
    EXPECT_LT(goalFace->transform().Position().y, tile->transform().Position().y);
    EXPECT_NEAR(goalFace->transform().Up().y, -1.0f, 1e-5f);
    slot->SetGoalStatusAndVisuals(true);
    EXPECT_EQ(tile->ChildCount(), 1u);
    EXPECT_NEAR(goalFace->transform().Up().y, 1.0f, 1e-5f);
}

TEST(Templates, WallNamesItsVisibleBody) {
    Engine::Scene scene;
    GameObject* wall = scene.Instantiate(App::Templates::WallTemplate());
    const auto* component = wall->GetComponent<Game::Slots::Wall>();
    ASSERT_NE(component, nullptr);
    ASSERT_TRUE(component->mainWallObject);
    EXPECT_TRUE(component->mainWallObject->IsChildOf(*wall));
    EXPECT_NE(component->mainWallObject->GetComponent<MeshRenderer>(), nullptr);
}

TEST(Templates, EachCreatureKindHasItsTypeAnIdleStateAndALookOfItsOwn) {
    Engine::Scene scene;
    EXPECT_NE(
        scene.Instantiate(App::Templates::EggTemplate())->GetComponent<Game::Characters::Egg>(),
        nullptr);

    const auto templates = App::Templates::CreatureTemplatesPerType();
    ASSERT_EQ(templates.size(), static_cast<std::size_t>(Game::Levels::CHARACTER_TYPE_COUNT));
    std::set<std::tuple<int, float, float, float>> looks;
    // The place in the list must equal the number of the character type: the template at index 3
    // has to carry type 3.
    for (std::size_t i = 0; i < templates.size(); ++i) {
        GameObject* creature = scene.Instantiate(templates[i]);
        const auto* character = creature->GetComponent<Game::Characters::Character>();
        ASSERT_NE(character, nullptr) << templates[i].Name();
        EXPECT_EQ(static_cast<std::size_t>(character->type), i) << templates[i].Name();
        const auto* animator = creature->GetComponentInChildren<Engine::Animator>(true);
        ASSERT_NE(animator, nullptr) << templates[i].Name();
        EXPECT_TRUE(animator->HasState("idle")) << templates[i].Name();
        const auto* body = creature->GetComponentInChildren<MeshRenderer>(true);
        ASSERT_NE(body, nullptr) << templates[i].Name();
        const auto& c = body->material.color;
        // A look is the mesh together with the red, green and blue of its material. Two kinds may
        // share a mesh if their colours differ; a full match collapses in the set and makes it
        // smaller than the list.
        looks.emplace(static_cast<int>(body->mesh), c.r, c.g, c.b);
    }
    EXPECT_EQ(looks.size(), templates.size());
}

}  // namespace
