/*
 * Checks undo on small hand-made boards, one situation at a time: a walk, a fall, a goal, a push,
 * a hatch, a move still running and an empty stack. The usual path is to build a board from a
 * picture, swipe, let the move settle, assert that the board really changed, then undo and look at
 * both the cells and the scene objects. Picture coordinates start at 1, with x running to the
 * right and z rising from the bottom row. A swipe west from (1,1) therefore ends at (0,1), outside
 * the picture.
 */
#include "play/UndoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "board/Character.h"
#include "board/Egg.h"
#include "moves/KindsFixture.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "support/SceneFixture.h"
#include "ui/DeathMenu.h"

namespace {

using Game::Characters::Character;
using Game::Characters::Egg;
using Game::Levels::CharacterType;
using Game::Levels::LevelPhase;
using KindsTest::RosterSharedAssets;
using TestSupport::BoardFixture;
using TestSupport::SceneFixture;
using Tolvik::Data::Spatial::Direction;

// Cells lie one unit apart at height zero, so cell (3,1) is centred at (3, 0, 1).
glm::vec3 CellCentre(int x, int z) {
    return {static_cast<float>(x), 0.0f, static_cast<float>(z)};
}

// For unit quaternions the dot product is the cosine of half the angle between them, so this limit
// lets through a difference of about half a degree.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

// Cells over which the undo particles appeared.
std::vector<glm::vec3> UndoParticles(const SceneFixture& game) {
    // The particles are recognised by name among the children of the undo manager's object.
    // Callers compare the whole list, so an extra or doubled effect fails as well as a missing
    // one.
    std::vector<glm::vec3> at;
    for (Engine::GameObject* child : game.Undo().gameObject()->Children()) {
        if (child->Name().find("Undo") != std::string::npos) {
            at.push_back(child->transform().Position());
        }
    }
    return at;
}

// A creature on a cell as the rules and the scene see it.
void ExpectOn(const SceneFixture& game, Character& character, int x, int z,
              const Direction& facing) {
    // Position and scale are compared exactly, so undo has to set them rather than bring them
    // close. The facing is compared by address, and the parent check catches a creature still
    // hanging under a goal tile.
    EXPECT_EQ(game.At(x, z).GetCharacter(), &character);
    EXPECT_EQ(&character.GetDirection(), &facing);
    EXPECT_EQ(character.transform().Position(), CellCentre(x, z));
    EXPECT_EQ(character.transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(SameRotation(character.transform().Rotation(), facing.ToRotation()));
    EXPECT_EQ(character.gameObject()->Parent(), game.parts.populator->charactersParent.Get());
}

TEST(Undo, AWalkGoesBackWithItsFacingAndParticlesWhereItEnded) {
    SceneFixture game({"l . . .", "", 0}, Direction::EAST(), RosterSharedAssets());
    Character& ladybug = *game.At(1, 1).GetCharacter();
    // Faced away from the swipe on purpose: the walk turns it east, so finding it facing north
    // again shows that undo restored the facing too.
    BoardFixture::Face(ladybug, Direction::NORTH());
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    ASSERT_EQ(game.At(3, 1).GetCharacter(), &ladybug);

    game.Undo().Undo();
    ExpectOn(game, ladybug, 1, 1, Direction::NORTH());
    EXPECT_FALSE(game.At(3, 1).HasCharacter());
    EXPECT_EQ(UndoParticles(game), std::vector<glm::vec3>{CellCentre(3, 1)});
    // The counter starts at 100 and the walk took it to 99, so the full number means the move was
    // given back.
    EXPECT_EQ(game.Menu().GetMovesLeft(), 100);
    EXPECT_EQ(game.Sounds().back(), game.parts.fx->undo);
}

TEST(Undo, AFallComesBackFullSizeAndPlayGoesOn) {
    SceneFixture game({"l . . G", "", 0}, Direction::EAST(), RosterSharedAssets());
    Character& ladybug = *game.At(1, 1).GetCharacter();
    // One step west of the first column there is no cell in the picture, so the creature falls at
    // (0,1) and shrinks to nothing. The particles are expected there later.
    game.Swipe(1, 1, Direction::WEST());
    game.Settle();
    ASSERT_EQ(game.Driver().GetLastJudgedPhase(), LevelPhase::DEATH);
    ASSERT_EQ(ladybug.transform().LocalScale(), glm::vec3(0.0f));

    // The death menu's undo: the fatal move is taken back, then back to the board.
    game.Undo().Undo();
    // Undo alone does not leave the death menu. The change of menu is made here before the board
    // is swiped again.
    game.parts.menus->Transition(game.Menu());
    ExpectOn(game, ladybug, 1, 1, Direction::EAST());
    EXPECT_EQ(UndoParticles(game), std::vector<glm::vec3>{CellCentre(0, 1)});
    EXPECT_FALSE(game.Driver().IsLevelOver());
    game.Frames(1);
    // A new move starting shows that the board takes swipes again after the death.
    game.Swipe(1, 1, Direction::EAST());
    EXPECT_NE(game.Driver().GetCurrentMove(), nullptr);
}

TEST(Undo, AGoalReachedOpensAgainAndTheTileTurnsBack) {
    SceneFixture game({"s G . G", "", 0}, Direction::EAST(), RosterSharedAssets());
    Character& snail = *game.At(1, 1).GetCharacter();
    Engine::Transform& tile = game.At(2, 1).GetThePlatform()->transform();
    // Read before the swipe, as reaching the goal turns the tile.
    const glm::quat goalFace = tile.Rotation();
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    game.Frames(120);  // the lingering goal animation ends
    // These three asserts show that the goal closed, the tile turned and the snail changed parent.
    // Otherwise the checks after the undo could pass on a board that had never changed.
    ASSERT_FALSE(game.At(2, 1).HasGoal());
    ASSERT_FALSE(SameRotation(tile.Rotation(), goalFace));
    ASSERT_NE(snail.gameObject()->Parent(), game.parts.populator->charactersParent.Get());

    game.Undo().Undo();
    EXPECT_TRUE(game.At(2, 1).HasGoal());
    EXPECT_TRUE(SameRotation(tile.Rotation(), goalFace));
    ExpectOn(game, snail, 1, 1, Direction::EAST());
}

TEST(Undo, APushTakesEveryoneBackAndPushedCreaturesKeepTheirFacing) {
    SceneFixture game({"e 0 s .", "", 0}, Direction::EAST(), RosterSharedAssets());
    Character& beetle = *game.At(1, 1).GetCharacter();
    Character& snail = *game.At(3, 1).GetCharacter();
    Egg& egg = *game.At(2, 1).GetEgg();
    // The push goes east, so a snail still facing south after the undo cannot have got its facing
    // from the push.
    BoardFixture::Face(snail, Direction::SOUTH());
    const glm::quat eggRotation = egg.transform().Rotation();
    // The whole row shifts by one: the beetle goes to 2, the egg to 3 and the snail to 4. Undo has
    // to bring them back to 1, 2 and 3 without one overwriting another's cell.
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    ASSERT_EQ(game.At(4, 1).GetCharacter(), &snail);
    EXPECT_EQ(game.Menu().GetMovesLeft(), 99);

    game.Undo().Undo();
    ExpectOn(game, beetle, 1, 1, Direction::EAST());
    ExpectOn(game, snail, 3, 1, Direction::SOUTH());
    EXPECT_EQ(game.At(2, 1).GetEgg(), &egg);
    EXPECT_EQ(egg.transform().Position(), CellCentre(2, 1));
    EXPECT_TRUE(SameRotation(egg.transform().Rotation(), eggRotation));
    // Each vacated cell is checked as well, since a creature could be back in its old cell and
    // still be registered in the one it was pushed to.
    EXPECT_FALSE(game.At(2, 1).HasCharacter());
    EXPECT_FALSE(game.At(3, 1).HasEgg());
    EXPECT_FALSE(game.At(4, 1).HasCreature());
    // One move back, whatever the move held.
    EXPECT_EQ(game.Menu().GetMovesLeft(), 100);
    // Only the cell the snail was pushed to is empty now.
    EXPECT_EQ(UndoParticles(game), std::vector<glm::vec3>{CellCentre(4, 1)});
}

TEST(Undo, AnEggPushedIntoAHoleComesBack) {
    SceneFixture game({R"(
        . . G
        e 0
    )",
                       "", 0},
                      Direction::EAST(), RosterSharedAssets());
    Egg& egg = *game.At(2, 1).GetEgg();
    // The lower row has only two cells, so the egg pushed east from (2,1) drops at (3,1), below
    // the goal. Its scale of zero shows that it fell.
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    ASSERT_EQ(game.Driver().GetLastJudgedPhase(), LevelPhase::DEATH);
    ASSERT_EQ(egg.transform().LocalScale(), glm::vec3(0.0f));
    game.Undo().Undo();
    EXPECT_EQ(game.At(2, 1).GetEgg(), &egg);
    EXPECT_FALSE(game.At(3, 1).HasEgg());
    EXPECT_EQ(egg.transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(egg.transform().Position(), CellCentre(2, 1));
}

TEST(Undo, AHatchRemovesTheNewCreatureAndShowsTheEggAgainOnItsGoal) {
    SceneFixture game({"b . 0 . G", "", 0}, Direction::EAST(), RosterSharedAssets());
    // A picture cell holds a single character, so the goal under the egg has to be set by hand.
    // The tile's rotation is read after this, as setting the goal may change it.
    game.At(3, 1).SetGoalStatusAndVisuals(true);
    const glm::quat goalFace = game.At(3, 1).GetThePlatform()->transform().Rotation();
    Character& butterfly = *game.At(1, 1).GetCharacter();
    Egg& egg = *game.At(3, 1).GetEgg();
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    game.Frames(120);
    ASSERT_FALSE(game.At(3, 1).HasGoal());
    ASSERT_FALSE(game.At(3, 1).HasCreature());
    // The hatchling went down with the goal tile.
    Engine::Ref<Character> hatchling =
        game.At(3, 1).GetThePlatform()->GetComponentInChildren<Character>(true);
    // The reference turns false once the creature is destroyed, which lets the end of the test
    // tell a removed hatchling from a hidden one.
    ASSERT_TRUE(hatchling);

    game.Undo().Undo();
    EXPECT_TRUE(game.At(3, 1).HasGoal());
    EXPECT_TRUE(SameRotation(game.At(3, 1).GetThePlatform()->transform().Rotation(), goalFace));
    EXPECT_EQ(game.At(3, 1).GetEgg(), &egg);
    EXPECT_FALSE(game.At(3, 1).HasCharacter());
    EXPECT_EQ(egg.transform().LocalScale(), glm::vec3(1.0f));
    ExpectOn(game, butterfly, 1, 1, Direction::EAST());
    // Removed at the end of the frame.
    EXPECT_TRUE(hatchling);
    // Destruction waits for the end of the frame, so the reference still holds right after the
    // undo and is empty only after this step.
    game.Frames(1);
    EXPECT_FALSE(hatchling);
}

TEST(Undo, AHatchlingThatMovedOnIsTakenBackStepByStep) {
    SceneFixture game({R"(
        . . . . .
        h 6 . . G
    )",
                       "", 0},
                      Direction::EAST(), RosterSharedAssets());
    Egg& egg = *game.At(2, 1).GetEgg();
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    Engine::Ref<Character> caterpillar = game.At(2, 1).GetCharacter();
    ASSERT_TRUE(caterpillar);
    ASSERT_EQ(caterpillar->GetType(), CharacterType::CATERPILLAR);
    // The hatchling makes a move of its own, so the stack holds two: the hatch below and this walk
    // on top.
    game.Swipe(2, 1, Direction::NORTH());
    game.Settle();
    ASSERT_EQ(game.Undo().Count(), 2u);

    // The first undo takes back the walk alone: the same caterpillar stands where it hatched, and
    // the egg is still gone.
    game.Undo().Undo();
    EXPECT_EQ(game.At(2, 1).GetCharacter(), caterpillar.Get());
    EXPECT_EQ(game.At(2, 1).GetEgg(), nullptr);
    // The second undo takes back the hatch, which removes the caterpillar and returns the original
    // egg object to the cell.
    game.Undo().Undo();
    game.Frames(1);
    EXPECT_FALSE(caterpillar);
    EXPECT_EQ(game.At(2, 1).GetEgg(), &egg);
    EXPECT_FALSE(game.At(2, 1).HasCharacter());
    EXPECT_EQ(game.Menu().GetMovesLeft(), 100);
}

TEST(Undo, DuringAMoveStopsItAndTakesThatMoveBack) {
    SceneFixture game({"p . . . . . .", "", 0}, Direction::EAST(), RosterSharedAssets());
    Character& spider = *game.At(1, 1).GetCharacter();
    game.Swipe(1, 1, Direction::EAST());
    // Twenty frames must leave the spider under way. The asserts below check that the move is
    // still running and that it is more than half a cell from its start at x = 1.
    game.Frames(20);
    ASSERT_NE(game.Driver().GetCurrentMove(), nullptr);
    ASSERT_GT(spider.transform().Position().x, 1.5f);

    const auto* animator = spider.GetComponentInChildren<Engine::Animator>(true);
    ASSERT_TRUE(animator->GetBool("moving"));

    game.Undo().Undo();
    EXPECT_EQ(game.Driver().GetCurrentMove(), nullptr);
    ExpectOn(game, spider, 1, 1, Direction::EAST());
    EXPECT_EQ(game.Menu().GetMovesLeft(), 100);
    // Put back, it stands: no walk in place.
    EXPECT_FALSE(animator->GetBool("moving"));
    // Further frames would show a move or animation that was still running, because it would carry
    // the spider off its cell again.
    game.Frames(60);
    ExpectOn(game, spider, 1, 1, Direction::EAST());
}

TEST(Undo, ButtonsFollowTheStackAndAnEmptyStackGivesNothingBack) {
    SceneFixture game({"l . . . . G", "", 0}, Direction::EAST(), RosterSharedAssets());
    // Two walks, from 1 to 3 and then onwards from 3, put two moves on the stack. The buttons must
    // stay enabled after the first undo and go off after the second.
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    game.Swipe(3, 1, Direction::EAST());
    game.Settle();
    ASSERT_TRUE(game.Menu().IsUndoEnabled());

    game.Undo().Undo();
    EXPECT_TRUE(game.Menu().IsUndoEnabled());
    EXPECT_TRUE(game.Menu().IsRestartEnabled());
    game.Undo().Undo();
    EXPECT_FALSE(game.Menu().IsUndoEnabled());
    EXPECT_FALSE(game.Menu().IsRestartEnabled());
    EXPECT_EQ(game.Menu().GetMovesLeft(), 100);

    // Undo on an empty stack must do nothing: the counter stays at 100 instead of rising to 101,
    // and no sound is added.
    const std::size_t sounds = game.Sounds().size();
    game.Undo().Undo();
    EXPECT_EQ(game.Menu().GetMovesLeft(), 100);
    EXPECT_EQ(game.Sounds().size(), sounds);
    EXPECT_FALSE(game.Menu().IsUndoEnabled());
}

}  // namespace
