// Setting the stage for a picture of an in-game or outcome menu.
#include "app/InGameScreens.h"

#include <algorithm>

#include "app/GameScene.h"
#include "board/LevelReader.h"
#include "play/LevelStarter.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/DeathMenu.h"
#include "ui/GameMenu.h"
#include "ui/HintChoices.h"
#include "ui/HintPanel.h"
#include "ui/Menus.h"
#include "ui/OutOfMovesMenu.h"
#include "ui/SkipLevelMenu.h"

namespace App {

using Tolvik::Levels::Core::LevelId;

bool IsInGameScreen(std::string_view screen) {
    return std::find(IN_GAME_SCREENS.begin(), IN_GAME_SCREENS.end(), screen) !=
           IN_GAME_SCREENS.end();
}

namespace {

// Every level of the packs numbered below the level's, and the levels before it in its own.
void CompleteEverythingBefore(Game::Persistence::Progress& progress, const LevelId& level) {
    for (const auto& pack : progress.LevelPacks()) {
        if (pack.number < level.packNo && pack.levelCount > 0) {
            progress.LevelCompleted(LevelId(pack.number, pack.levelCount), false, false);
        }
    }
    if (level.levelNo > 1) {
        progress.LevelCompleted(LevelId(level.packNo, level.levelNo - 1), false, false);
    }
    progress.UpdateCurrentLevel(level);
}

// The completion that reaches the lowest threshold above 0 opens that pack.
LevelId LevelThatOpensAPack(const Game::Persistence::Progress& progress) {
    int threshold = 0;
    for (const auto& pack : progress.LevelPacks()) {
        if (pack.starsToUnlock > 0 && (threshold == 0 || pack.starsToUnlock < threshold)) {
            threshold = pack.starsToUnlock;
        }
    }
    int before = 0;
    for (const auto& pack : progress.LevelPacks()) {
        if (threshold - before <= pack.levelCount) {
            return LevelId(pack.number, std::max(1, threshold - before));
        }
        before += pack.levelCount;
    }
    return LevelId::FirstLevel();
}

}  // namespace

InGameStage StageInGameScreen(const GameScene& parts, const std::string& screen,
                              const std::optional<LevelId>& asked) {
    Game::Persistence::Progress& progress = *parts.progress;
    InGameStage stage{asked.value_or(progress.GetCurrentLevel()), std::nullopt};
    if (!asked) {
        if (screen == "pack-completed") {
            stage.level = LevelId(1, progress.GetLevelCountForPack(1));
        } else if (screen == "pack-unlocked") {
            stage.level = LevelThatOpensAPack(progress);
        } else if (screen == "hints" || screen == "hints-empty") {
            // The first level without tutorial pointers, where a hint is offered at once.
            stage.level = LevelId(1, 6);
        }
    }
    CompleteEverythingBefore(progress, stage.level);
    if (screen == "level-completed" || screen == "pack-completed" || screen == "pack-unlocked") {
        stage.moves = Game::Levels::LevelReader::ReadFromResources(stage.level)
                          .blueprint.metadata.solutionString;
    }
    return stage;
}

void ShowInGameScreen(const GameScene& parts, const std::string& screen, bool movesPlayed) {
    Tolvik::UI::Core::Menus& menus = *parts.menus;
    if (screen == "hints" || screen == "hints-empty") {
        Game::UI::Game::GameMenu& gameMenu = *parts.gameMenu;
        // No free hint left: the countdown to the refill shows.
        if (screen == "hints-empty") {
            auto& hints = *parts.progress->VideoHints();
            while (parts.progress->HasRemaining(hints)) {
                parts.progress->Consume(hints);
            }
        }
        if (gameMenu.IsHintOffered()) {
            gameMenu.HintClicked();
        }
    } else if (movesPlayed) {
        return;  // the moves played brought up what they lead to
    } else if (screen == "death") {
        menus.Transition<Game::UI::Death::DeathMenu>();
    } else if (screen == "out-of-moves") {
        menus.Transition<Game::UI::OutOfMoves::OutOfMovesMenu>();
    } else if (screen == "skip-level") {
        const int restarts = parts.skipLevelMenu->restartsBeforeDisplaying;
        for (int i = 0; i < restarts; ++i) {
            parts.levelStarter->Restart();
        }
    }
}

}  // namespace App
