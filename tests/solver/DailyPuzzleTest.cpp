// The daily puzzle: fixed dates give fixed level texts, which only a new generator version
// changes, and the puzzles of sixty days in a row are proven optimal by the solver and keep to
// every rule, as hard as their weekdays ask.
//   BURROW_UPDATE_GOLDEN=1 build/tests/burrow_solver_tests --gtest_filter='DailyPuzzle.Golden*'
// rewrites the golden file after a change that was meant, with the version raised.
#include "solver/DailyPuzzle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/LevelReader.h"
#include "board/LevelRules.h"
#include "board/LevelWriter.h"
#include "solver/BlueprintLayout.h"
#include "solver/Difficulty.h"
#include "solver/Solver.h"

namespace Game::Solver {
namespace {

using Tolvik::Dates::CalendarDate;

const std::filesystem::path GOLDEN =
    std::filesystem::path(BURROW_TEST_DATA) / "daily" / "puzzles.txt";

// The kinds of packs 1 and 2: snail, spider, grasshopper, ladybug, caterpillar, beetle.
const std::vector<int> FIRST_PACKS = {0, 1, 2, 3, 6, 7};

struct GoldenCase {
    const char* date;
    const char* kindsName;
    std::vector<int> kinds;
};

// A week, Monday to Sunday, and its ends again with the kinds of a new player.
const std::vector<GoldenCase>& GoldenCases() {
    static const std::vector<GoldenCase> cases = {
        {"2026-03-02", "all", {}},
        {"2026-03-03", "all", {}},
        {"2026-03-04", "all", {}},
        {"2026-03-05", "all", {}},
        {"2026-03-06", "all", {}},
        {"2026-03-07", "all", {}},
        {"2026-03-08", "all", {}},
        {"2026-03-02", "packs-1-2", FIRST_PACKS},
        {"2026-03-08", "packs-1-2", FIRST_PACKS},
    };
    return cases;
}

DailyRequest RequestOf(const GoldenCase& c, int version = DAILY_GENERATOR_VERSION) {
    DailyRequest request;
    request.date = *CalendarDate::Parse(c.date);
    request.kinds = c.kinds;
    request.version = version;
    return request;
}

std::string SeedText(std::uint64_t seed) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(seed));
    return text;
}

// "2026-03-02 all 695cf080bb0c0204 {level text}"
std::string GoldenLine(const GoldenCase& c) {
    const DailyPuzzle puzzle = MakeDailyPuzzle(RequestOf(c));
    return std::string(c.date) + " " + c.kindsName + " " + SeedText(puzzle.seed) + " " +
           Levels::LevelWriter::Write(puzzle.blueprint);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DailyPuzzle, GoldenDatesGiveTheirLevelTexts) {
    std::vector<std::string> lines;
    for (const GoldenCase& c : GoldenCases()) {
        lines.push_back(GoldenLine(c));
    }
    if (std::getenv("BURROW_UPDATE_GOLDEN") != nullptr) {
        std::ofstream out(GOLDEN);
        out << "version " << DAILY_GENERATOR_VERSION << "\n";
        for (const std::string& line : lines) {
            out << line << "\n";
        }
        GTEST_SKIP() << "wrote " << GOLDEN;
    }
    std::istringstream golden(ReadFile(GOLDEN));
    std::string header;
    std::getline(golden, header);
    ASSERT_EQ(header, "version " + std::to_string(DAILY_GENERATOR_VERSION))
        << "the generator's version changed: rewrite " << GOLDEN << " (see the top of this test)";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string expected;
        std::getline(golden, expected);
        EXPECT_EQ(lines[i], expected)
            << "the puzzle of " << GoldenCases()[i].date << " (" << GoldenCases()[i].kindsName
            << ") changed without a new generator version: raise DAILY_GENERATOR_VERSION and "
               "rewrite the golden file, or undo the change";
    }
}

// The version is part of the seed: another version gives every date another puzzle.
TEST(DailyPuzzle, AnotherVersionGivesOtherPuzzles) {
    for (const GoldenCase& c : GoldenCases()) {
        SCOPED_TRACE(std::string(c.date) + " " + c.kindsName);
        const auto text = [&c](int version) {
            return Levels::LevelWriter::Write(MakeDailyPuzzle(RequestOf(c, version)).blueprint);
        };
        EXPECT_NE(text(DAILY_GENERATOR_VERSION + 1), text(DAILY_GENERATOR_VERSION));
    }
}

TEST(DailyPuzzle, TheSeedMixesVersionDateKindsAndEggs) {
    DailyRequest base;
    base.date = CalendarDate(2026, 3, 2);
    const std::uint64_t seed = DailySeed(base);
    DailyRequest other = base;
    other.version = base.version + 1;
    EXPECT_NE(DailySeed(other), seed);
    other = base;
    other.date = base.date.AddDays(1);
    EXPECT_NE(DailySeed(other), seed);
    other = base;
    other.kinds = FIRST_PACKS;
    EXPECT_NE(DailySeed(other), seed);
    other = base;
    other.eggs = false;
    EXPECT_NE(DailySeed(other), seed);
    // The kinds are a set: their order and repeats do not matter, and all of them is the default.
    DailyRequest listed = base;
    listed.kinds = {8, 7, 6, 5, 4, 3, 2, 1, 0, 0};
    EXPECT_EQ(DailySeed(listed), seed);
}

TEST(DailyPuzzle, RefusesUnknownKinds) {
    DailyRequest request;
    request.date = CalendarDate(2026, 3, 2);
    request.kinds = {0, 9};
    EXPECT_THROW(MakeDailyPuzzle(request), std::invalid_argument);
}

std::vector<Swipe> ParseSolution(const std::string& text) {
    std::vector<Swipe> swipes;
    std::istringstream in(text);
    for (std::string move; in >> move;) {
        int x = 0;
        int z = 0;
        char direction = 0;
        EXPECT_EQ(std::sscanf(move.c_str(), "%d,%d,%c", &x, &z, &direction), 3) << move;
        swipes.push_back({x, z, static_cast<int>(std::string_view(HEADING_NAMES).find(direction))});
    }
    return swipes;
}

// Everything a player relies on, from the level text alone: it reads back as a level that
// ships, the solver proves its stored solution optimal and the solution plays to the end, and
// the puzzle keeps to the rules and to its weekday's band.
void ExpectAGoodPuzzle(const DailyPuzzle& puzzle, const std::vector<int>& kinds) {
    const std::string text = Levels::LevelWriter::Write(puzzle.blueprint);
    const Levels::LevelBlueprint read = Levels::LevelReader::Parse(text, "daily");
    EXPECT_TRUE(Levels::LevelRules::Problems(read).empty());
    const LevelLayout layout = LayoutOf(read);
    const CompactBoard board(layout);

    const SearchResult proof = Solver(board).Solve();
    ASSERT_EQ(proof.status, SearchResult::Status::SOLVED);
    const std::vector<Swipe> stored = ParseSolution(read.metadata.solutionString);
    EXPECT_EQ(stored.size(), proof.solution.size()) << "the stored solution is not optimal";
    EXPECT_EQ(static_cast<int>(stored.size()), puzzle.OptimalLength());
    Position position = board.InitialPosition();
    Outcome out = board.MakeOutcome();
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const int cell = board.Cell(stored[i].x, stored[i].z);
        ASSERT_TRUE(IsCharacter(position.cells[cell])) << "move " << i + 1;
        board.Plan(position, cell, stored[i].heading, out);
        ASSERT_TRUE(out.Changes()) << "move " << i + 1;
        CompactBoard::Apply(position, out);
        const auto phase = CompactBoard::Judge(position, out);
        ASSERT_EQ(phase, i + 1 == stored.size() ? CompactBoard::Phase::COMPLETED
                                                : CompactBoard::Phase::ONGOING)
            << "move " << i + 1;
    }

    // The generator's own analysis, judged again on the board read back.
    EXPECT_EQ(puzzle.analysis.solution, stored);
    const DailyVerdict verdict = JudgeDailyPuzzle(layout, board, puzzle.analysis, kinds, true);
    EXPECT_TRUE(verdict.Accepted()) << testing::PrintToString(verdict.Problems());
    EXPECT_EQ(Difficulty(puzzle.analysis), puzzle.difficulty);
    EXPECT_TRUE(puzzle.inBand);
    EXPECT_GE(puzzle.difficulty, puzzle.band.minDifficulty);
    EXPECT_LT(puzzle.difficulty, puzzle.band.maxDifficulty);
    EXPECT_EQ(puzzle.band.weekday, puzzle.date.IsoWeekday());
}

std::vector<int> AllKinds() {
    std::vector<int> kinds;
    for (int t = 0; t < KindRules::KIND_COUNT; ++t) {
        kinds.push_back(t);
    }
    return kinds;
}

TEST(DailyPuzzle, SixtyDaysInARowAreProvenAndKeepToTheRules) {
    double sum[8] = {};
    int count[8] = {};
    const CalendarDate first(2026, 3, 2);
    for (int day = 0; day < 60; ++day) {
        DailyRequest request;
        request.date = first.AddDays(day);
        SCOPED_TRACE(request.date.Iso());
        const DailyPuzzle puzzle = MakeDailyPuzzle(request);
        ExpectAGoodPuzzle(puzzle, AllKinds());
        sum[request.date.IsoWeekday()] += puzzle.difficulty;
        ++count[request.date.IsoWeekday()];
    }
    // Gentle on Monday, rising to hard on Sunday.
    for (int weekday = 2; weekday <= 7; ++weekday) {
        EXPECT_GT(sum[weekday] / count[weekday], sum[weekday - 1] / count[weekday - 1])
            << "weekday " << weekday;
    }
}

TEST(DailyPuzzle, TwoWeeksWithTheKindsOfANewPlayer) {
    const CalendarDate first(2026, 3, 2);
    for (int day = 0; day < 14; ++day) {
        DailyRequest request;
        request.date = first.AddDays(day);
        request.kinds = FIRST_PACKS;
        SCOPED_TRACE(request.date.Iso());
        ExpectAGoodPuzzle(MakeDailyPuzzle(request), FIRST_PACKS);
    }
}

}  // namespace
}  // namespace Game::Solver
