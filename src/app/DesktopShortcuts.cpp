#include "app/DesktopShortcuts.h"

#include <algorithm>

#include "app/DailyGame.h"
#include "board/LevelId.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "play/LevelStarter.h"
#include "play/UndoManager.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/DailyCompletedMenu.h"
#include "ui/DeathMenu.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"
#include "ui/OutOfMovesMenu.h"
#include "ui/PackCompletedMenu.h"
#include "ui/ProceedMenu.h"
#include "ui/SkipLevelMenu.h"

namespace App {

using Engine::KeyCode;
using Tolvik::Levels::Core::LevelId;

DesktopShortcuts::Screen DesktopShortcuts::CurrentScreen() const {
    const Tolvik::UI::Core::Menu* menu = menus ? menus->GetCurrentMenu() : nullptr;
    if (dynamic_cast<const Game::UI::Death::DeathMenu*>(menu) != nullptr) {
        return Screen::FELL;
    }
    if (dynamic_cast<const Game::UI::OutOfMoves::OutOfMovesMenu*>(menu) != nullptr) {
        return Screen::OUT_OF_MOVES;
    }
    if (dynamic_cast<const Game::UI::Proceed::ProceedMenu*>(menu) != nullptr) {
        return Screen::COMPLETED;
    }
    if (dynamic_cast<const Game::UI::PackCompleted::PackCompletedMenu*>(menu) != nullptr) {
        return Screen::PACK_COMPLETED;
    }
    if (dynamic_cast<const Game::UI::SkipLevel::SkipLevelMenu*>(menu) != nullptr) {
        return Screen::SKIP_OFFER;
    }
    if (dynamic_cast<const Game::UI::Daily::DailyCompletedMenu*>(menu) != nullptr) {
        return Screen::DAILY_COMPLETED;
    }
    return Screen::PLAYING;
}

void DesktopShortcuts::Update(float dt) {
    const Engine::Input& input = GetInput();
    if (input.GetKeyDown(KeyCode::Z) || input.GetKeyDown(KeyCode::U) ||
        input.GetKeyDown(KeyCode::GAMEPAD_X)) {
        Undo();
    }
    if (input.GetKeyDown(KeyCode::R) || input.GetKeyDown(KeyCode::GAMEPAD_Y)) {
        Restart();
    }
    if (input.GetKeyDown(KeyCode::N)) {
        NextLevel();
    }
    if (input.GetKeyDown(KeyCode::ESCAPE) && !Back()) {
        Engine::Application::Quit();
    }

    const Screen screen = CurrentScreen();
    if (screen != Screen::COMPLETED && screen != Screen::PACK_COMPLETED) {
        completedFor = 0.0f;
        return;
    }
    completedFor += dt;
    if (autoAdvanceSeconds > 0.0f && completedFor >= autoAdvanceSeconds) {
        NextLevel();
    }
}

bool DesktopShortcuts::Undo() {
    switch (CurrentScreen()) {
        case Screen::PLAYING:
            // Not while a move plays: the menu's buttons are off then.
            if (gameMenu && gameMenu->IsUndoEnabled() && gameMenu->AllButtonsEnabled()) {
                gameMenu->UndoClicked();
                return true;
            }
            return false;
        case Screen::FELL:
        case Screen::OUT_OF_MOVES:
            if (undoManager) {
                undoManager->Undo();
                BackToTheBoard();
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool DesktopShortcuts::Restart() {
    if (!levelStarter) {
        return false;
    }
    switch (CurrentScreen()) {
        case Screen::PLAYING:
            if (!gameMenu || !gameMenu->IsRestartEnabled() || !gameMenu->AllButtonsEnabled()) {
                return false;
            }
            [[fallthrough]];
        case Screen::FELL:
        case Screen::OUT_OF_MOVES:
            levelStarter->Restart();
            return true;
        case Screen::SKIP_OFFER:
            levelStarter->ConfirmRestart();
            return true;
        default:
            return false;
    }
}

bool DesktopShortcuts::NextLevel() {
    if (!levelStarter || !currentLevel || !progress) {
        return false;
    }
    switch (CurrentScreen()) {
        case Screen::DAILY_COMPLETED:
            static_cast<Game::UI::Daily::DailyCompletedMenu*>(menus->GetCurrentMenu())
                ->ContinueClicked();
            return true;
        case Screen::COMPLETED:
            levelStarter->ChangeToNextLevel();
            BackToTheBoard();
            return true;
        case Screen::PACK_COMPLETED: {
            // On the phone this leads to the level selection; here straight into the next
            // pack when it is open, as if chosen there, else the completed level afresh.
            const LevelId first(currentLevel->id.packNo + 1, 1);
            // After the last pack there is none to go into.
            const auto& packs = progress->LevelPacks();
            const bool nextPackExists =
                std::any_of(packs.begin(), packs.end(),
                            [&](const auto& pack) { return pack.number == first.packNo; });
            if (nextPackExists && progress->IsLevelUnlocked(first)) {
                levelStarter->StartAsNewLevel(first);
                currentLevel->Persist();
            } else {
                levelStarter->RestartLastLevel();
            }
            BackToTheBoard();
            return true;
        }
        default:
            return false;
    }
}

bool DesktopShortcuts::Back() {
    switch (CurrentScreen()) {
        case Screen::FELL:
        case Screen::OUT_OF_MOVES:
            BackToTheBoard();
            return true;
        case Screen::COMPLETED:
        case Screen::PACK_COMPLETED:
            return NextLevel();
        case Screen::SKIP_OFFER:
            return Restart();
        case Screen::DAILY_COMPLETED:
            return NextLevel();
        case Screen::PLAYING:
            // Out of the daily puzzle to the packs' level, rather than out of the game.
            if (dailyGame && dailyGame->IsActive()) {
                dailyGame->Leave();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void DesktopShortcuts::BackToTheBoard() {
    completedFor = 0.0f;
    if (menus && gameMenu) {
        menus->Transition(*gameMenu);
    }
}

}  // namespace App
