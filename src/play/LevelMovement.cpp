#include "play/LevelMovement.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "board/Direction.h"
#include "board/Slot.h"
#include "guidance/Pointers.h"
#include "board/Character.h"
#include "moves/CharacterMovement.h"
#include "moves/MoveCommand.h"
#include "play/UndoManager.h"
#include "progress/CurrentLevel.h"
#include "play/InputManager.h"
#include "presentation/GameFx.h"
#include "board/SharedAssets.h"
#include "progress/Progress.h"
#include "services/GameAnalytics.h"
#include "ui/DeathMenu.h"
#include "ui/GameMenu.h"
#include "ui/LevelCompletedMenu.h"
#include "ui/Menus.h"
#include "ui/OutOfMovesMenu.h"
#include "ui/PackCompletedMenu.h"
#include "ui/PackUnlockedMenu.h"

namespace Game::Levels {

std::string_view LevelPhaseName(LevelPhase phase) {
    switch (phase) {
        case LevelPhase::ONGOING:
            return "ONGOING";
        case LevelPhase::OUT_OF_MOVES:
            return "OUT_OF_MOVES";
        case LevelPhase::DEATH:
            return "DEATH";
        case LevelPhase::LEVEL_COMPLETED:
            return "LEVEL_COMPLETED";
    }
    return "UNKNOWN";
}

std::string_view SwipeRefusalReason(SwipeRefusal refusal) {
    switch (refusal) {
        case SwipeRefusal::NONE:
            return "";
        case SwipeRefusal::LEVEL_OVER:
            return "level over";
        case SwipeRefusal::NO_MOVES_LEFT:
            return "no moves left";
        case SwipeRefusal::NO_CHARACTER:
            return "no character";
        case SwipeRefusal::NO_NEIGHBOUR:
            return "no neighbour";
        case SwipeRefusal::NOT_THE_GUIDED_MOVE:
            return "not the guided move";
    }
    return "";
}

void LevelMovement::Awake() {
    lingeringMoves.clear();
    pointers = GetComponent<Guidance::Pointers>();
    GetGameMenu();
}

UI::Game::GameMenu* LevelMovement::GetGameMenu() const {
    if (!gameMenu) {
        if (auto* controller = menus.Get()) {
            gameMenu = controller->Get<UI::Game::GameMenu>();
        }
    }
    return gameMenu.Get();
}

int LevelMovement::MovesLeftCount() const {
    const auto* menu = GetGameMenu();
    return menu != nullptr ? menu->GetMovesLeft() : 0;
}

LevelMovement::Move* LevelMovement::AttemptMove(Slot& fromSlot, Slot* toSlot) {
    if (!IsValidMove(&fromSlot, toSlot)) {
        return nullptr;
    }
    const Direction& direction = fromSlot.GetDirectionToNeighbor(*toSlot);
    // A tutorial or hint may be forcing another move.
    if (auto* guidance = pointers.Get();
        guidance != nullptr && !guidance->ApprovesMove(fromSlot, direction)) {
        return nullptr;
    }
    return PerformMove(fromSlot, direction);
}

bool LevelMovement::IsValidMove(const Slot* fromSlot, const Slot* toSlot) const {
    const SwipeRefusal refusal = CheckSwipe(fromSlot, toSlot);
    return refusal == SwipeRefusal::NONE || refusal == SwipeRefusal::NOT_THE_GUIDED_MOVE;
}

SwipeRefusal LevelMovement::CheckSwipe(const Slot* fromSlot, const Slot* toSlot) const {
    if (levelOver) {
        return SwipeRefusal::LEVEL_OVER;
    }
    if (MovesLeftCount() <= 0) {
        return SwipeRefusal::NO_MOVES_LEFT;
    }
    // An egg's cell cannot be swiped, just as an egg cannot be selected.
    if (fromSlot == nullptr || !fromSlot->HasCharacter()) {
        return SwipeRefusal::NO_CHARACTER;
    }
    if (toSlot == nullptr || !fromSlot->IsNeighbor(*toSlot)) {
        return SwipeRefusal::NO_NEIGHBOUR;
    }
    const auto* guidance = pointers.Get();
    if (guidance != nullptr &&
        !guidance->ApprovesMove(*fromSlot, fromSlot->GetDirectionToNeighbor(*toSlot))) {
        return SwipeRefusal::NOT_THE_GUIDED_MOVE;
    }
    return SwipeRefusal::NONE;
}

LevelMovement::Move* LevelMovement::PerformMove(Slot& fromSlot, const Direction& direction) {
    Characters::Character* character = fromSlot.GetCharacter();
    auto* movement =
        character != nullptr ? character->GetComponent<Characters::CharacterMovement>() : nullptr;
    if (movement == nullptr) {
        throw std::logic_error("Creature has no movement: " + fromSlot.ToString());
    }
    // Swipe input does not call while a move is current, so nothing is replaced here.
    currentMove = movement->CreateMove(fromSlot, direction);
    Move& move = *currentMove;
    if (auto* guidance = pointers.Get()) {
        guidance->MoveStarting(move);
    }
    if (move.CountsAsMove()) {
        if (auto* menu = GetGameMenu()) {
            menu->DecrementMovesLeft();
        }
        // Made before any leg has played, so it records the board before the move.
        SaveMoveToUndoStack(move);
    }
    if (moveStarted) {
        moveStarted(move);
    }
    return &move;
}

void LevelMovement::SaveMoveToUndoStack(const Move& move) {
    if (auto* undo = GetComponent<Undos::Core::UndoManager>()) {
        undo->Push(move.CreateUndoCommand());
    }
}

void LevelMovement::Update(float dt) {
    // Lingering moves only finish their animations: their outcome is on the board already.
    for (std::size_t i = lingeringMoves.size(); i-- > 0;) {
        if (i < lingeringMoves.size() && lingeringMoves[i]->Apply(dt)) {
            lingeringMoves.erase(lingeringMoves.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!currentMove) {
        return;
    }
    const bool finished = currentMove->Apply(dt);
    ConsumeStartedLegs();
    if (currentMove && currentMove->JustReachedGoalAndFinishedOtherSequences()) {
        HandleGoalReachedAndOtherSequencesFinished();
    }
    if (currentMove && finished) {
        HandleMoveDone();
    }
}

void LevelMovement::ConsumeStartedLegs() {
    Audio::GameFx* sounds = fx.Get();
    for (const auto& sequence : currentMove->GetSequences()) {
        for (const Moves::Core::Leg* leg : sequence->GetStartedLegs()) {
            if (sounds != nullptr) {
                sequence->PlayLegAudio(*leg, *sounds);
            }
            if (leg->Type() == Moves::Core::LegType::GOAL_REACHED) {
                sequence->SetGoalReached();
            }
        }
        sequence->ClearStartedLegs();
    }
}

LevelPhase LevelMovement::Judge() {
    lastJudgedPhase = GetCurrentLevelPhase();
    return lastJudgedPhase;
}

void LevelMovement::HandleGoalReachedAndOtherSequencesFinished() {
    currentMove->EnsureLevelStateUpdated();
    const LevelPhase phase = Judge();
    if (phase == LevelPhase::LEVEL_COMPLETED) {
        levelOver = true;
        if (auto* level = currentLevel.Get()) {
            if (auto* events = analytics.Get()) {
                // Reports first completions only, so it goes before progress records this one.
                events->LevelCompleted(*level);
                events->ReportBrokenLevel(level->id, MovesLeftCount());
            }
            if (auto* record = progress.Get()) {
                record->LevelCompleted(level->id, true, true);
            }
        }
        if (a && a->levelCompletedParticles) {
            const glm::vec3 at = theCamera ? theCamera->transform().Position() : glm::vec3(0.0f);
            Instantiate(a->levelCompletedParticles, gameObject(), at,
                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        if (auto* sounds = fx.Get()) {
            sounds->Play(sounds->fireworks);
        }
        // The move stays current and finishes; the menu opens when it is done.
    } else if (phase == LevelPhase::ONGOING) {
        EnableRestartAndReturnControl();
        lingeringMoves.push_back(std::move(currentMove));
    }
    // Out of moves or death: the move plays to its end and is judged again then.
}

void LevelMovement::HandleMoveDone() {
    currentMove->EnsureLevelStateUpdated();
    const LevelPhase phase = Judge();
    if (phase != LevelPhase::ONGOING) {
        HandleLevelTerminated(phase);
    } else {
        EnableRestartAndReturnControl();
    }
    currentMove.reset();
}

LevelPhase LevelMovement::GetCurrentLevelPhase() const {
    if (IsLevelCompleted()) {
        return LevelPhase::LEVEL_COMPLETED;
    }
    if ((currentMove && currentMove->IncludesAnyFatalFalls()) || !AnyCharactersLeft()) {
        return LevelPhase::DEATH;
    }
    if (MovesLeftCount() < 1) {
        return LevelPhase::OUT_OF_MOVES;
    }
    return LevelPhase::ONGOING;
}

bool LevelMovement::IsLevelCompleted() const {
    if (Engine::GameObject* cells = slotsParent.Get()) {
        for (std::size_t i = 0; i < cells->ChildCount(); ++i) {
            const Slot* slot = cells->GetChild(i)->GetComponent<Slot>();
            if (slot != nullptr && slot->HasGoal()) {
                return false;
            }
        }
    }
    return true;
}

bool LevelMovement::AnyCharactersLeft() const {
    if (Engine::GameObject* cells = slotsParent.Get()) {
        for (std::size_t i = 0; i < cells->ChildCount(); ++i) {
            const Slot* slot = cells->GetChild(i)->GetComponent<Slot>();
            if (slot != nullptr && slot->HasCharacter()) {
                return true;
            }
        }
    }
    return false;
}

void LevelMovement::EnableRestartAndReturnControl() {
    auto* guidance = pointers.Get();
    if (currentMove && currentMove->CountsAsMove()) {
        if (auto* menu = GetGameMenu()) {
            menu->ControlReturningAfterMove(guidance != nullptr && guidance->ShouldOfferHint());
        }
    }
    if (guidance != nullptr) {
        guidance->ShowPointerIfApplicable();
    }
    if (auto* input = GetComponent<Slots::InputManager>()) {
        input->ReturnControl();
    }
}

void LevelMovement::HandleLevelTerminated(LevelPhase levelPhase) {
    levelOver = true;
    switch (levelPhase) {
        case LevelPhase::OUT_OF_MOVES:
            HandleOutOfMoves();
            break;
        case LevelPhase::DEATH:
            HandleFatalFall();
            break;
        case LevelPhase::LEVEL_COMPLETED:
            HandleLevelCompleted();
            break;
        case LevelPhase::ONGOING:
            break;
    }
}

template <class T>
void LevelMovement::OpenMenu() {
    auto* controller = menus.Get();
    T* menu = controller != nullptr ? controller->Get<T>() : nullptr;
    if (menu != nullptr) {
        controller->Transition(*menu);
    }
}

void LevelMovement::HandleLevelCompleted() {
    if (auto* sounds = fx.Get()) {
        sounds->Play(sounds->levelCompleted);
    }
    if (auto* input = GetComponent<Slots::InputManager>()) {
        input->LevelCompleted();
    }
    auto* record = progress.Get();
    auto* level = currentLevel.Get();
    auto* controller = menus.Get();
    auto* packUnlocked =
        controller != nullptr ? controller->Get<UI::Proceed::PackUnlockedMenu>() : nullptr;
    if (record != nullptr && level != nullptr && record->IsLastLevelInPack(level->id)) {
        OpenMenu<UI::PackCompleted::PackCompletedMenu>();
    } else if (packUnlocked != nullptr && packUnlocked->ShouldBeDisplayed()) {
        OpenMenu<UI::Proceed::PackUnlockedMenu>();
    } else {
        OpenMenu<UI::Proceed::LevelCompletedMenu>();
    }
}

void LevelMovement::HandleFatalFall() {
    if (currentMove) {
        currentMove->HandleFatalFall();
    }
    OpenMenu<UI::Death::DeathMenu>();
}

void LevelMovement::HandleOutOfMoves() {
    if (auto* sounds = fx.Get()) {
        sounds->Play(sounds->outOfMoves);
    }
    OpenMenu<UI::OutOfMoves::OutOfMovesMenu>();
}

void LevelMovement::CancelAnyOngoingMovement() {
    currentMove.reset();
    // A lingering move is settled on the board, and only its goal legs are left to play. Cut
    // short, it would leave a creature half sunk on a half-turned tile for good when a later
    // move is undone; its own undo puts both back anyway. Every leg lasts a positive time.
    for (const auto& move : lingeringMoves) {
        while (!move->Apply(1.0f)) {
        }
    }
    lingeringMoves.clear();
    levelOver = false;
    lastJudgedPhase = LevelPhase::ONGOING;
}

}  // namespace Game::Levels
