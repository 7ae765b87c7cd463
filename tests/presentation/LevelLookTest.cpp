/*
 * Checks how a level looks when it opens: which theme it gets, which part of the background sheet
 * it shows, how its cells grow in and where creature shadows lie. Most tests add one component to
 * a scene or to a board drawn as text, call it, and compare the result with values worked out by
 * hand. Scene frames run only where the result depends on time or on a per-frame update. The intro
 * tests pin the random offset to zero or feed it known numbers, because delays could not be
 * compared exactly otherwise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/ScaleAnimation.h"
#include "platform/MeshRenderer.h"
#include "presentation/LevelIntroAnimation.h"
#include "presentation/LevelSpecificBackground.h"
#include "presentation/ShadowClamp.h"
#include "presentation/ThemeSelector.h"
#include "support/BoardFixture.h"
#include "support/TestServices.h"

namespace {

using Game::Levels::LevelIntroAnimation;
using Tolvik::Animation::ScaleAnimation;
using Tolvik::Data::Core::Span;
using Tolvik::Levels::Core::LevelId;

// The marker goes into the red channel, so comparing one float tells which theme was picked. Small
// whole numbers are exact in a float, which allows EXPECT_EQ.
Game::Assets::Theme Named(float marker) {
    Game::Assets::Theme theme;
    theme.levelButtonColor = {marker, 0.0f, 0.0f, 1.0f};
    return theme;
}

TEST(ThemeSelector, TheFirstRangeThatReachesTheLevelOfItsPackElseTheDefault) {
    Engine::Scene scene;
    auto* selector = scene.CreateObject("Themes")->AddComponent<Game::Levels::ThemeSelector>();
    selector->defaultTheme = Named(0.0f);
    // A second configuration of pack 2 is never read: the first one decides.
    selector->packThemeConfigurations = {{2, {{10, Named(1.0f)}, {20, Named(2.0f)}}},
                                         {2, {{30, Named(3.0f)}}}};
    // The upper bound of a range belongs to it: level 10 still gets theme 1 and level 11 moves on
    // to theme 2. Levels 21 and 30 fall back to the default although the second entry for pack 2
    // would reach them, and pack 1 has no entry.
    const struct {
        LevelId level;
        float theme;
    } cases[] = {{{2, 1}, 1},  {{2, 10}, 1}, {{2, 11}, 2}, {{2, 20}, 2},
                 {{2, 21}, 0}, {{2, 30}, 0}, {{1, 5}, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(selector->SelectTheme(c.level).levelButtonColor.r, c.theme)
            << c.level.DebugOutput();
    }
}

TEST(LevelSpecificBackground, LevelsStepThroughTheSheetRowByRowFromTheAuthoredFraming) {
    Engine::Scene scene;
    Engine::GameObject& object = *scene.CreateObject("Background");
    auto* renderer = object.AddComponent<Engine::MeshRenderer>(Engine::MeshKind::QUAD);
    // The authored offset is not zero, so a picture offset that replaced it instead of being added
    // to it would show.
    renderer->material.textureOffset = {0.1f, 0.2f};
    renderer->material.textureScale = {0.25f, 0.5f};
    auto* background = object.AddComponent<Game::Levels::LevelSpecificBackground>();
    background->uCount = 4;
    background->vCount = 2;
    // Levels count from 1 and fill a row of four before the next: level 6 has index 5, so column 1
    // and row 1, giving 1/4 across and -1/2 down. Level 9 is past the 4 x 2 = 8 pictures and
    // starts again at the first.
    const struct {
        int levelNo;
        glm::vec2 offset;
    } cases[] = {{1, {0, 0}}, {2, {0.25f, 0}}, {5, {0, -0.5f}}, {6, {0.25f, -0.5f}}, {9, {0, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(background->PictureOffset({3, c.levelNo}), c.offset) << c.levelNo;
    }

    Game::Assets::Theme theme;
    theme.backgroundMaterial.texture = "meadow";
    // Level 6 moves by (0.25, -0.5) from the authored (0.1, 0.2), which gives (0.35, -0.3). Only
    // the texture comes from the theme; the scale stays as authored.
    background->SetBackgroundForLevel({1, 6}, theme);
    EXPECT_EQ(renderer->material.texture, "meadow");
    EXPECT_FLOAT_EQ(renderer->material.textureOffset.x, 0.35f);
    EXPECT_FLOAT_EQ(renderer->material.textureOffset.y, -0.3f);
    EXPECT_EQ(renderer->material.textureScale, glm::vec2(0.25f, 0.5f));
}

// Null means that no growth is pending, either because none was started or because it has finished
// and removed itself. A pointer from before a frame may therefore be stale after it.
const ScaleAnimation* Growth(const Engine::GameObject& object) {
    return object.GetComponent<ScaleAnimation>();
}

// Platforms from x + z = 2 to 10: the wave reaches x + z = 6 half way.
TEST(LevelIntroAnimation, CellsGrowInADiagonalWaveWithTheirCreaturesAndEggs) {
    // The last row of the map is z = 1 and the first column is x = 1, so the creature s stands at
    // (3, 3) and the egg 0 lies at (2, 2).
    TestSupport::BoardFixture board(R"(
        . . . . .
        . . . . .
        . . s . .
        . 0 . . .
        . . . . .
    )");
    auto* intro = board.scene.CreateObject("Intro")->AddComponent<LevelIntroAnimation>();
    intro->delayMax = 1.0f;
    intro->delayRandomness = Span(0.0f, 0.0f);
    intro->scaleDuration = 0.3f;
    intro->StartAnimation(board.population);

    // The delay is the cell's share of the diagonal times delayMax: (6 - 2) / (10 - 2) = 0.5 for
    // (3, 3), and (4 - 2) / 8 = 0.25 for (2, 2). Creatures and eggs share the delay of their cell,
    // so they rise together with it.
    EXPECT_FLOAT_EQ(Growth(*board.At(3, 3).gameObject())->delay, 0.5f);
    EXPECT_FLOAT_EQ(Growth(*board.CharacterAt(3, 3).gameObject())->delay, 0.5f);
    EXPECT_FLOAT_EQ(Growth(*board.At(2, 2).gameObject())->delay, 0.25f);
    EXPECT_FLOAT_EQ(Growth(*board.At(2, 2).GetEgg()->gameObject())->delay, 0.25f);
    EXPECT_FLOAT_EQ(Growth(*board.At(5, 5).gameObject())->delay, 1.0f);
    // The scale is zero before the first frame has run, so no cell shows at full size while it
    // waits for its delay.
    EXPECT_EQ(board.At(3, 3).transform().LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(Growth(*board.At(0, 0).gameObject()), nullptr) << "cells without platform stay";

    // 90 frames of 1/60 s make 1.5 s, which is past the end of the last growth at 1.0 + 0.3 = 1.3
    // s.
    for (int frame = 0; frame < 90; ++frame) {
        board.scene.Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(board.At(5, 5).transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(board.CharacterAt(3, 3).transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(Growth(*board.At(5, 5).gameObject()), nullptr) << "the growth removes itself";
}

TEST(LevelIntroAnimation, ARandomOffsetNeverMakesADelayNegativeAndAFlatBoardGrowsAtOnce) {
    Burrow::Testing::TestServices services;
    // The numbers are fractions of the random span: 0, 1 and 0.25 of -0.2 to 0.2 give -0.2, 0.2
    // and -0.1. The corner has a base delay of 0, so the two negative sums are raised to 0.
    services.random->PushFloats({0.0f, 1.0f, 0.25f});
    Engine::ScopedServices scoped(services.services);
    TestSupport::BoardFixture board(". . .");
    auto* intro = board.scene.CreateObject("Intro")->AddComponent<LevelIntroAnimation>();
    intro->delayMax = 1.0f;
    intro->delayRandomness = Span(-0.2f, 0.2f);
    const Engine::Transform& corner = board.At(1, 1).transform();
    for (float expected : {0.0f, 0.2f, 0.0f}) {
        EXPECT_NEAR(intro->CalculateDelay(corner, Span(2.0f, 10.0f)), expected, 1e-6f);
    }

    intro->delayRandomness = Span(0.0f, 0.0f);
    // A span without width would lead to 0 / 0. The delay has to come out as 0 rather than NaN.
    const float flat = intro->CalculateDelay(corner, Span(2.0f, 2.0f));
    EXPECT_FALSE(std::isnan(flat));
    EXPECT_EQ(flat, 0.0f);
}

// Walls stand on the borders between cells, so their x + z falls on halves; one beyond the
// platforms' corner stretches the wave.
TEST(LevelIntroAnimation, WallsWidenTheWaveAndGrowWithTheirOwnDelays) {
    TestSupport::BoardFixture board(R"(
        . .|.
        . . .
    )");
    // Platforms from x + z = 2 to 5; the wall between (2, 2) and (3, 2) is at x + z = 4.5.
    auto* intro = board.scene.CreateObject("Intro")->AddComponent<LevelIntroAnimation>();
    intro->delayMax = 1.0f;
    intro->delayRandomness = Span(0.0f, 0.0f);
    // These platforms reach from 1 + 1 = 2 to 3 + 2 = 5, so the wall at 4.5 lies inside and
    // changes nothing.
    const std::vector<Game::Slots::Slot*> platforms = {&board.At(1, 1), &board.At(3, 2)};
    EXPECT_EQ(LevelIntroAnimation::DetermineXzSpan(board.population, platforms), Span(2.0f, 5.0f));
    const std::vector<Game::Slots::Slot*> near = {&board.At(1, 1), &board.At(2, 1)};
    EXPECT_EQ(LevelIntroAnimation::DetermineXzSpan(board.population, near), Span(2.0f, 4.5f))
        << "the wall reaches beyond the two cells";
    intro->StartAnimation(board.population);
    ASSERT_EQ(board.population.walls.size(), 1u);
    // The wall has a place of its own in the wave: (4.5 - 2) / (5 - 2), between its neighbours at
    // 4 and 5.
    EXPECT_FLOAT_EQ(Growth(*board.population.walls[0].Get())->delay, 2.5f / 3.0f);
    EXPECT_EQ(board.population.walls[0]->transform().LocalScale(), glm::vec3(0.0f));
}

TEST(ShadowClamp, TheShadowStaysOnTheBoardUnlessItsCreatureIsBelowIt) {
    // The shadow's height is the lower of 0 and the creature's height: 1.5 gives 0, -0.4 gives
    // -0.4.
    const struct {
        float creatureY;
        float shadowY;
    } cases[] = {{1.5f, 0.0f}, {0.0f, 0.0f}, {0.7f, 0.0f}, {-3.0f, -3.0f}, {-0.4f, -0.4f}};
    for (const auto& c : cases) {
        Engine::Scene scene;
        Engine::GameObject& creature = *scene.CreateObject("Creature");
        creature.transform().SetPosition({2.0f, c.creatureY, 3.0f});
        creature.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        Engine::GameObject& shadow = *creature.CreateChild("Shadow");
        // The small local height is not kept: the expected heights below hold to 1e-5, far less
        // than 0.006.
        shadow.transform().SetLocalPosition({0.1f, 0.006f, 0.0f});
        shadow.AddComponent<Game::Characters::ShadowClamp>();
        scene.Frame(0.1f);
        const glm::vec3 at = shadow.transform().Position();
        EXPECT_NEAR(at.y, c.shadowY, 1e-5f) << c.creatureY;
        // Turned a quarter to the east, the shadow's offset lies along -z; x and z stay its own.
        EXPECT_NEAR(at.x, 2.0f, 1e-5f);
        // The local x offset of 0.1 turns into -0.1 along z, so 3.0 becomes 2.9.
        EXPECT_NEAR(at.z, 2.9f, 1e-5f);
    }
}

}  // namespace
