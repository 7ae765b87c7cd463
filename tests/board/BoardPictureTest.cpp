// The board picture: what it reads from a picture, what it prints, and that the two agree.

#include "board/BoardPicture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::Levels::BoardPicture;
using Game::Levels::CharacterType;
using Game::Levels::LevelBlueprint;

// The cells of a blueprint's rectangle as a board has them: platforms with their creature,
// egg and the walls on their east and south sides, and the cells without a platform.
std::vector<BoardPicture::Cell> CellsOf(const LevelBlueprint& blueprint) {
    // Cells are listed by x and then by z, both counted from 1 up to the largest platform
    // coordinate. Creatures, eggs or walls outside that rectangle get no cell.
    std::vector<BoardPicture::Cell> cells;
    for (int x = 1; x <= blueprint.GetPlatformMaxX(); ++x) {
        for (int z = 1; z <= blueprint.GetPlatformMaxZ(); ++z) {
            // A cell starts out with its coordinates alone. If no platform matches them it's still
            // added, as a gap in the board.
            BoardPicture::Cell cell;
            cell.x = x;
            cell.z = z;
            for (const auto& platform : blueprint.platforms) {
                if (platform.x == x && platform.z == z) {
                    cell.platform = true;
                    cell.goal = platform.goal;
                }
            }
            for (const auto& character : blueprint.characters) {
                if (character.x == x && character.z == z) {
                    cell.character = character.type;
                }
            }
            for (const auto& egg : blueprint.eggs) {
                if (egg.x == x && egg.z == z) {
                    cell.egg = egg.characterType;
                }
            }
            for (const auto& wall : blueprint.walls) {
                // Once found, a wall stays set while the remaining walls are looked at. The east
                // wall belongs to the cell with the smaller x, so the far side doesn't get it too.
                cell.wallEast = cell.wallEast ||
                                (wall.x1 == x && wall.z1 == z && wall.x2 == x + 1 && wall.z2 == z);
                // South is towards smaller z, and the wall's first end is the one with the smaller
                // z. The wall from (2, 1) to (2, 2) is therefore set on cell (2, 2). A wall with
                // its ends the other way round would match neither test.
                cell.wallSouth = cell.wallSouth ||
                                 (wall.x1 == x && wall.z1 == z - 1 && wall.x2 == x && wall.z2 == z);
            }
            cells.push_back(cell);
        }
    }
    return cells;
}

TEST(BoardPicture, EachKindHasOneLetterAndEachLetterOneKind) {
    std::string letters;
    // Goes through the type numbers from 0 and takes each letter back to its type. An egg is
    // written as the digit of its type's number, which holds for as long as there are at most ten
    // types.
    for (int value = 0; value < Game::Levels::CHARACTER_TYPE_COUNT; ++value) {
        const auto type = static_cast<CharacterType>(value);
        const char letter = BoardPicture::CreatureLetter(type);
        EXPECT_EQ(BoardPicture::CreatureForLetter(letter), type) << letter;
        EXPECT_EQ(BoardPicture::EggLetter(type), static_cast<char>('0' + value));
        letters += letter;
    }
    // Spells out the order of the types as well as their letters: the l stands at index 3, so the
    // egg of that type is written 3. Reordering the types would change the meaning of pictures
    // already written.
    EXPECT_EQ(letters, "sphlbmcer");
    EXPECT_THROW(BoardPicture::CreatureForLetter('x'), std::invalid_argument);
    EXPECT_THROW(BoardPicture::Parse("s x ."), std::invalid_argument);
}

TEST(BoardPicture, ReadsPlatformsGoalsCreaturesEggsAndWalls) {
    const LevelBlueprint blueprint = BoardPicture::Parse(R"(
        G 3 _
          -
        s .|e
    )");
    // Two in the upper row, where the underscore stands for a cell without a platform, and three
    // in the lower one. A creature, an egg or a goal stands on a platform of its own.
    ASSERT_EQ(blueprint.platforms.size(), 5u);
    EXPECT_TRUE(blueprint.platforms[0].goal);
    EXPECT_EQ(blueprint.platforms[0].x, 1);
    // The upper row of the picture has the larger z, so the goal in the first column is at (1, 2)
    // and the snail's row is z = 1.
    EXPECT_EQ(blueprint.platforms[0].z, 2);
    ASSERT_EQ(blueprint.eggs.size(), 1u);
    EXPECT_EQ(blueprint.eggs[0].characterType, CharacterType::LADYBUG);
    EXPECT_EQ(blueprint.eggs[0].x, 2);
    EXPECT_EQ(blueprint.eggs[0].z, 2);
    ASSERT_EQ(blueprint.characters.size(), 2u);
    EXPECT_EQ(blueprint.characters[0].type, CharacterType::SNAIL);
    EXPECT_EQ(blueprint.characters[1].type, CharacterType::BEETLE);
    EXPECT_EQ(blueprint.characters[1].x, 3);
    EXPECT_EQ(blueprint.characters[1].z, 1);
    ASSERT_EQ(blueprint.walls.size(), 2u);
    // Between (2, 1) and (2, 2), then between (2, 1) and (3, 1).
    EXPECT_EQ(blueprint.walls[0].x1, 2);
    EXPECT_EQ(blueprint.walls[0].z1, 1);
    EXPECT_EQ(blueprint.walls[0].z2, 2);
    EXPECT_EQ(blueprint.walls[1].x2, 3);
}

TEST(BoardPicture, PrintsWhatItReads) {
    // The pictures must come back character for character, so they're written as the printer does
    // it: no blanks at the end of a line, a line of walls only where there are some, and a line
    // break at the end.
    for (const std::string picture : {"s . G\n", "G 3 _\n  -\ns .|e\n", ". . .\n-   -\nr|m 8\n"}) {
        EXPECT_EQ(BoardPicture::Print(CellsOf(BoardPicture::Parse(picture))), picture);
    }
}

TEST(BoardPicture, PrintsCreaturesOffThePlatformsAndIndents) {
    // A creature on the empty ring widens the picture; a place without a cell is blank.
    std::vector<BoardPicture::Cell> cells = CellsOf(BoardPicture::Parse("s G\n"));
    // This cell isn't a platform and is added last, yet has to be printed first in its row: the
    // place comes from the coordinates and not from the order of the list.
    BoardPicture::Cell ring;
    ring.x = 0;
    ring.z = 1;
    ring.character = CharacterType::SPIDER;
    cells.push_back(ring);
    // The second argument is put in front of the line. The row then starts at x = 0 with the p,
    // before the cells at x = 1 and x = 2.
    EXPECT_EQ(BoardPicture::Print(cells, "  "), "  p s G\n");
    BoardPicture::Cell above;
    above.x = 2;
    above.z = 2;
    above.egg = CharacterType::SNAIL;
    cells.push_back(above);
    // Each column is two characters wide and the picture now starts at x = 0, so the egg at x = 2
    // stands after 2 * 2 = 4 blanks. Its row comes first because its z is larger.
    EXPECT_EQ(BoardPicture::Print(cells), "    0\np s G\n");
}

}  // namespace
