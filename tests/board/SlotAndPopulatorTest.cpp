/*
 * Builds small boards from blueprints written in code and checks the slots, walls, creatures and
 * eggs that LevelPopulator makes of them. The Board fixture supplies a scene, scripted random
 * numbers, bare templates and the four containers; a test fills in a LevelBlueprint, passes it
 * through Populate and looks cells up with SlotAt. Random draws are consumed in a fixed order,
 * cells first and then creatures, so a script lines up with the board by position. Later tests
 * cover clearing, rebuilding and refused blueprints, and the last three exercise the Neighbors
 * table without a board.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "board/BoardTestServices.h"
#include "board/Character.h"
#include "board/Egg.h"
#include "board/LevelFormatError.h"
#include "board/LevelPopulator.h"
#include "board/Neighbors.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "board/Wall.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"

namespace {

using namespace Game::Levels;
using Engine::DestroyStrategy;
using Engine::GameObject;
using Engine::Ref;
using Game::Characters::Character;
using Game::Characters::Egg;
using Game::Slots::Slot;
using Tolvik::Data::Spatial::Direction;
using Tolvik::Data::Spatial::Neighbors;

// Rotations are compared by the images of two axes, which ignores the sign of the quaternion.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    // Two axes that are not parallel fix a rotation completely; a single axis would leave any spin
    // around it unnoticed.
    for (const glm::vec3 axis : {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)}) {
        const glm::vec3 pa = a * axis;
        const glm::vec3 pb = b * axis;
        EXPECT_NEAR(pa.x, pb.x, 1e-5f);
        EXPECT_NEAR(pa.y, pb.y, 1e-5f);
        EXPECT_NEAR(pa.z, pb.z, 1e-5f);
    }
}

// Angles are in degrees, so a quarter turn about y is Euler(0, 90, 0).
glm::quat Euler(float x, float y, float z) {
    return Engine::Transform::EulerToQuaternion(glm::vec3(x, y, z));
}

// Minimal templates with the parts the board relies on.
Game::Assets::Theme TestTheme() {
    // The cell has two meshes, one nested under the other, so code that hides a cell has to reach
    // below the direct children. GoalFace hangs under Tile and therefore turns with it.
    Game::Assets::Theme theme;
    theme.slotTemplate = Engine::Template("Cell", [](GameObject& root) {
        root.AddComponent<Slot>();
        GameObject* tile = root.CreateChild("Tile");
        tile->AddComponent<Engine::MeshRenderer>(Engine::MeshKind::BOX);
        tile->CreateChild("GoalFace")->AddComponent<Engine::MeshRenderer>(Engine::MeshKind::QUAD);
    });
    theme.wallTemplate = Engine::Template("Wall", [](GameObject& root) {
        GameObject* body = root.CreateChild("Body");
        root.AddComponent<Game::Slots::Wall>()->mainWallObject = body;
    });
    return theme;
}

std::shared_ptr<Game::Assets::SharedAssets> TestAssets() {
    auto assets = std::make_shared<Game::Assets::SharedAssets>();
    // Templates are appended in enum order, so the index of each one in the vector equals the
    // numeric value of its CharacterType. Inserting one elsewhere would break that match.
    for (int type = 0; type < CHARACTER_TYPE_COUNT; ++type) {
        const auto kind = static_cast<CharacterType>(type);
        assets->characterTemplatesPerType.emplace_back(
            std::string(CharacterTypeName(kind)), [kind](GameObject& root) {
                // The kind is captured by value because this builder runs on instantiation, long
                // after the loop variable is gone.
                root.AddComponent<Character>()->type = kind;
                root.CreateChild("Model")->AddComponent<Engine::Animator>()->AddState("idle", 2.0f);
            });
    }
    assets->eggTemplate =
        Engine::Template("Egg", [](GameObject& root) { root.AddComponent<Egg>(); });
    return assets;
}

// Declaration order matters here. The services are built from random, so random has to come first,
// and the scene comes after the services so that it is destroyed while they are still installed.
class Board : public ::testing::Test {
  protected:
    // The script is empty, yet boards are built with it, so the tests that keep this generator
    // rely on draws past the end of a script still being answered.
    std::shared_ptr<BoardTests::ScriptedRandom> random =
        std::make_shared<BoardTests::ScriptedRandom>(std::vector<int>{});
    Engine::ScopedServices services{BoardTests::ServicesWith(random)};
    Engine::Scene scene;
    Game::Assets::Theme theme = TestTheme();
    std::shared_ptr<Game::Assets::SharedAssets> assets = TestAssets();
    GameObject* level = nullptr;
    LevelPopulator* populator = nullptr;

    // The controller stands beside the level and not inside it, so clearing the level's contents
    // leaves the populator alone. The four containers are the level's only children at this point,
    // which the clearing test counts on.
    void SetUp() override {
        GameObject* controller = scene.CreateObject("Level Controller");
        level = scene.CreateObject("Level");
        populator = controller->AddComponent<LevelPopulator>();
        populator->level = level;
        populator->slotsParent = level->CreateChild("Slots");
        populator->wallsParent = level->CreateChild("Walls");
        populator->charactersParent = level->CreateChild("Characters");
        populator->eggsParent = level->CreateChild("Eggs");
        populator->a = assets;
    }

    // The default strategy removes an earlier board at once, so a test can inspect the result of a
    // second call without running a frame.
    LevelPopulation Populate(const LevelBlueprint& blueprint,
                             DestroyStrategy strategy = DestroyStrategy::IMMEDIATE) {
        return populator->PopulateFromBlueprint(blueprint, theme, strategy);
    }

    // Searches by coordinates, so callers don't depend on the order of the slots. It reads through
    // each reference up to the match, so the population has to be alive still. A coordinate off
    // the board throws and fails the test instead of returning null.
    Slot& SlotAt(const LevelPopulation& population, int x, int z) {
        for (const Ref<Slot>& slot : population.slots) {
            if (slot->x == x && slot->z == z) {
                return *slot;
            }
        }
        throw std::out_of_range("no slot");
    }

    // Makes a solid rectangle of plain platforms without goals. Coordinates start at 1, which
    // leaves row 0 and column 0 for the ring of empty cells: Block(3, 2) becomes a board of 5 by 4
    // cells.
    static LevelBlueprint Block(int columns, int rows) {
        LevelBlueprint blueprint;
        for (int x = 1; x <= columns; ++x) {
            for (int z = 1; z <= rows; ++z) {
                blueprint.platforms.emplace_back(x, z, false);
            }
        }
        return blueprint;
    }
};

// The single platform at 1, 1 needs one empty cell on each side, hence indices 0 to 2 both ways.
TEST_F(Board, OnePlatformGivesAThreeByThreeBoardWithARingOfEmptyCells) {
    const LevelPopulation population = Populate(LevelBlueprint({{1, 1, false}}, {}, {}, {}, {}));
    ASSERT_EQ(population.slots.size(), 9u);
    // Slots are listed column by column, with z running fastest, so the index on this board is x *
    // 3 + z; Slot 1-2 is at 5.
    const std::vector<std::string> names{"Slot 0-0", "Slot 0-1", "Slot 0-2", "Slot 1-0", "Slot 1-1",
                                         "Slot 1-2", "Slot 2-0", "Slot 2-1", "Slot 2-2"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Slot& slot = *population.slots[i];
        EXPECT_EQ(slot.gameObject()->Name(), names[i]);
        EXPECT_EQ(slot.gameObject()->Parent(), populator->slotsParent.Get());
        const glm::vec3 position = slot.transform().Position();
        EXPECT_EQ(position, glm::vec3(slot.x, 0, slot.z));
        EXPECT_EQ(slot.HasPlatform(), slot.x == 1 && slot.z == 1) << names[i];
    }

    const auto neighbourCount = [](const Slot& slot) {
        int count = 0;
        for (const Direction* d : Direction::ALL()) {
            // The comparison adds 1 for a linked side and 0 for a missing one.
            count += slot.GetNeighborInDirection(*d) != nullptr;
        }
        return count;
    };
    Slot& middle = SlotAt(population, 1, 1);
    EXPECT_EQ(neighbourCount(middle), 4);
    // These four pin down the axes: north is one step up in z and east is one step up in x.
    EXPECT_EQ(middle.GetNeighborInDirection(Direction::NORTH()), &SlotAt(population, 1, 2));
    EXPECT_EQ(middle.GetNeighborInDirection(Direction::WEST()), &SlotAt(population, 0, 1));
    EXPECT_EQ(middle.GetNeighborInDirection(Direction::EAST()), &SlotAt(population, 2, 1));
    EXPECT_EQ(middle.GetNeighborInDirection(Direction::SOUTH()), &SlotAt(population, 1, 0));
    // A corner lacks two neighbours and an edge cell lacks one, since links stop at the rim and
    // don't wrap around.
    EXPECT_EQ(neighbourCount(SlotAt(population, 0, 0)), 2);
    EXPECT_EQ(neighbourCount(SlotAt(population, 2, 1)), 3);
}

// The size in each direction is the largest platform coordinate plus 2, one for index 0 and one
// for the far ring. With platforms up to 3, 2 that gives 5 columns of 4 cells, 20 in all.
TEST_F(Board, BoardIsSizedByTheLargestPlatformCoordinates) {
    Game::Slots::SlotGrid handedOver;
    // The grid is copied out of the callback so that it can be examined after the call has
    // returned. It is indexed by x first and then z.
    populator->slotSelectorHandOver = [&](const Game::Slots::SlotGrid& slots) {
        handedOver = slots;
    };
    const LevelPopulation population = Populate(Block(3, 2));
    ASSERT_EQ(handedOver.size(), 5u);
    for (const auto& column : handedOver) {
        EXPECT_EQ(column.size(), 4u);
    }
    EXPECT_EQ(population.slots.size(), 20u);
    EXPECT_EQ(handedOver[3][2], &SlotAt(population, 3, 2));
    // The far corner of the grid has nothing to its east or north, so both links have to be null.
    EXPECT_EQ(handedOver[4][3]->GetNeighborInDirection(Direction::EAST()), nullptr);
    EXPECT_EQ(handedOver[4][3]->GetNeighborInDirection(Direction::NORTH()), nullptr);
}

TEST_F(Board, TilesGetRandomQuarterTurnsAndGoalsAreTurnedOver) {
    // One quarter-turn draw per cell, in cell order: 3 by 3 board, goal in the middle.
    random = std::make_shared<BoardTests::ScriptedRandom>(std::vector<int>{0, 1, 2, 3, 1});
    // Assigning a new generator to the member does not change the services installed by the
    // fixture. This second scope installs the scripted one for the rest of the test.
    Engine::ScopedServices scripted(BoardTests::ServicesWith(random));
    const LevelPopulation population = Populate(LevelBlueprint({{1, 1, true}}, {}, {}, {}, {}));
    using Ranges = std::vector<std::pair<int, int>>;
    // Only the first nine draws are compared, one for each cell, and each must ask for the bounds
    // 0 and 4. Draws after those are not examined.
    EXPECT_EQ(Ranges(random->ranges.begin(), random->ranges.begin() + 9), Ranges(9, {0, 4}));

    // Cell 0, 2 is third in order and gets the third scripted value, 2, which means 2 * 90 = 180
    // degrees.
    ExpectSameRotation(SlotAt(population, 0, 2).GetThePlatform()->transform().Rotation(),
                       Euler(0, 180, 0));
    // The goal cell 1, 1 is fifth in order and gets the last scripted value, 1, so it has a
    // quarter turn before it is turned over.
    Slot& goal = SlotAt(population, 1, 1);
    EXPECT_TRUE(goal.HasGoal());
    const glm::quat tile = goal.GetThePlatform()->transform().Rotation();
    // A quarter turn about y, then a half turn about the world x axis.
    ExpectSameRotation(tile,
                       glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0)) * Euler(0, 90, 0));
    // The stored rotation is the one after turning over, which is what undoing a reached goal has
    // to bring back.
    ExpectSameRotation(goal.originalRotation, tile);
    // The tile's underside, where the goal face is, now looks up.
    EXPECT_NEAR((tile * glm::vec3(0, -1, 0)).y, 1.0f, 1e-5f);
}

// Turning over is relative to the tile's current pose, so the flag has to guard it: a repeated
// request must not add another half turn.
TEST_F(Board, GoalStatusTurnsTheTileOnlyWhenItChanges) {
    const LevelPopulation population = Populate(LevelBlueprint({{1, 1, false}}, {}, {}, {}, {}));
    Slot& empty = SlotAt(population, 0, 0);
    const glm::quat emptyTile = empty.GetThePlatform()->transform().Rotation();
    // A cell without a platform can't become a goal; the request is ignored and its tile is left
    // as it was.
    empty.SetGoalStatusAndVisuals(true);
    EXPECT_FALSE(empty.HasGoal());
    ExpectSameRotation(empty.GetThePlatform()->transform().Rotation(), emptyTile);

    Slot& cell = SlotAt(population, 1, 1);
    Engine::Transform& tile = cell.GetThePlatform()->transform();
    const glm::quat before = tile.Rotation();
    cell.SetGoalStatusAndVisuals(true);
    const glm::quat turned = tile.Rotation();
    // If this second call turned the tile again, its top would face up while the cell still
    // counted as a goal.
    cell.SetGoalStatusAndVisuals(true);
    ExpectSameRotation(tile.Rotation(), turned);
    EXPECT_NEAR((turned * glm::vec3(0, 1, 0)).y, -1.0f, 1e-5f);

    // The goal-reached leg tips the tile; undo puts back exactly what the goal stored.
    cell.GoalReached();
    EXPECT_FALSE(cell.HasGoal());
    // The slot is not told about this tilt, so the check below passes only if undo restores the
    // stored rotation and does not try to reverse a movement.
    tile.Rotate(glm::vec3(0, 0, 77), Engine::Space::WORLD);
    cell.UndoGoalReached();
    EXPECT_TRUE(cell.HasGoal());
    ExpectSameRotation(tile.Rotation(), cell.originalRotation);
    ExpectSameRotation(tile.Rotation(), turned);

    // Leaving the goal state adds a second half turn about the same axis, and 180 + 180 degrees
    // brings the tile back to its first pose.
    cell.ToggleGoalStatusAndVisuals();
    EXPECT_FALSE(cell.HasGoal());
    ExpectSameRotation(tile.Rotation(), before);
}

// Empty cells are hidden through the enabled flag of their meshes. Their objects stay active,
// including those in the outer ring.
TEST_F(Board, PlatformFlagShowsOrHidesEveryMeshButKeepsTheCellActive) {
    const LevelPopulation population = Populate(LevelBlueprint({{1, 1, false}}, {}, {}, {}, {}));
    for (const Ref<Slot>& slot : population.slots) {
        for (auto* mesh : slot->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
            EXPECT_EQ(mesh->enabled, slot->HasPlatform()) << slot->ToString();
        }
        EXPECT_TRUE(slot->gameObject()->ActiveInHierarchy());
    }
}

TEST_F(Board, WallsStandOnTheBorderAndBelongToBothCells) {
    LevelBlueprint blueprint = Block(3, 4);
    // A wall record names the two cells it separates, as x and z of the first and then of the
    // second. The first wall here lies between 2, 3 and 2, 4, the second between 1, 1 and 2, 1.
    blueprint.walls = {{2, 3, 2, 4}, {1, 1, 2, 1}};
    const LevelPopulation population = Populate(blueprint);
    ASSERT_EQ(population.walls.size(), 2u);

    // Walls come back in the order of the blueprint, so index 0 is the one between cells that
    // differ in z.
    GameObject& northSouth = *population.walls[0];
    EXPECT_EQ(northSouth.Parent(), populator->wallsParent.Get());
    // The position is the midpoint of the two cells: z is (3 + 4) / 2 = 3.5.
    EXPECT_EQ(northSouth.transform().Position(), glm::vec3(2, 0, 3.5f));
    ExpectSameRotation(northSouth.transform().Rotation(), Euler(0, 0, 0));
    Slot& below = SlotAt(population, 2, 3);
    Slot& above = SlotAt(population, 2, 4);
    EXPECT_TRUE(below.HasWallInDirection(Direction::NORTH()));
    EXPECT_FALSE(below.HasWallInDirection(Direction::SOUTH()));
    // Both cells refer to the same wall object, each under the side on which it sees it, so the
    // two entries always name opposite directions.
    EXPECT_EQ(above.GetWallInDirectionOrNull(Direction::SOUTH()), &northSouth);
    EXPECT_EQ(below.GetDirectionOfWallOrNull(&northSouth), &Direction::NORTH());
    EXPECT_EQ(above.GetDirectionOfWallOrNull(&northSouth), &Direction::SOUTH());
    // A cell that doesn't touch the wall answers null and does not throw.
    EXPECT_EQ(SlotAt(population, 1, 1).GetDirectionOfWallOrNull(&northSouth), nullptr);

    GameObject& eastWest = *population.walls[1];
    EXPECT_EQ(eastWest.transform().Position(), glm::vec3(1.5f, 0, 1));
    // Cells that differ in x need the wall turned by a quarter, because an unturned wall separates
    // cells that differ in z.
    ExpectSameRotation(eastWest.transform().Rotation(), Euler(0, 90, 0));
    EXPECT_EQ(SlotAt(population, 1, 1).GetWallInDirectionOrNull(Direction::EAST()), &eastWest);
    EXPECT_EQ(SlotAt(population, 2, 1).GetWallInDirectionOrNull(Direction::WEST()), &eastWest);

    // A wall that is gone no longer stands.
    scene.Destroy(&eastWest, DestroyStrategy::IMMEDIATE);
    // Neither slot was told about the destruction, so each has to notice it from the reference it
    // holds.
    EXPECT_FALSE(SlotAt(population, 1, 1).HasWallInDirection(Direction::EAST()));
    EXPECT_EQ(SlotAt(population, 2, 1).GetWallInDirectionOrNull(Direction::WEST()), nullptr);
}

// Directions are compared by address, which works because each accessor returns the same shared
// object every time.
TEST_F(Board, NeighbourChecksUseUnitSteps) {
    const LevelPopulation population = Populate(Block(2, 2));
    Slot& a = SlotAt(population, 1, 1);
    EXPECT_EQ(&a.GetDirectionToNeighbor(SlotAt(population, 1, 2)), &Direction::NORTH());
    EXPECT_EQ(&a.GetDirectionToNeighbor(SlotAt(population, 0, 1)), &Direction::WEST());
    // A neighbour is exactly one step away along one axis. The cell itself is zero steps away and
    // 2, 2 is a step along both, so neither counts.
    EXPECT_FALSE(a.IsNeighbor(a));
    EXPECT_FALSE(a.IsNeighbor(SlotAt(population, 2, 2)));
    // The message is checked too, so the exception is caught by hand; reaching the line after the
    // call means that nothing was thrown.
    try {
        a.GetDirectionToNeighbor(SlotAt(population, 2, 2));
        ADD_FAILURE() << "corner accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Not a neighbor: Slot 2-2");
    }
    // Cell 3, 1 exists, in the outer ring of this 4 by 4 board, and lies in the same row, but it
    // is two steps away.
    EXPECT_THROW(a.GetDirectionToNeighbor(SlotAt(population, 3, 1)), std::invalid_argument);
}

TEST_F(Board, CreaturesAndEggsArePlacedOnTheirCells) {
    // A block of 3 by 3 gives a board of 5 by 5, which is where the 25 leading draws in the script
    // come from.
    LevelBlueprint blueprint = Block(3, 3);
    blueprint.characters = {{1, 1, CharacterType::SPIDER}, {3, 2, CharacterType::COCKROACH}};
    blueprint.eggs = {{2, 3, CharacterType::BEETLE}};
    // 25 cells take their quarter turns first; then each creature draws its facing.
    std::vector<int> script(25, 0);
    script.push_back(2);  // spider faces EAST
    script.push_back(3);  // cockroach faces SOUTH
    random = std::make_shared<BoardTests::ScriptedRandom>(script);
    // This number is separate from the scripted integers and shows up below as the point at which
    // the idle animation starts.
    random->value = 0.75f;
    Engine::ScopedServices scripted(BoardTests::ServicesWith(random));

    const LevelPopulation population = Populate(blueprint);

    Character* spider = SlotAt(population, 1, 1).GetCharacter();
    ASSERT_NE(spider, nullptr);
    EXPECT_EQ(spider->type, CharacterType::SPIDER);
    // The object carries the plain name of its template, which TestAssets took from
    // CharacterTypeName.
    EXPECT_EQ(spider->gameObject()->Name(), "SPIDER");
    EXPECT_EQ(spider->gameObject()->Parent(), populator->charactersParent.Get());
    EXPECT_EQ(spider->transform().LocalPosition(), glm::vec3(1, 0, 1));
    EXPECT_EQ(&spider->GetDirection(), &Direction::EAST());
    ExpectSameRotation(spider->transform().Rotation(), Direction::EAST().ToRotation());
    const Engine::Animator* animator = spider->GetComponentInChildren<Engine::Animator>(true);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    // Starting part of the way through the cycle keeps creatures of one kind from moving in step.
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.75f);

    Character* cockroach = SlotAt(population, 3, 2).GetCharacter();
    ASSERT_NE(cockroach, nullptr);
    EXPECT_EQ(&cockroach->GetDirection(), &Direction::SOUTH());

    Slot& eggSlot = SlotAt(population, 2, 3);
    Egg* egg = eggSlot.GetEgg();
    ASSERT_NE(egg, nullptr);
    EXPECT_FALSE(eggSlot.HasCharacter());
    EXPECT_EQ(egg->characterType, CharacterType::BEETLE);
    // The egg sits under its own container but is handed the one for characters, along with the
    // shared assets.
    EXPECT_EQ(egg->charactersParent, populator->charactersParent);
    EXPECT_EQ(egg->a, populator->a);
    EXPECT_EQ(egg->gameObject()->Name(), "Egg");
    EXPECT_EQ(egg->gameObject()->Parent(), populator->eggsParent.Get());
    EXPECT_EQ(egg->transform().LocalPosition(), glm::vec3(2, 0, 3));
    // With no character on the cell, the common lookup falls back to the egg.
    EXPECT_EQ(&eggSlot.GetCreature(), egg);
}

// One cell holds both a character and an egg here, so the order of preference can be seen and then
// each is taken away in turn.
TEST_F(Board, CreatureLookupPrefersTheCharacterAndIgnoresDestroyedOnes) {
    LevelBlueprint blueprint = Block(2, 1);
    blueprint.characters = {{1, 1, CharacterType::SNAIL}};
    blueprint.eggs = {{1, 1, CharacterType::LADYBUG}};
    const LevelPopulation population = Populate(blueprint);
    Slot& both = SlotAt(population, 1, 1);
    EXPECT_EQ(&both.GetCreature(), both.GetCharacter());

    // Only the object is destroyed and the slot is not informed, so its lookups have to treat a
    // dead reference as empty.
    scene.Destroy(both.GetCharacter()->gameObject(), DestroyStrategy::IMMEDIATE);
    EXPECT_FALSE(both.HasCharacter());
    EXPECT_EQ(both.GetCharacter(), nullptr);
    EXPECT_EQ(&both.GetCreature(), both.GetEgg());
    both.ClearEgg();
    EXPECT_FALSE(both.HasCreature());
    try {
        // Asking for a creature on an empty cell is an error, so callers have to check HasCreature
        // first.
        both.GetCreature();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Slot has no Creature");
    }
}

TEST_F(Board, ClearRemovesTheLevelButKeepsTheContainers) {
    LevelBlueprint blueprint = Block(2, 2);
    blueprint.walls = {{1, 1, 1, 2}};
    blueprint.characters = {{1, 1, CharacterType::BEETLE}};
    blueprint.eggs = {{2, 2, CharacterType::SNAIL}};
    const LevelPopulation population = Populate(blueprint);
    // This object belongs to no container, which shows that clearing also removes loose children
    // of the level.
    Ref<GameObject> effect = level->CreateChild("Ambient particles");
    Ref<GameObject> character = SlotAt(population, 1, 1).GetCharacter()->gameObject();

    populator->Clear(DestroyStrategy::SAFE);
    // Deferred: everything still exists until the end of the frame.
    EXPECT_TRUE(effect);
    EXPECT_TRUE(population.slots[0]);
    // Finishing a frame carries out the removals that were put off.
    scene.Frame(0.01f);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(character);
    for (const Ref<Slot>& slot : population.slots) {
        EXPECT_FALSE(slot);
    }
    EXPECT_FALSE(population.walls[0]);
    // The populator keeps references to these four containers and needs them for the next level,
    // so they are emptied but not destroyed.
    ASSERT_EQ(level->ChildCount(), 4u);
    for (const Ref<GameObject>& container : {populator->slotsParent, populator->wallsParent,
                                             populator->charactersParent, populator->eggsParent}) {
        ASSERT_TRUE(container);
        EXPECT_EQ(container->ChildCount(), 0u);
    }
}

// The first board has 25 cells and the second has 9. Leftovers would show up as a larger child
// count, up to 34.
TEST_F(Board, RebuildingImmediatelyReplacesTheOldBoard) {
    const LevelPopulation first = Populate(Block(3, 3));
    const LevelPopulation second = Populate(Block(1, 1));
    for (const Ref<Slot>& slot : first.slots) {
        EXPECT_FALSE(slot);
    }
    EXPECT_EQ(second.slots.size(), 9u);
    EXPECT_EQ(populator->slotsParent->ChildCount(), 9u);
}

TEST_F(Board, RecordsOffTheBoardAreRefusedBeforeTheOldBoardIsCleared) {
    const LevelPopulation first = Populate(Block(2, 2));
    LevelBlueprint bad = Block(2, 2);
    // The block gives a 4 by 4 board with x from 0 to 3, so 7 lies outside it.
    bad.characters = {{7, 1, CharacterType::SNAIL}};
    EXPECT_THROW(Populate(bad), LevelFormatError);
    LevelBlueprint badWall = Block(2, 2);
    // The two cells touch only at a corner and share no border on which a wall could stand.
    badWall.walls = {{1, 1, 2, 2}};
    EXPECT_THROW(Populate(badWall), LevelFormatError);
    // Populate clears immediately, so slots that are still alive prove that both blueprints were
    // refused before any clearing began.
    for (const Ref<Slot>& slot : first.slots) {
        EXPECT_TRUE(slot);
    }
}

TEST(Neighbors, LookupsOnAFreshTableAreEmpty) {
    const Neighbors table;
    for (const Direction* d : Direction::ALL()) {
        EXPECT_FALSE(table.GetForDirectionOrNull(*d));
    }
    // All sides are empty and the value sought is empty as well, but that must not count as a
    // match.
    EXPECT_EQ(table.GetDirectionOfOrNull(Ref<GameObject>()), nullptr);
}

// The search follows a fixed order of directions and not the order of insertion: south is filled
// first, yet east is found first.
TEST(Neighbors, FindsTheFirstSideHoldingAnObject) {
    Engine::Scene scene;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    Neighbors table;
    table.SetForDirection(Direction::SOUTH(), a);
    table.SetForDirection(Direction::EAST(), a);
    table.SetForDirection(Direction::WEST(), b);
    EXPECT_EQ(table.GetForDirectionOrNull(Direction::EAST()).Get(), a);
    EXPECT_EQ(table.GetDirectionOfOrNull(a), &Direction::EAST());
    EXPECT_EQ(table.GetDirectionOfOrNull(b), &Direction::WEST());
    EXPECT_EQ(table.GetDirectionOfOrNull(scene.CreateObject("c")), nullptr);
    // An empty north field does not match an empty value.
    EXPECT_EQ(table.GetDirectionOfOrNull(nullptr), nullptr);

    // A destroyed object reads as an empty side, although nobody cleared the entry.
    scene.Destroy(b, DestroyStrategy::IMMEDIATE);
    EXPECT_FALSE(table.GetForDirectionOrNull(Direction::WEST()));
    // Storing null empties the side, so the search goes on to the second place where the same
    // object is held.
    table.SetForDirection(Direction::EAST(), nullptr);
    EXPECT_EQ(table.GetDirectionOfOrNull(a), &Direction::SOUTH());
}

// The two numbers are the step in x and in z; west is one step down in x.
TEST(Neighbors, InvalidDirectionMessageCarriesTheStep) {
    EXPECT_STREQ(Neighbors::InvalidDirectionException(Direction::WEST()).what(),
                 "Invalid DirectionVector supplied: -1, 0");
}

}  // namespace
