// The player's moves on the game scene: the move notation of --moves and how each is made.
#include "app/PlayerMoves.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "app/Cli.h"
#include "app/GameScene.h"
#include "board/Direction.h"
#include "board/Slot.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "play/LevelMovement.h"
#include "play/LevelStarter.h"
#include "play/UndoManager.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"
#include "ui/SkipLevelMenu.h"

namespace App {

namespace {

using Game::Levels::LevelMovement;
using Game::Levels::SwipeRefusal;
using Game::Slots::Slot;
using Tolvik::Data::Spatial::Direction;

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
// No transition of the menus lasts minutes; one that does not end is a fault.
constexpr int MAX_FRAMES_PER_TRANSITION = 60 * 60 * 5;

bool ParseInt32(std::string_view text, std::int32_t& value) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(begin, end, value);
    return error == std::errc() && ptr == end;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

ReplaySwipe ParseSwipe(std::string_view piece) {
    auto fail = [&]() -> ReplaySwipe {
        throw UsageError("malformed move \"" + std::string(piece) +
                         "\" in --moves: expected x,z,D with D one of N, W, E, S, U for undo or R "
                         "for restart");
    };
    if (piece == "U") {
        ReplaySwipe undo;
        undo.undo = true;
        return undo;
    }
    if (piece == "R") {
        ReplaySwipe restart;
        restart.restart = true;
        return restart;
    }
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = piece.find(',', start);
        parts.push_back(
            piece.substr(start, comma == std::string_view::npos ? piece.npos : comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    ReplaySwipe swipe;
    if (parts.size() != 3 || !ParseInt32(parts[0], swipe.x) || !ParseInt32(parts[1], swipe.z) ||
        parts[2].size() != 1 || std::string_view("NWES").find(parts[2][0]) == piece.npos) {
        return fail();
    }
    swipe.direction = parts[2][0];
    return swipe;
}

const Direction& DirectionForLetter(char letter) {
    return Direction::ForName(std::string_view(&letter, 1));
}

}  // namespace

std::string ReplaySwipe::Text() const {
    if (undo) {
        return "U";
    }
    if (restart) {
        return "R";
    }
    return std::to_string(x) + "," + std::to_string(z) + "," + std::string(1, direction);
}

std::vector<ReplaySwipe> ParseReplayMoves(const std::string& moves) {
    std::vector<ReplaySwipe> swipes;
    std::size_t i = 0;
    while (i < moves.size()) {
        if (IsBlank(moves[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < moves.size() && !IsBlank(moves[end])) {
            ++end;
        }
        swipes.push_back(ParseSwipe(std::string_view(moves).substr(i, end - i)));
        i = end;
    }
    return swipes;
}

std::string CheckSwipe(const GameScene& parts, const ReplaySwipe& swipe) {
    Slot* from = nullptr;
    if (Engine::GameObject* container = parts.slotsParent.Get()) {
        for (Engine::GameObject* child : container->Children()) {
            auto* slot = child->GetComponent<Slot>();
            if (slot != nullptr && slot->x == swipe.x && slot->z == swipe.z) {
                from = slot;
                break;
            }
        }
    }
    Slot* to = from != nullptr ? from->GetNeighborInDirection(DirectionForLetter(swipe.direction))
                               : nullptr;
    const SwipeRefusal refusal = parts.levelMovement->CheckSwipe(from, to);
    return refusal == SwipeRefusal::NONE ? ""
                                         : std::string(Game::Levels::SwipeRefusalReason(refusal));
}

void QueueSwipe(Engine::Scene& scene, const GameScene& parts, const ReplaySwipe& swipe) {
    const glm::vec3 press(static_cast<float>(swipe.x), 0.0f, static_cast<float>(swipe.z));
    const glm::vec3 target = press + DirectionForLetter(swipe.direction).ToVector3();
    Engine::Input& input = scene.GetInput();
    Engine::GameObject* plane = parts.inputPlaneObject.Get();
    input.QueuePointerHit(Engine::PointerPhase::DOWN, plane, press);
    input.QueuePointerHit(Engine::PointerPhase::DRAG, plane, target);
    input.QueuePointerHit(Engine::PointerPhase::UP, plane, target);
}

namespace {

// After a button press: the frame that carries out what it asked for, then, as a player would,
// the frames until a menu transition it started has ended and the board takes swipes again.
void FinishPress(Engine::Scene& scene, const GameScene& parts) {
    scene.Frame(FRAME_SECONDS);
    for (int frames = 0; parts.menus && parts.menus->IsTransitionRunning(); ++frames) {
        if (frames > MAX_FRAMES_PER_TRANSITION) {
            throw std::logic_error("a menu transition did not end");
        }
        scene.Frame(FRAME_SECONDS);
    }
}

}  // namespace

std::string PressUndo(Engine::Scene& scene, const GameScene& parts) {
    LevelMovement& driver = *parts.levelMovement;
    // A completed level offers no undo.
    if (driver.IsLevelOver() &&
        driver.GetLastJudgedPhase() == Game::Levels::LevelPhase::LEVEL_COMPLETED) {
        return std::string(Game::Levels::SwipeRefusalReason(SwipeRefusal::LEVEL_OVER));
    }
    if (parts.undoManager->Count() == 0) {
        return "nothing to undo";
    }
    Game::UI::Game::GameMenu& gameMenu = *parts.gameMenu;
    Tolvik::UI::Core::Menus& menus = *parts.menus;
    if (menus.GetCurrentMenu() == &gameMenu) {
        gameMenu.UndoClicked();
    } else {
        parts.undoManager->Undo();
        menus.Transition(gameMenu);
    }
    // Removals asked for by the undo happen at the end of the frame.
    FinishPress(scene, parts);
    return "";
}

std::string PressRestart(Engine::Scene& scene, const GameScene& parts) {
    LevelMovement& driver = *parts.levelMovement;
    // The completion menus lead on; none offers a restart.
    if (driver.IsLevelOver() &&
        driver.GetLastJudgedPhase() == Game::Levels::LevelPhase::LEVEL_COMPLETED) {
        return std::string(Game::Levels::SwipeRefusalReason(SwipeRefusal::LEVEL_OVER));
    }
    Game::UI::Game::GameMenu& gameMenu = *parts.gameMenu;
    Tolvik::UI::Core::Menus& menus = *parts.menus;
    if (menus.GetCurrentMenu() == &gameMenu) {
        // Disabled until a counted move has been made, and again once all are undone.
        if (!gameMenu.IsRestartEnabled()) {
            return "nothing to restart";
        }
        gameMenu.RestartClicked();
    } else {
        parts.levelStarter->Restart();
    }
    // Every so many restarts the skip offer comes first; the replay takes its restart.
    if (auto* skip = parts.skipLevelMenu.Get(); skip != nullptr && menus.GetCurrentMenu() == skip) {
        skip->RestartClicked();
    }
    // Removals asked for by the start happen at the end of the frame.
    FinishPress(scene, parts);
    return "";
}

}  // namespace App
