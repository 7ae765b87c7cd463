/*
 * Carries a swipe from its acceptance to the level's outcome. AttemptMove vets the swipe and
 * PerformMove makes it the current move, which Update then advances each frame, sounding the legs
 * it has started. The board is judged when the goal is reached with the other sequences finished,
 * and again when a move ends while still current. An ongoing level hands control back to the
 * input, while a finished one sets levelOver and leads to a menu or to the outside level's
 * callback. If play goes on before the goal animation has ended, the move passes from currentMove
 * to lingeringMoves, so the next swipe can start beside it. levelOver then blocks swipes until
 * CancelAnyOngoingMovement or ResumeAfterExtraMove clears it.
 */
#include "play/LevelMovement.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "guidance/Pointers.h"
#include "moves/CharacterMovement.h"
#include "moves/MoveCommand.h"
#include "play/InputManager.h"
#include "play/OutsideLevel.h"
#include "play/UndoManager.h"
#include "presentation/GameFx.h"
#include "progress/CurrentLevel.h"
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
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new phase lacks its case.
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
    // An unlisted value reads like NONE, so an empty reason alone does not prove that a swipe was
    // accepted.
    return "";
}

void LevelMovement::Awake() {
    lingeringMoves.clear();
    pointers = GetComponent<Guidance::Pointers>();
    undoManager = GetComponent<Undos::Core::UndoManager>();
    inputManager = GetComponent<Slots::InputManager>();
    // Without its game menu the driver would find no moves left and refuse every swipe.
    RequireWired(menus.IsAlive(), "LevelMovement", "the Menus");
    // The check on menus has to precede this dereference. MovesLeftCount and PerformMove rely on
    // the reference stored here without testing it again.
    gameMenu = menus->Get<UI::Game::GameMenu>();
    RequireWired(gameMenu.IsAlive(), "LevelMovement", "a GameMenu among the Menus");
    // The outcome menus are only checked here, not kept: OpenMenu looks them up again and
    // dereferences the result, so a new outcome menu needs its own check in this list.
    RequireWired(menus->Get<UI::Death::DeathMenu>() != nullptr, "LevelMovement",
                 "a DeathMenu among the Menus");
    RequireWired(menus->Get<UI::OutOfMoves::OutOfMovesMenu>() != nullptr, "LevelMovement",
                 "an OutOfMovesMenu among the Menus");
    RequireWired(menus->Get<UI::Proceed::LevelCompletedMenu>() != nullptr, "LevelMovement",
                 "a LevelCompletedMenu among the Menus");
    RequireWired(menus->Get<UI::Proceed::PackUnlockedMenu>() != nullptr, "LevelMovement",
                 "a PackUnlockedMenu among the Menus");
    RequireWired(menus->Get<UI::PackCompleted::PackCompletedMenu>() != nullptr, "LevelMovement",
                 "a PackCompletedMenu among the Menus");
    RequireWired(currentLevel.IsAlive(), "LevelMovement", "the CurrentLevel");
    RequireWired(theCamera.IsAlive(), "LevelMovement", "the camera");
    RequireWired(slotsParent.IsAlive(), "LevelMovement", "the board's slots container");
    RequireWired(progress.IsAlive(), "LevelMovement", "the Progress");
    RequireWired(analytics.IsAlive(), "LevelMovement", "the GameAnalytics");
    RequireWired(fx.IsAlive(), "LevelMovement", "the GameFx");
    RequireWired(a != nullptr, "LevelMovement", "the SharedAssets");
    RequireWired(pointers.IsAlive(), "LevelMovement", "Pointers on its object");
    RequireWired(undoManager.IsAlive(), "LevelMovement", "an UndoManager on its object");
    RequireWired(inputManager.IsAlive(), "LevelMovement", "an InputManager on its object");
}

// The count lives in the game menu and the driver keeps no copy, so a decrement or a new budget
// counts from the very next check.
int LevelMovement::MovesLeftCount() const {
    return gameMenu->GetMovesLeft();
}

// IsValidMove lets a swipe through that only the guidance objects to, so the approval is asked for
// separately below. The validity check must come first: it guarantees that toSlot is a non-null
// neighbour before it is dereferenced.
LevelMovement::Move* LevelMovement::AttemptMove(Slot& fromSlot, Slot* toSlot) {
    if (!IsValidMove(&fromSlot, toSlot)) {
        return nullptr;
    }
    const Direction& direction = fromSlot.GetDirectionToNeighbor(*toSlot);
    // A tutorial or hint may be forcing another move.
    if (!pointers->ApprovesMove(fromSlot, direction)) {
        return nullptr;
    }
    return PerformMove(fromSlot, direction);
}

// Counting NOT_THE_GUIDED_MOVE as valid works because CheckSwipe tests the guidance last, so that
// answer means every other check has passed. If the guidance were tested earlier, AttemptMove
// could go on with a null or distant slot.
bool LevelMovement::IsValidMove(const Slot* fromSlot, const Slot* toSlot) const {
    const SwipeRefusal refusal = CheckSwipe(fromSlot, toSlot);
    return refusal == SwipeRefusal::NONE || refusal == SwipeRefusal::NOT_THE_GUIDED_MOVE;
}

// The first failing check names the reason: with the level over and 0 moves left the answer is
// LEVEL_OVER. Null slots are allowed and give NO_CHARACTER or NO_NEIGHBOUR.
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
    // Passing this test is what allows the guidance check below to dereference toSlot and ask for
    // the direction to it.
    if (toSlot == nullptr || !fromSlot->IsNeighbor(*toSlot)) {
        return SwipeRefusal::NO_NEIGHBOUR;
    }
    if (!pointers->ApprovesMove(*fromSlot, fromSlot->GetDirectionToNeighbor(*toSlot))) {
        return SwipeRefusal::NOT_THE_GUIDED_MOVE;
    }
    return SwipeRefusal::NONE;
}

// Does not check the swipe itself, so a caller that bypasses AttemptMove must make sure that moves
// are left and the level is not over. It throws before any state changes if the slot has no
// character or the character has no CharacterMovement.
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
    pointers->MoveStarting(move);
    // The cost and the undo entry go together. With 3 moves left, a counting move leaves 2 and one
    // more undo command, while a move that does not count leaves both as they were.
    if (move.CountsAsMove()) {
        gameMenu->DecrementMovesLeft();
        // Made before any leg has played, so it records the board before the move.
        SaveMoveToUndoStack(move);
    }
    if (moveStarted) {
        moveStarted(move);
    }
    // The pointer stays good when the move passes to lingeringMoves, since only its ownership
    // changes hands, but it dangles once the move has ended or been cancelled.
    return &move;
}

void LevelMovement::SaveMoveToUndoStack(const Move& move) {
    undoManager->Push(move.CreateUndoCommand());
}

// Lingering moves are advanced before the current one, so a move that becomes lingering in this
// frame is not given the same dt twice.
void LevelMovement::Update(float dt) {
    // Lingering moves only finish their animations: their outcome is on the board already.
    for (std::size_t i = lingeringMoves.size(); i-- > 0;) {
        // Walking from the back keeps erasure simple: removing index 1 of 3 shifts only the old
        // index 2, which has been handled, and the loop goes on with 0. The size is compared again
        // in case the list has shrunk during an Apply.
        if (i < lingeringMoves.size() && lingeringMoves[i]->Apply(dt)) {
            lingeringMoves.erase(lingeringMoves.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!currentMove) {
        return;
    }
    // The result is held until the goal branch has had its turn. That branch may hand currentMove
    // to lingeringMoves, hence the repeated null tests. If the last goal is reached in the move's
    // final frame, both handlers run, first the fireworks and then the menu.
    const bool finished = currentMove->Apply(dt);
    ConsumeStartedLegs();
    if (currentMove && currentMove->JustReachedGoalAndFinishedOtherSequences()) {
        HandleGoalReachedAndOtherSequencesFinished();
    }
    if (currentMove && finished) {
        HandleMoveDone();
    }
}

// Runs between Apply and the goal check in Update, so a goal leg that started in this frame is
// already marked when that check is made.
void LevelMovement::ConsumeStartedLegs() {
    for (const auto& sequence : currentMove->GetSequences()) {
        for (const Moves::Core::Leg* leg : sequence->GetStartedLegs()) {
            sequence->PlayLegAudio(*leg, *fx);
            if (leg->Type() == Moves::Core::LegType::GOAL_REACHED) {
                sequence->SetGoalReached();
            }
        }
        // Without this the same legs would sound again on the next frame.
        sequence->ClearStartedLegs();
    }
}

// Stores the verdict for ResumeAfterExtraMove, which must tell running out of moves from the other
// endings. GetCurrentLevelPhase alone leaves the record untouched.
LevelPhase LevelMovement::Judge() {
    lastJudgedPhase = GetCurrentLevelPhase();
    return lastJudgedPhase;
}

void LevelMovement::HandleGoalReachedAndOtherSequencesFinished() {
    // The judgement reads goals and characters from the slots, so the move's result has to be on
    // the board first. HandleMoveDone makes the same call for a move that stays current, so
    // repeating it must have no further effect.
    currentMove->EnsureLevelStateUpdated();
    const LevelPhase phase = Judge();
    if (phase == LevelPhase::LEVEL_COMPLETED) {
        // Set while the move is still playing, so swipes during the rest of the animation are
        // refused.
        levelOver = true;
        if (OutsideLevel* outside = OutsideLevelInPlay(*this)) {
            if (outside->completed) {
                outside->completed();
            }
        } else {
            // Reports first completions only, so it goes before progress records this one.
            analytics->LevelCompleted(*currentLevel);
            analytics->ReportBrokenLevel(currentLevel->id, MovesLeftCount());
            progress->LevelCompleted(currentLevel->id, true, true);
        }
        if (a->levelCompletedParticles) {
            // glm takes w first, so this is the identity rotation.
            Instantiate(a->levelCompletedParticles, gameObject(), theCamera->transform().Position(),
                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        fx->Play(fx->fireworks);
        // The move stays current and finishes; the menu opens when it is done.
    } else if (phase == LevelPhase::ONGOING) {
        // Has to come before the std::move below, because it asks currentMove whether it counted.
        // Afterwards currentMove is empty, and Update skips HandleMoveDone for this move.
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
    // Cleared last: both branches above still read the current move, one for its fatal falls and
    // the other for whether it counted.
    currentMove.reset();
}

// The order settles ties. Reaching the last goal with the last move gives LEVEL_COMPLETED although
// 0 moves are left, and a fatal fall on the last move gives DEATH, not OUT_OF_MOVES.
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

// True when no slot holds a goal, which includes a container without cells. Children that carry no
// Slot are passed over.
bool LevelMovement::IsLevelCompleted() const {
    const Engine::GameObject& cells = *slotsParent;
    for (std::size_t i = 0; i < cells.ChildCount(); ++i) {
        const Slot* slot = cells.GetChild(i)->GetComponent<Slot>();
        if (slot != nullptr && slot->HasGoal()) {
            return false;
        }
    }
    return true;
}

bool LevelMovement::AnyCharactersLeft() const {
    const Engine::GameObject& cells = *slotsParent;
    for (std::size_t i = 0; i < cells.ChildCount(); ++i) {
        const Slot* slot = cells.GetChild(i)->GetComponent<Slot>();
        if (slot != nullptr && slot->HasCharacter()) {
            return true;
        }
    }
    return false;
}

// The game menu hears only of moves that counted, but the pointer and the input are brought back
// after the others too, or the player could not go on.
void LevelMovement::EnableRestartAndReturnControl() {
    if (currentMove && currentMove->CountsAsMove()) {
        gameMenu->ControlReturningAfterMove(pointers->ShouldOfferHint());
    }
    pointers->ShowPointerIfApplicable();
    inputManager->ReturnControl();
}

// Callers must filter out ONGOING, as HandleMoveDone does: the flag is set before the switch, so
// swipes would be blocked with no menu opened.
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
    // Awake has made sure that every outcome menu is there.
    menus->Transition(*menus->Get<T>());
}

void LevelMovement::HandleLevelCompleted() {
    fx->Play(fx->levelCompleted);
    inputManager->LevelCompleted();
    if (OutsideLevel* outside = OutsideLevelInPlay(*this)) {
        if (outside->outcome) {
            outside->outcome();
        }
        return;
    }
    // The first match wins: the last level of a pack opens the PackCompletedMenu even if the
    // PackUnlockedMenu would also ask to be displayed.
    if (progress->IsLastLevelInPack(currentLevel->id)) {
        OpenMenu<UI::PackCompleted::PackCompletedMenu>();
    } else if (menus->Get<UI::Proceed::PackUnlockedMenu>()->ShouldBeDisplayed()) {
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

// This is the one ending that ResumeAfterExtraMove can lift, with the board left as it stands.
void LevelMovement::HandleOutOfMoves() {
    fx->Play(fx->outOfMoves);
    OpenMenu<UI::OutOfMoves::OutOfMovesMenu>();
}

void LevelMovement::CancelAnyOngoingMovement() {
    // The current move is dropped without being settled or judged here, so the caller has to put
    // the board in order, as LevelStarter does by building it anew.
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

// Does nothing after death or completion, and a second call changes nothing either. It adds no
// move itself: while the game menu still counts 0, CheckSwipe goes on answering NO_MOVES_LEFT.
void LevelMovement::ResumeAfterExtraMove() {
    if (!levelOver || lastJudgedPhase != LevelPhase::OUT_OF_MOVES) {
        return;
    }
    levelOver = false;
    lastJudgedPhase = LevelPhase::ONGOING;
    pointers->ShowPointerIfApplicable();
}

}  // namespace Game::Levels
