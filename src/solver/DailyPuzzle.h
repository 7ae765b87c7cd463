// The daily puzzle: a level made from the date alone, proven optimal by the solver, measured,
// and as hard as its weekday asks, so that every player with the same creature kinds gets the
// same puzzle on the same day, on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/LevelBlueprint.h"
#include "foundation/CalendarDate.h"
#include "solver/CompactBoard.h"
#include "solver/DailyRules.h"
#include "solver/KindRules.h"
#include "solver/LevelAnalysis.h"

namespace Game::Solver {

// Part of every seed. Raise it whenever a change makes any date's puzzle differ (the generator,
// its weekday bands, the rules, the analysis or the movement rules): the golden file of the
// tests says when. Players then get new puzzles from the day they update, all of them alike.
inline constexpr int DAILY_GENERATOR_VERSION = 1;

// How hard the puzzle of a weekday is, on the difficulty measure of the levels.
struct DailyBand {
    int weekday;           // 1 for Monday to 7 for Sunday
    const char* name;      // "gentle" to "hard", for the command line
    double minDifficulty;  // inclusive
    double maxDifficulty;  // exclusive
};
const DailyBand& DailyBandFor(int isoWeekday);

struct DailyRequest {
    Tolvik::Dates::CalendarDate date;
    // The character types the puzzle may use, for creatures and eggs; empty: all of them.
    std::vector<int> kinds;
    // Whether eggs may lie on the board.
    bool eggs = true;
    int version = DAILY_GENERATOR_VERSION;
};

// The seed of a request: the version, the date, the kinds and whether eggs are allowed,
// mixed by integer arithmetic only.
std::uint64_t DailySeed(const DailyRequest& request);

struct DailyPuzzle {
    Tolvik::Dates::CalendarDate date;
    int version = DAILY_GENERATOR_VERSION;
    std::uint64_t seed = 0;
    std::vector<int> kinds;  // sorted, as used
    bool eggs = true;
    DailyBand band{};
    LevelLayout layout;
    Levels::LevelBlueprint blueprint;  // standardized, with its solution
    LevelAnalysis analysis;
    double difficulty = 0.0;
    // False only when no board of the band passed the rules within the generator's budget and
    // the nearest one that did was taken.
    bool inBand = true;
    int candidates = 0;                // boards analysed
    int passingCandidates = 0;         // of those, the ones that kept to every rule
    std::uint64_t statesExplored = 0;  // positions over all of them

    int OptimalLength() const { return analysis.OptimalLength(); }
};

// The day's puzzle. The same request gives the same puzzle with the same rules, whatever the
// machine, the standard library or the time it takes: the generator draws from the project's
// seeded source with its own integer mapping, and its budget counts boards and positions, not
// time. Throws std::invalid_argument for an unknown kind, and std::runtime_error "No daily
// puzzle keeps to the rules with these kinds: " when a few kinds cannot make one.
DailyPuzzle MakeDailyPuzzle(const DailyRequest& request,
                            const KindRules& rules = KindRules::Default());

}  // namespace Game::Solver
