// The one reader and printer of the ASCII board that tests, tools and traces share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/CharacterType.h"
#include "board/LevelBlueprint.h"

namespace Game::Slots {
class Slot;
}

namespace Game::Levels {

// A board picture: one line per row, the top line is the highest z; cells sit at even columns
// (x = 1, 2, ... from the left, after removing the common indentation) and the odd columns
// hold ' ' or '|', a wall between the two cells beside it. A line of only ' ' and '-' between
// two rows puts a wall between the cells above and below each '-'. The lowest row is z = 1.
//   '.' platform     'G' goal         '_' no platform
//   s snail  p spider  h grasshopper  l ladybug  b butterfly  m bumblebee  c caterpillar
//   e beetle  r cockroach  (on a platform)     '0'..'8' an egg of that creature kind
//
//       . . . G
//       s . .|.
class BoardPicture {
  public:
    // What the printer needs to know of one cell of a board.
    struct Cell {
        int x = 0;
        int z = 0;
        bool platform = false;
        // An open goal.
        bool goal = false;
        std::optional<CharacterType> character;
        // The kind that hatches from the egg on the cell.
        std::optional<CharacterType> egg;
        bool wallEast = false;
        bool wallSouth = false;
    };

    // 's' for SNAIL, 'p' for SPIDER, ...; the eggs are '0' + the kind's value.
    static char CreatureLetter(CharacterType type);
    static char EggLetter(CharacterType type);
    // Throws std::invalid_argument "Unknown cell in board picture: " + the letter.
    static CharacterType CreatureForLetter(char letter);

    // The blueprint of a picture: platforms row by row from the top, walls where they are read.
    static LevelBlueprint Parse(std::string_view picture);

    // Columns 1 to the largest x of a platform and rows 1 to the largest z of one, widened to
    // every cell that holds a creature or an egg (a creature may stand on the empty ring). A
    // place that is not among the cells shows as ' '. Each line starts with `indent`.
    static std::string Print(const std::vector<Cell>& cells, std::string_view indent = "");
    // The cells of a live board.
    static std::vector<Cell> CellsOf(const std::vector<const Slots::Slot*>& slots);
};

}  // namespace Game::Levels
