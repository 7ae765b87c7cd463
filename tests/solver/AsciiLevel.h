// Test boards drawn as text, and the positions of a compact board drawn back.
#pragma once

#include <string>
#include <vector>

#include "solver/CompactBoard.h"

namespace Game::Solver::Testing {

// Boards drawn as text, north row first, one character per platform-area cell:
//   ' ' no platform, '.' platform, 'o' open goal,
//   characters S snail, P spider, G grasshopper, L ladybug, F butterfly, B bumblebee,
//   C caterpillar, T beetle, R cockroach; the same letters in lower case are eggs.
// The south-west character is cell (1, 1).
inline constexpr char KIND_LETTERS[] = "SPGLFBCTR";

inline LevelLayout ParseLevel(const std::vector<std::string>& rows,
                              const std::vector<LevelLayout::Wall>& walls = {}) {
    LevelLayout level;
    const int height = static_cast<int>(rows.size());
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            const int x = c + 1;
            const int z = height - r;
            if (ch == ' ') {
                continue;
            }
            level.platforms.push_back({x, z, ch == 'o'});
            if (ch == '.' || ch == 'o') {
                continue;
            }
            for (int t = 0; KIND_LETTERS[t] != '\0'; ++t) {
                if (ch == KIND_LETTERS[t]) {
                    level.characters.push_back({x, z, t});
                } else if (ch == KIND_LETTERS[t] - 'A' + 'a') {
                    level.eggs.push_back({x, z, t});
                }
            }
        }
    }
    level.walls = walls;
    return level;
}

// The platform area of a position in the same notation; a goal that has been closed shows as a
// plain platform, an egg lying on an open goal as its egg letter.
inline std::vector<std::string> Draw(const CompactBoard& board, const Position& position) {
    std::vector<std::string> rows;
    for (int z = board.Height() - 2; z >= 1; --z) {
        std::string row;
        for (int x = 1; x <= board.Width() - 2; ++x) {
            const int cell = board.Cell(x, z);
            const Occupant o = position.cells[cell];
            if (!board.HasPlatform(cell)) {
                row += ' ';
            } else if (IsCharacter(o)) {
                row += KIND_LETTERS[TypeOf(o)];
            } else if (IsEgg(o)) {
                row += static_cast<char>(KIND_LETTERS[TypeOf(o)] - 'A' + 'a');
            } else {
                row += (board.GoalBit(cell) & position.openGoals) ? 'o' : '.';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// A position as a map key: its cells and open goals as bytes. (Pairs of vectors of bytes as
// keys trip a false -Wstringop-overread of GCC 12 at -O3.)
inline std::string KeyOf(const Position& position) {
    std::string key(position.cells.begin(), position.cells.end());
    key.append(reinterpret_cast<const char*>(&position.openGoals), sizeof position.openGoals);
    return key;
}

}  // namespace Game::Solver::Testing
