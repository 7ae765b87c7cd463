// The background picture through level starts: a new level turns to its picture of the sheet, a
// restart keeps the one it has.
#include <gtest/gtest.h>

#include "board/LevelWriter.h"
#include "platform/MeshRenderer.h"
#include "play/LevelStarter.h"
#include "presentation/LevelSpecificBackground.h"
#include "presentation/ThemeSelector.h"
#include "support/SceneFixture.h"

namespace {

using TestSupport::SceneFixture;
using TestSupport::SceneLevel;

TEST(LevelStart, ANewLevelTurnsTheSheetToItsPictureAndARestartKeepsIt) {
    SceneFixture game(SceneLevel{"s G", "", 0});
    game.resources->Add(
        "Levels/1/2", Game::Levels::LevelWriter::Write(TestSupport::BlueprintFromPicture("G . s")));
    Game::Levels::LevelSpecificBackground& background = *game.parts.background;
    auto* renderer =
        background.gameObject()->AddComponent<Engine::MeshRenderer>(Engine::MeshKind::QUAD);
    background.uCount = 4;
    background.vCount = 2;
    game.parts.themeSelector->defaultTheme.backgroundMaterial.texture = "sheet";

    // Whatever the picture shows now, a restart leaves it.
    renderer->material.textureOffset = {9.0f, 9.0f};
    game.parts.levelStarter->Restart();
    EXPECT_EQ(renderer->material.textureOffset, glm::vec2(9.0f, 9.0f));
    EXPECT_TRUE(renderer->material.texture.empty());

    game.Swipe(1, 1, SceneFixture::Direction::EAST());
    game.Settle();
    ASSERT_TRUE(game.Record().IsLevelCompleted({1, 1}));
    game.parts.levelStarter->ChangeToNextLevel();
    EXPECT_EQ(renderer->material.texture, "sheet");
    EXPECT_EQ(renderer->material.textureOffset, glm::vec2(0.25f, 0.0f)) << "level 2's picture";
    game.parts.levelStarter->Restart();
    EXPECT_EQ(renderer->material.textureOffset, glm::vec2(0.25f, 0.0f));
}

}  // namespace
