// Which creature kinds the daily puzzle may use for a player: those the player has met in the
// packs, read from the shipped levels themselves, so that a new pack brings its kinds along.
#pragma once

#include <vector>

#include "progress/LevelPack.h"

namespace Game::Persistence {

class Progress;

// The character types of the creatures and eggs of some levels, and whether eggs lie there.
struct MetKinds {
    std::vector<int> kinds;  // sorted, each once
    bool eggs = false;

    bool operator==(const MetKinds&) const = default;
};

// The daily uses the kinds of these packs whatever the player has done, so that it is a
// puzzle of pushing and hatching from the first day on.
inline constexpr int DAILY_FIRST_PACKS = 2;

// The kinds in every level of the packs numbered `packNumbers`, as `packs` gives their sizes,
// read through the process's resource folder. Throws std::invalid_argument "Unknown pack: "
// for a number that is not among `packs`, and the reader's LevelFormatError for a level file
// that is missing or bad.
MetKinds KindsOfPacks(const std::vector<Game::Assets::LevelPack>& packs,
                      const std::vector<int>& packNumbers);

// The packs whose kinds the daily uses: 1 to DAILY_FIRST_PACKS, and every pack completed,
// given as a test of a pack number.
template <class IsCompleted>
std::vector<int> DailyPacks(const std::vector<Game::Assets::LevelPack>& packs,
                            IsCompleted isCompleted) {
    std::vector<int> numbers;
    for (const auto& pack : packs) {
        if (pack.number <= DAILY_FIRST_PACKS || isCompleted(pack.number)) {
            numbers.push_back(pack.number);
        }
    }
    return numbers;
}

// The daily's kinds for the player whose progress this is.
MetKinds DailyKinds(const Progress& progress);

}  // namespace Game::Persistence
