#pragma once

#include <vector>

#include "progress/ProgressConfiguration.h"
#include "progress/ProgressFile.h"

namespace Burrow::Testing {

// The record the crash helper saves for a coin count: every field follows from the
// coins, so a record put together from two saves shows up at once.
inline Game::Persistence::ProgressFile CrashRecord(int coins) {
    using Game::Persistence::LevelId;
    std::vector<LevelId> completed;
    for (int pack = 1; pack <= coins % 5; ++pack) {
        completed.emplace_back(pack, coins % 40 + pack);
    }
    return {LevelId(coins % 3 + 1, coins % 50 + 1),
            std::move(completed),
            coins,
            Game::Persistence::RegeneratingItemStatus(coins % 4, coins * 1000LL),
            coins % 2 == 1,
            coins % 3 == 0};
}

inline Game::Persistence::ProgressConfiguration CrashConfiguration() {
    Game::Persistence::ProgressConfiguration configuration;
    configuration.levelPacks = {{1, 50, 0}, {2, 50, 0}, {3, 50, 0}};
    return configuration;
}

}  // namespace Burrow::Testing
