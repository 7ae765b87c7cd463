// The in-game and outcome menus as screens of their own, for pictures and for looking at them:
// the stage each needs (the level, the progress before it, the moves that lead there), and the
// menu brought up at the end.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/LevelId.h"

namespace Engine {
class Scene;
}

namespace App {

struct GameScene;

inline constexpr std::array<const char*, 9> IN_GAME_SCREENS = {
    "game-menu",       "hints",         "hints-empty",    "death",     "out-of-moves",
    "level-completed", "pack-unlocked", "pack-completed", "skip-level"};

bool IsInGameScreen(std::string_view screen);

struct InGameStage {
    Tolvik::Levels::Core::LevelId level;
    // The level's stored solution, for the screens that end in a completion.
    std::optional<std::string> moves;
};

// Before the level starts: the level the screen shows (the one asked for, or a fitting one)
// and a record in which every level before it is completed, so that playing it is a first
// completion. The counted runs that show these screens keep the record in memory.
InGameStage StageInGameScreen(const GameScene& parts, const std::string& screen,
                              const std::optional<Tolvik::Levels::Core::LevelId>& asked);
// Once the level has started and the moves (if any) were played: the menu the screen names,
// unless the moves brought it up already.
void ShowInGameScreen(const GameScene& parts, const std::string& screen, bool movesPlayed);

}  // namespace App
