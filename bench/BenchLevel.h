// The benchmarks' big board: 10 by 10 platforms, 29 creatures of every kind in the three lowest
// rows, a spider alone in the top row between two walls (they stop it instead of letting it run
// off), and one goal no one reaches.
#pragma once

#include "board/CharacterType.h"
#include "board/LevelBlueprint.h"

inline Game::Levels::LevelBlueprint BenchLevel() {
    using Game::Levels::CharacterType;
    Game::Levels::LevelBlueprint level;
    for (int x = 1; x <= 10; ++x) {
        for (int z = 1; z <= 10; ++z) {
            level.platforms.emplace_back(x, z, x == 10 && z == 6);
        }
    }
    int placed = 0;
    for (int z = 1; z <= 3 && placed < 29; ++z) {
        for (int x = 1; x <= 10 && placed < 29; ++x) {
            level.characters.emplace_back(x, z, static_cast<CharacterType>(placed % 9));
            ++placed;
        }
    }
    level.characters.emplace_back(1, 10, CharacterType::SPIDER);
    level.walls.emplace_back(0, 10, 1, 10);
    level.walls.emplace_back(10, 10, 11, 10);
    level.metadata.solutionString = "1,10,E 10,10,W";
    return level;
}
