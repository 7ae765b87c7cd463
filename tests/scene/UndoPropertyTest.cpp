/*
 * Plays random swipes on small random boards and checks that taking back the counted moves gives
 * the starting board again. One seeded generator decides the picture, the facings, the swipes and
 * the moments of undo, so a seed stands for one whole game. A Snapshot is taken once the facings
 * are set and compared with a second one when the undo stack is empty. In between, swipes that
 * would leave a turn undo cannot take back are filtered out. The picture and the list of actions
 * go into the failure trace.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "board/Character.h"
#include "board/Egg.h"
#include "board/Wall.h"
#include "moves/KindsFixture.h"
#include "platform/GameObject.h"
#include "play/UndoManager.h"
#include "support/SceneFixture.h"

namespace {

using Game::Characters::Character;
using Game::Characters::Egg;
using Game::Levels::LevelPhase;
using TestSupport::BoardFixture;
using TestSupport::SceneFixture;
using Tolvik::Data::Spatial::Direction;

// Returns a reference to one of four shared objects, not a copy. Snapshots compare facings by
// address, so a copied Direction would look like a different facing.
const Direction& RandomDirection(std::mt19937& random) {
    static const Direction* all[] = {&Direction::NORTH(), &Direction::WEST(), &Direction::EAST(),
                                     &Direction::SOUTH()};
    return *all[std::uniform_int_distribution<int>(0, 3)(random)];
}

// A small board picture: holes, goals, walls, creatures of every kind and eggs.
std::string RandomPicture(std::mt19937& random) {
    // Each call draws from the shared generator, so adding, removing or reordering calls changes
    // the board that a seed stands for.
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    const int width = std::uniform_int_distribution<int>(3, 5)(random);
    const int height = std::uniform_int_distribution<int>(2, 4)(random);
    const std::string kinds = "sphlbmcer";
    bool anyGoal = false;
    std::string picture;
    for (int row = 0; row < height; ++row) {
        std::string line;
        for (int x = 0; x < width; ++x) {
            char cell = '.';
            const double roll = std::uniform_real_distribution<double>(0, 1)(random);
            // The limits are cumulative: 10% holes, 15% goals, 30% creatures, 10% eggs, and the
            // remaining 35% stay plain cells. A roll of 0.3, for example, fails the first two
            // tests and gives a creature.
            if (roll < 0.1) {
                cell = '_';
            } else if (roll < 0.25) {
                cell = 'G';
                anyGoal = true;
            } else if (roll < 0.55) {
                // The upper bound is inclusive and must stay one below the length of kinds: nine
                // letters, indexes 0 to 8.
                cell = kinds[std::uniform_int_distribution<std::size_t>(0, 8)(random)];
            } else if (roll < 0.65) {
                cell = static_cast<char>('0' + std::uniform_int_distribution<int>(0, 8)(random));
            }
            // The last cell becomes a goal when none was rolled, whatever it held before, so a
            // picture has at least one goal.
            if (row == height - 1 && x == width - 1 && !anyGoal) {
                cell = 'G';
            }
            line += cell;
            // Walls between neighbours take the place of the separating space, and none follows
            // the last column. A row of width 4 is thus 7 characters long, with cell x at offset
            // 2x.
            if (x < width - 1) {
                line += chance(0.15) ? '|' : ' ';
            }
        }
        picture += line + "\n";
        if (row < height - 1) {
            std::string walls;
            for (int x = 0; x < width; ++x) {
                // Two characters per column keep a dash directly under the cell of the row above:
                // column 2 lands at offset 4 in both lines.
                walls += chance(0.12) ? '-' : ' ';
                if (x < width - 1) {
                    walls += ' ';
                }
            }
            // A line without a dash is dropped, so the picture has no blank lines between its
            // rows.
            if (walls.find('-') != std::string::npos) {
                picture += walls + "\n";
            }
        }
    }
    return picture;
}

// Everything undo must put back: the cells, every creature and egg with its pose, the wall
// bodies and the counter.
struct Snapshot {
    struct Cell {
        int x, z;
        bool goal;
        glm::quat tile;
        const Character* character;
        const Egg* egg;
    };
    // The id is the component's address. It tells whether the very same object came back, not
    // merely one that looks like it. For eggs, facing is null.
    struct Pose {
        const void* id;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        const Engine::GameObject* parent;
        const Direction* facing;
    };
    std::vector<Cell> cells;
    // By identity: a creature that reached a goal comes back last in its container.
    std::map<const void*, Pose> characters;
    std::map<const void*, Pose> eggs;
    // Kept in the order the wall search returns them and compared index by index, so that order
    // has to be the same in both snapshots.
    std::vector<glm::vec3> wallBodies;
    int movesLeft = 0;

    // Creatures and eggs are searched for under the level object rather than read from the cells.
    // One that no cell holds any more, such as a creature that reached a goal, is still recorded.
    static Snapshot Of(const SceneFixture& game) {
        Snapshot s;
        for (const Game::Slots::Slot* slot : game.Cells()) {
            s.cells.push_back({slot->x, slot->z, slot->HasGoal(),
                               slot->GetThePlatform()->transform().Rotation(), slot->GetCharacter(),
                               slot->GetEgg()});
        }
        for (const Character* c :
             game.parts.levelObject->GetComponentsInChildren<Character>(true)) {
            s.characters.emplace(c, PoseOf(*c, &c->GetDirection()));
        }
        for (const Egg* e : game.parts.levelObject->GetComponentsInChildren<Egg>(true)) {
            s.eggs.emplace(e, PoseOf(*e, nullptr));
        }
        for (const Game::Slots::Wall* w :
             game.parts.populator->wallsParent->GetComponentsInChildren<Game::Slots::Wall>(true)) {
            s.wallBodies.push_back(w->mainWallObject->transform().LocalPosition());
        }
        s.movesLeft = game.Menu().GetMovesLeft();
        return s;
    }
    static Pose PoseOf(const Engine::Component& c, const Direction* facing) {
        const Engine::Transform& t = c.gameObject()->transform();
        return {&c, t.Position(), t.Rotation(), t.LocalScale(), c.gameObject()->Parent(), facing};
    }
};

// The tolerance applies to each axis separately: a difference of 0.00005 passes and 0.001 on a
// single axis fails. A NaN fails too, since it is not less than anything.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-4f)));
}
// A quaternion and its negative describe the same rotation, so the sign of the dot product is
// dropped. Both arguments must have unit length.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

// The size checks come first because the loops index both lists. A failed ASSERT leaves only this
// helper, not the calling test.
void ExpectSame(const Snapshot& before, const Snapshot& after) {
    ASSERT_EQ(before.cells.size(), after.cells.size());
    for (std::size_t i = 0; i < before.cells.size(); ++i) {
        const auto& b = before.cells[i];
        const auto& a = after.cells[i];
        SCOPED_TRACE("cell " + std::to_string(b.x) + "," + std::to_string(b.z));
        EXPECT_EQ(a.goal, b.goal);
        EXPECT_TRUE(SameRotation(a.tile, b.tile));
        EXPECT_EQ(a.character, b.character);
        EXPECT_EQ(a.egg, b.egg);
    }
    // Hatched creatures are gone again.
    ASSERT_EQ(after.characters.size(), before.characters.size());
    for (const auto& [id, b] : before.characters) {
        // With equal sizes, finding every old id in the new map means the two sets of creatures
        // are the same. The check also keeps at() from throwing on a missing id.
        ASSERT_TRUE(after.characters.contains(id));
        const auto& a = after.characters.at(id);
        SCOPED_TRACE("creature at " + std::to_string(b.position.x) + "," +
                     std::to_string(b.position.z));
        EXPECT_EQ(a.facing, b.facing);
        EXPECT_TRUE(Near(a.position, b.position));
        EXPECT_TRUE(SameRotation(a.rotation, b.rotation));
        EXPECT_TRUE(Near(a.scale, b.scale));
        EXPECT_EQ(a.parent, b.parent);
    }
    ASSERT_EQ(after.eggs.size(), before.eggs.size());
    for (const auto& [id, b] : before.eggs) {
        ASSERT_TRUE(after.eggs.contains(id));
        const auto& a = after.eggs.at(id);
        SCOPED_TRACE("egg at " + std::to_string(b.position.x) + "," + std::to_string(b.position.z));
        EXPECT_TRUE(Near(a.position, b.position));
        EXPECT_TRUE(SameRotation(a.rotation, b.rotation));
        EXPECT_TRUE(Near(a.scale, b.scale));
    }
    ASSERT_EQ(after.wallBodies.size(), before.wallBodies.size());
    for (std::size_t i = 0; i < before.wallBodies.size(); ++i) {
        EXPECT_TRUE(Near(after.wallBodies[i], before.wallBodies[i])) << "wall " << i;
    }
    EXPECT_EQ(after.movesLeft, before.movesLeft);
}

// The undo button of whichever menu is open: the in-game menu's, or the death and
// out-of-moves menus', which go back to the board afterwards.
void PressUndo(SceneFixture& game) {
    // The menu is looked at after the undo, since play can go on only from the in-game menu. The
    // closing frame lets the removal of a hatchling take effect, which happens at the end of a
    // frame.
    game.Undo().Undo();
    if (game.CurrentMenu() != &game.Menu()) {
        game.parts.menus->Transition(game.Menu());
    }
    game.Frames(1);
}

// A move that does not count cannot be undone, and a turn it makes stays: such swipes are
// left out unless the creature already faces the swipe. The plan is made and dropped; a plan
// that hatches an egg always counts, and its unborn creature is removed again.
bool UndoableOrHarmless(Game::Slots::Slot& from, const Direction& direction) {
    // The cell must hold a creature, as it is dereferenced unchecked; the caller picks from
    // occupied cells. For a creature facing east, a swipe north that does not count gives false
    // because the turn would stay, while one east gives true because nothing turns.
    Character& character = *from.GetCharacter();
    auto plan =
        character.GetComponent<Game::Characters::CharacterMovement>()->CreateMove(from, direction);
    for (const auto& sequence : plan->GetSequences()) {
        // Planning a hatch already creates the creature. It is destroyed at once, so that the real
        // swipe and the final snapshot do not meet a leftover.
        if (auto* hatch = dynamic_cast<Game::Moves::Sequences::HatchSequence*>(sequence.get())) {
            Engine::Destroy(hatch->GetCharacter()->gameObject(),
                            Engine::DestroyStrategy::IMMEDIATE);
        }
    }
    return plan->CountsAsMove() || character.GetDirection() == direction;
}

class UndoProperty : public ::testing::TestWithParam<unsigned> {};

// Random swipes, some undone at once, some during their move, some after a death or out of
// moves; then every counted move left on the stack is undone, latest first. The board is as it
// started.
TEST_P(UndoProperty, UndoingEveryCountedMoveRestoresTheStartingBoard) {
    // The standard fixes the output of mt19937 but not that of the distributions, so another
    // standard library may build a different board from the same seed.
    std::mt19937 random(GetParam());
    const std::string picture = RandomPicture(random);
    SCOPED_TRACE("board\n" + picture);
    SceneFixture game({picture, "", 0}, Direction::EAST(), KindsTest::RosterSharedAssets());
    for (Game::Slots::Slot* slot : game.Cells()) {
        if (Character* c = slot->GetCharacter()) {
            BoardFixture::Face(*c, RandomDirection(random));
        }
    }
    const Snapshot start = Snapshot::Of(game);
    std::string played;

    // Twenty is an upper limit on actions, not on moves: undos and rejected swipes use up turns of
    // the loop as well.
    for (int action = 0; action < 20; ++action) {
        auto& driver = game.Driver();
        // A completed level ends the play. Any other ending is undone, so the remaining actions
        // can go on from the board before it.
        if (driver.IsLevelOver()) {
            if (driver.GetLastJudgedPhase() == LevelPhase::LEVEL_COMPLETED) {
                break;
            }
            played += " U";
            PressUndo(game);
            continue;
        }
        // The count is tested first, so with an empty stack nothing is drawn from the generator.
        if (game.Undo().Count() > 0 && std::bernoulli_distribution(0.15)(random)) {
            played += " U";
            PressUndo(game);
            continue;
        }
        std::vector<Game::Slots::Slot*> movers;
        for (Game::Slots::Slot* slot : game.Cells()) {
            if (slot->HasCharacter()) {
                movers.push_back(slot);
            }
        }
        if (movers.empty()) {
            break;
        }
        Game::Slots::Slot& from =
            *movers[std::uniform_int_distribution<std::size_t>(0, movers.size() - 1)(random)];
        const Direction& direction = RandomDirection(random);
        if (!UndoableOrHarmless(from, direction)) {
            continue;
        }
        played += ' ';
        played += std::to_string(from.x) + "," + std::to_string(from.z) + "," + direction.name;
        // The count from before the swipe shows afterwards whether the move was stacked. Without
        // that, an undo during an uncounted move would take back an earlier one instead.
        const std::size_t stacked = game.Undo().Count();
        game.Swipe(from.x, from.z, direction);
        ASSERT_NE(driver.GetCurrentMove(), nullptr) << played;
        if (game.Undo().Count() > stacked && std::bernoulli_distribution(0.25)(random)) {
            // Zero frames undoes the move right after the swipe; a large number may outlast a
            // short move. This branch does not settle, because undo itself stops a running move.
            game.Frames(std::uniform_int_distribution<int>(0, 40)(random));
            played += " U(during)";
            PressUndo(game);
        } else {
            game.Settle();
        }
    }
    SCOPED_TRACE("played" + played);
    // Each press has to shorten the stack, or this loop would not end.
    while (game.Undo().Count() > 0) {
        PressUndo(game);
    }
    game.Frames(1);
    ExpectSame(start, Snapshot::Of(game));
}

// The end of the range is excluded, so the seeds are 1 to 120.
INSTANTIATE_TEST_SUITE_P(RandomBoards, UndoProperty, ::testing::Range(1u, 121u));

}  // namespace
