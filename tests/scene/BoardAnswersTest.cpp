// The board answers the player: a refused swipe shakes the creature, sounds a soft "no" and
// pulses the guided move's pointer, and changes nothing else; while a creature is pressed,
// arrows show the ways it can be swiped and the one the drag points to, by the swipe's own rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "app/Templates.h"
#include "board/Character.h"
#include "board/Egg.h"
#include "guidance/Pointer.h"
#include "guidance/Pointers.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/MeshRenderer.h"
#include "play/DirectionCues.h"
#include "play/RefusalFeedback.h"
#include "support/SceneFixture.h"

namespace {

using Direction = Tolvik::Data::Spatial::Direction;
using Game::Slots::RefusalFeedback;
using TestSupport::SceneFixture;
using TestSupport::SceneLevel;

std::shared_ptr<Game::Assets::SharedAssets> AssetsWithPointers() {
    auto assets = TestSupport::TestSharedAssets();
    assets->tutorialPointerTemplate = App::Templates::TutorialPointerTemplate();
    assets->hintPointerTemplate = App::Templates::HintPointerTemplate();
    return assets;
}

// Everything a swipe could change: every cell with what stands on it and where, the goals,
// the moves left and the undo stack.
std::string StateOf(const SceneFixture& game) {
    // Snapshots are compared as text, so a failure prints both boards. Floats keep the stream's
    // default six significant digits: a creature still a little off its place from a shake makes
    // the text differ, so frames are run before comparing.
    std::ostringstream state;
    for (Game::Slots::Slot* slot : game.Cells()) {
        state << slot->x << "," << slot->z << (slot->HasGoal() ? " goal" : "");
        if (const auto* character = slot->GetCharacter()) {
            const glm::vec3 at = character->transform().Position();
            state << " creature " << static_cast<int>(character->GetType()) << " at " << at.x << ","
                  << at.y << "," << at.z << " facing " << character->GetDirection().name;
        }
        if (slot->HasEgg()) {
            state << " egg";
        }
        state << ";";
    }
    state << " moves left " << game.Menu().GetMovesLeft() << ", undo " << game.Undo().Count();
    return state.str();
}

// A running count since the game began, so a test expects the total so far and not one per swipe.
// A creature must stand on the cell.
int Refusals(const SceneFixture& game, int x, int z) {
    const auto* animator =
        game.At(x, z).GetCharacter()->GetComponentInChildren<Engine::Animator>(true);
    return animator->TriggerCount(RefusalFeedback::REFUSED_TRIGGER);
}

// Also a running total. The two iterators come from separate calls, so Sounds has to return a
// reference to one and the same list.
long Heard(const SceneFixture& game, const std::string& clip) {
    return std::count(game.Sounds().begin(), game.Sounds().end(), clip);
}

TEST(RefusedSwipe, AnotherMoveGuidedShakesTheCreatureSoundsNoAndPulsesThePointer) {
    // The tutorial shows the snail's move; the ladybug is swiped instead.
    SceneFixture game(SceneLevel{"s . l . G", "1,1,E", 1}, Direction::EAST(), AssetsWithPointers());
    game.Frames(30);
    Game::Guidance::Pointer* pointer = game.parts.pointers->currentPointer.Get();
    ASSERT_NE(pointer, nullptr);
    ASSERT_EQ(pointer->GetState(), Game::Guidance::Pointer::State::ANIMATING);
    ASSERT_FALSE(pointer->IsPulsing());
    const std::string before = StateOf(game);

    game.Swipe(3, 1, Direction::EAST());
    EXPECT_EQ(game.Driver().GetCurrentMove(), nullptr);
    EXPECT_EQ(Refusals(game, 3, 1), 1);
    EXPECT_EQ(Refusals(game, 1, 1), 0);
    EXPECT_EQ(Heard(game, "refused"), 1);
    EXPECT_TRUE(pointer->IsPulsing());
    // Lets the shake and the pulse run out. StateOf includes positions, so comparing earlier could
    // catch the creature mid-shake.
    game.Frames(60);
    EXPECT_EQ(StateOf(game), before);
    EXPECT_FALSE(pointer->IsPulsing());
    EXPECT_EQ(game.Input().GetState(), Game::Slots::InputManager::State::IDLE);

    // The guided swipe still plays.
    game.Swipe(1, 1, Direction::EAST());
    EXPECT_NE(game.Driver().GetCurrentMove(), nullptr);
    EXPECT_EQ(Heard(game, "refused"), 1);
}

// The solution has one move, so the budget is one. Going east from 2,1 to 3,1 spends it and leaves
// the goal at 1,1 unreached.
TEST(RefusedSwipe, AfterTheLevelIsOverEverySwipeIsAnsweredAndChangesNothing) {
    // One move in the budget; the snail walks away from the goal: out of moves.
    SceneFixture game(SceneLevel{"G s . .", "2,1,W"});
    game.Swipe(2, 1, Direction::EAST());
    game.Settle();
    ASSERT_TRUE(game.Driver().IsLevelOver());
    // Back on the board, as the player is from the out-of-moves menu.
    game.parts.menus->Transition(*game.parts.gameMenu);
    game.Frames(60);
    ASSERT_EQ(game.Input().GetState(), Game::Slots::InputManager::State::IDLE);
    const std::string before = StateOf(game);
    int answered = 0;
    // From 3,1 the first two ways lead to free cells and north leads off the one-row board, so the
    // refusal does not depend on whether there is a cell to go to.
    for (const Direction* direction :
         {&Direction::WEST(), &Direction::EAST(), &Direction::NORTH()}) {
        game.Swipe(3, 1, *direction);
        ++answered;
        EXPECT_EQ(game.Driver().GetCurrentMove(), nullptr);
        EXPECT_EQ(Refusals(game, 3, 1), answered);
        EXPECT_EQ(Heard(game, "refused"), answered);
        game.Frames(30);
        EXPECT_EQ(StateOf(game), before);
    }
}

// The release is 0.05 of a cell from the press, too short for a swipe. Sounds add up, so the
// single check at the end covers both the press and the accepted move.
TEST(RefusedSwipe, APressWithoutASwipeOrAnAcceptedSwipeIsNotAnswered) {
    SceneFixture game(SceneLevel{"s . . G", "1,1,E"});
    game.Press({1, 0, 1});
    game.Release({1.05f, 0, 1});
    game.Frames(2);
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    EXPECT_EQ(Heard(game, "refused"), 0);
}

class Cues : public ::testing::Test {
  protected:
    Game::Slots::DirectionCues& Of(SceneFixture& game) const { return *game.parts.directionCues; }
    // GetArrow gives null for a way that has no arrow, so this counts the ways offered, from 0 to
    // 4.
    static int Shown(SceneFixture& game) {
        int shown = 0;
        for (const Direction* d : Direction::ALL()) {
            shown += game.parts.directionCues->GetArrow(*d) != nullptr ? 1 : 0;
        }
        return shown;
    }
    static float Alpha(const Engine::GameObject& arrow) {
        return arrow.GetComponentInChildren<Engine::MeshRenderer>(true)->material.color.a;
    }
};

TEST_F(Cues, APressShowsFaintArrowsTowardsTheFourCellsAndTheReleaseTakesThemAway) {
    SceneFixture game(SceneLevel{". . .\n. s .\n. . G", "2,2,E 3,2,S"});
    // The press is off the cell's centre at 2,2, yet no arrow is chosen: without a drag there is
    // no way to point to.
    game.Press({2.1f, 0, 2.1f});
    game.Frames(1);
    ASSERT_EQ(Shown(game), 4);
    EXPECT_EQ(Of(game).GetChosen(), nullptr);
    const auto& feedback = game.parts.directionCues->feedback;
    for (const Direction* d : Direction::ALL()) {
        const Engine::GameObject* arrow = Of(game).GetArrow(*d);
        EXPECT_FLOAT_EQ(Alpha(*arrow), feedback.cueAlpha) << d->name;
        // Seen past the cell's border towards the neighbour, over creatures and walls, and
        // pointing there.
        const glm::vec3 at = arrow->transform().Position();
        const glm::vec3 sight = Engine::Camera::Main()->transform().Forward();
        // Follows the camera's line of sight from the arrow down to the board at height 0, then
        // measures from the creature's cell. With the arrow at height 1 and a sight of (0, -0.8,
        // 0.6), the factor is 1 / 0.8 = 1.25 and the point lies 0.75 further along z. The camera
        // must look downwards for this to work.
        const glm::vec3 seenOver = at + sight * (at.y / -sight.y) - glm::vec3(2, 0, 2);
        EXPECT_GT(glm::dot(seenOver, d->ToVector3()), 0.5f) << d->name;
        // This vector is the way turned by a right angle, (0, 0, -1) for east, so the dot product
        // is the sideways offset.
        EXPECT_LT(std::abs(glm::dot(seenOver, glm::vec3(d->z, 0, -d->x))), 0.01f) << d->name;
        EXPECT_GT(at.y, 0.5f) << d->name;
        // For unit vectors a dot product above 0.99 means within about 8 degrees.
        EXPECT_GT(glm::dot(arrow->transform().Forward(), d->ToVector3()), 0.99f) << d->name;
    }
    game.Release({2.1f, 0, 2.1f});
    game.Frames(1);
    EXPECT_EQ(Shown(game), 0);
}

TEST_F(Cues, TheArrowTheDragPointsToIsBrighterAndIsTheWayTheSwipeThenGoes) {
    // The larger part of the drag decides the way: (0.1, 0.25) is north, as z grows northwards. On
    // an exact diagonal z wins, so (0.15, 0.15) is north and (-0.15, -0.15) is south.
    const struct {
        glm::vec2 drag;  // short of the swipe's threshold
        const char* expected;
    } cases[] = {
        {{0.2f, 0.05f}, "E"},  {{-0.2f, 0.1f}, "W"},  {{0.1f, 0.25f}, "N"},
        {{0.05f, -0.2f}, "S"}, {{0.15f, 0.15f}, "N"}, {{-0.15f, -0.15f}, "S"},
    };
    for (const auto& c : cases) {
        // A new game per case, since the swipe at the end moves the creature. It starts in the
        // middle, so it has a neighbouring cell in all four ways.
        SceneFixture game(SceneLevel{". . .\n. s .\n. . .", ""});
        const glm::vec3 start(2.05f, 0, 1.95f);
        const glm::vec3 drag(c.drag.x, 0, c.drag.y);
        game.Press(start);
        game.Drag(start + drag);
        game.Frames(1);
        ASSERT_NE(Of(game).GetChosen(), nullptr) << c.expected;
        EXPECT_EQ(Of(game).GetChosen()->name, c.expected);
        const auto& feedback = game.parts.directionCues->feedback;
        for (const Direction* d : Direction::ALL()) {
            const Engine::GameObject* arrow = Of(game).GetArrow(*d);
            const bool chosen = d == Of(game).GetChosen();
            EXPECT_FLOAT_EQ(Alpha(*arrow), chosen ? feedback.cueChosenAlpha : feedback.cueAlpha);
            EXPECT_FLOAT_EQ(arrow->transform().LocalScale().x,
                            chosen ? feedback.cueChosenScale : 1.0f);
        }
        // Dragging on the same way fires the swipe: the creature goes where the arrow showed.
        game.Drag(start + 3.0f * drag);
        // The tripled drag still starts at the press point: (0.2, 0.05) becomes (0.6, 0.15), now
        // long enough to be a swipe.
        game.Frames(1);
        ASSERT_NE(game.Driver().GetCurrentMove(), nullptr) << c.expected;
        game.Settle();
        const Direction& way = Direction::ForName(c.expected);
        EXPECT_TRUE(game.At(2 + way.x, 2 + way.z).HasCharacter()) << c.expected;
        // The test never releases the press: the arrows go once the swipe has been played.
        EXPECT_EQ(Shown(game), 0);
    }
}

// The snail stands on 1,2 and the ladybug on 3,2. Pressing the ladybug shows nothing, since the
// guided move is not its own; the snail also has cells to the north and south, but only the guided
// east gets an arrow.
TEST_F(Cues, UnderAGuidedMoveOnlyItsArrowShowsAndNoneForAnotherCreature) {
    SceneFixture game(SceneLevel{". . .\ns . l\n. . G", "1,2,E", 1});
    game.Frames(2);
    game.Press({3, 0, 2});
    game.Frames(1);
    EXPECT_EQ(Shown(game), 0);
    game.Release({3, 0, 2});
    game.Frames(1);
    game.Press({1, 0, 2});
    game.Frames(1);
    EXPECT_EQ(Shown(game), 1);
    EXPECT_NE(Of(game).GetArrow(Direction::EAST()), nullptr);
}

}  // namespace
