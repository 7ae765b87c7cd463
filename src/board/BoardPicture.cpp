// The board picture's letter table, its reader and its printer.
#include "board/BoardPicture.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/Egg.h"
#include "board/Slot.h"

namespace Game::Levels {

namespace {

// Indexed by the kind's value.
constexpr const char* CREATURE_LETTERS = "sphlbmcer";

// A line of spaces alone is no wall line, hence the search for at least one dash. A dash mixed
// with other signs makes the line a row of cells.
bool IsWallLine(const std::string& line) {
    return line.find('-') != std::string::npos && line.find_first_not_of(" -") == std::string::npos;
}

}  // namespace

// The letter's place is the enum value, so value 0 gives s and value 3 gives l. The letters must
// keep the order of CharacterType, and the index is not checked.
char BoardPicture::CreatureLetter(CharacterType type) {
    return CREATURE_LETTERS[static_cast<int>(type)];
}

// One digit per egg keeps each cell one character wide, which holds for values up to 9. Value 3
// prints as 3, and Parse turns it back by subtracting '0'.
char BoardPicture::EggLetter(CharacterType type) {
    return static_cast<char>('0' + static_cast<int>(type));
}

// The reverse of CreatureLetter, by search. Case counts, and a letter outside the table throws,
// which is how Parse rejects an unknown cell.
CharacterType BoardPicture::CreatureForLetter(char letter) {
    for (int value = 0; value < CHARACTER_TYPE_COUNT; ++value) {
        if (CREATURE_LETTERS[value] == letter) {
            return static_cast<CharacterType>(value);
        }
    }
    throw std::invalid_argument(std::string("Unknown cell in board picture: ") + letter);
}

// Cells stand in the even text columns and walls between them, with x counted from 1 at the left
// and z from 1 at the bottom. Take the lines "s|.", "-" and ". G": s is at (1,2), the bar parts it
// from (2,2), the dash parts (1,2) from (1,1), and the goal is at (2,1).
LevelBlueprint BoardPicture::Parse(std::string_view picture) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(picture)};
    for (std::string line; std::getline(stream, line);) {
        // Blank lines are dropped, so a picture may start and end with a line break. A row of the
        // board without any cell must therefore be written with underscores, or the rows above it
        // move down by one.
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
                line.pop_back();
            }
            lines.push_back(line);
        }
    }
    // The margin shared by all lines is cut off, so the leftmost sign lands in column 1. An empty
    // first column needs an underscore somewhere to hold its place. No line here is blank, so the
    // search finds a sign in each.
    std::size_t indent = std::string::npos;
    for (const auto& line : lines) {
        indent = std::min(indent, line.find_first_not_of(' '));
    }
    for (auto& line : lines) {
        line = line.substr(indent);
    }
    // The text runs from the top down but z grows upwards, so the rows have to be counted before
    // the first one can get its number.
    int rows = 0;
    for (const auto& line : lines) {
        rows += IsWallLine(line) ? 0 : 1;
    }

    LevelBlueprint blueprint;
    int z = rows + 1;
    for (const std::string& line : lines) {
        if (IsWallLine(line)) {
            // Between the row above (z) and the row below (z - 1).
            for (std::size_t column = 0; column < line.size(); column += 2) {
                if (line[column] == '-') {
                    const int x = static_cast<int>(column / 2) + 1;
                    blueprint.walls.emplace_back(x, z - 1, x, z);
                }
            }
            continue;
        }
        --z;
        for (std::size_t column = 0; column < line.size(); ++column) {
            const char cell = line[column];
            const int x = static_cast<int>(column / 2) + 1;
            // Only a bar means something in an odd column. Other signs there are passed over
            // without an error, so cells must keep to the even columns.
            if (column % 2 == 1) {
                if (cell == '|') {
                    blueprint.walls.emplace_back(x, z, x + 1, z);
                }
                continue;
            }
            if (cell == '_' || cell == ' ') {
                continue;
            }
            // Creatures and eggs get a platform beneath them too, as their sign leaves no room to
            // say otherwise.
            blueprint.platforms.emplace_back(x, z, cell == 'G');
            if (cell == '.' || cell == 'G') {
                continue;
            }
            // The cast is needed because isdigit is undefined for a negative char.
            if (std::isdigit(static_cast<unsigned char>(cell))) {
                blueprint.eggs.emplace_back(x, z, static_cast<CharacterType>(cell - '0'));
            } else {
                blueprint.characters.emplace_back(x, z, CreatureForLetter(cell));
            }
        }
    }
    return blueprint;
}

// The map points into the caller's cells, and of two cells at one place the later one is printed.
// Without cells, top stays 0 below bottom 1, so the loop does not run and the text is empty.
std::string BoardPicture::Print(const std::vector<Cell>& cells, std::string_view indent) {
    std::map<std::pair<int, int>, const Cell*> at;
    int right = 0;
    int top = 0;
    for (const Cell& cell : cells) {
        at[{cell.x, cell.z}] = &cell;
        if (cell.platform) {
            right = std::max(right, cell.x);
            top = std::max(top, cell.z);
        }
    }
    // The frame starts at 1 even when the first columns are bare, so x can be read off the
    // picture. Only a creature or egg beyond the edge widens it to the left or downwards.
    int left = 1;
    int bottom = 1;
    for (const Cell& cell : cells) {
        if (cell.character || cell.egg) {
            left = std::min(left, cell.x);
            right = std::max(right, cell.x);
            bottom = std::min(bottom, cell.z);
            top = std::max(top, cell.z);
        }
    }
    const auto find = [&](int x, int z) -> const Cell* {
        const auto found = at.find({x, z});
        return found != at.end() ? found->second : nullptr;
    };
    // One sign must stand for the whole cell, so the order decides: a creature hides an egg, and
    // either hides the goal. Parsing a printed picture cannot bring back what was hidden.
    const auto glyph = [](const Cell* cell) {
        if (cell == nullptr) {
            return ' ';
        }
        if (cell->character) {
            return CreatureLetter(*cell->character);
        }
        if (cell->egg) {
            return EggLetter(*cell->egg);
        }
        if (cell->goal) {
            return 'G';
        }
        return cell->platform ? '.' : '_';
    };
    std::string out;
    for (int z = top; z >= bottom; --z) {
        std::string row(indent);
        for (int x = left; x <= right; ++x) {
            const Cell* cell = find(x, z);
            row += glyph(cell);
            if (x < right) {
                row += cell != nullptr && cell->wallEast ? '|' : ' ';
            }
        }
        out += row + '\n';
        // Walls are drawn between two rows only, so a south wall of the lowest row does not show,
        // just as an east wall of the last column does not.
        if (z > bottom) {
            std::string walls(indent);
            bool any = false;
            for (int x = left; x <= right; ++x) {
                const Cell* cell = find(x, z);
                const bool wall = cell != nullptr && cell->wallSouth;
                any = any || wall;
                walls += wall ? '-' : ' ';
                if (x < right) {
                    walls += ' ';
                }
            }
            if (any) {
                // At least one dash is present here, so the search for the last sign succeeds and
                // trims only the spaces after it.
                out += walls.substr(0, walls.find_last_not_of(' ') + 1) + '\n';
            }
        }
    }
    return out;
}

// The cells are copies, so they can be printed after the board has moved on. The slot pointers
// must not be null.
std::vector<BoardPicture::Cell> BoardPicture::CellsOf(
    const std::vector<const Slots::Slot*>& slots) {
    using Tolvik::Data::Spatial::Direction;
    std::vector<Cell> cells;
    cells.reserve(slots.size());
    for (const Slots::Slot* slot : slots) {
        Cell cell;
        cell.x = slot->x;
        cell.z = slot->z;
        cell.platform = slot->HasPlatform();
        cell.goal = slot->HasGoal();
        if (const Characters::Character* character = slot->GetCharacter()) {
            cell.character = character->GetType();
        }
        if (const Characters::Egg* egg = slot->GetEgg()) {
            cell.egg = egg->GetCharacterType();
        }
        // East and south are enough, because Print draws a wall only to the right of its cell or
        // below it.
        cell.wallEast = slot->HasWallInDirection(Direction::EAST());
        cell.wallSouth = slot->HasWallInDirection(Direction::SOUTH());
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace Game::Levels
