// The rules of the daily puzzle: the creature tracker that tells which creature moved where
// creatures of one kind look alike, and each rule at its boundary.
#include "solver/DailyRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/AsciiLevel.h"

namespace Game::Solver {
namespace {

using Testing::ParseLevel;

struct Moved {
    int x, z, type, hatchedAtMove;
    bool moved;
    bool operator==(const Moved&) const = default;
};

std::vector<Moved> Track(const LevelLayout& level, const std::vector<Swipe>& swipes) {
    const CompactBoard board(level);
    std::vector<Moved> out;
    for (const TrackedCreature& c : TrackCreatures(board, swipes)) {
        out.push_back({c.x, c.z, c.type, c.hatchedAtMove, c.moved});
    }
    return out;
}

constexpr int SNAIL = 0, SPIDER = 1, GRASSHOPPER = 2, BUTTERFLY = 4, CATERPILLAR = 6, BEETLE = 7;

TEST(TrackCreatures, TellsCreaturesOfOneKindApart) {
    struct Case {
        const char* name;
        LevelLayout level;
        std::vector<Swipe> swipes;
        std::vector<Moved> expected;
    };
    const std::vector<Case> cases = {
        // The spider stops on the goal against the snail, which never moves.
        {"a stopper",
         ParseLevel({"P.oS"}),
         {{1, 1, EAST}},
         {{1, 1, SPIDER, -1, true}, {4, 1, SNAIL, -1, false}}},
        // The beetle pushes both snails one cell on: each moved, though the middle cell holds
        // a snail before and after.
        {"a pushed row of one kind",
         ParseLevel({"TSS.o"}),
         {{1, 1, EAST}, {4, 1, EAST}},
         {{1, 1, BEETLE, -1, true}, {2, 1, SNAIL, -1, true}, {3, 1, SNAIL, -1, true}}},
        // The spider bumps the caterpillar, which backs away one cell.
        {"a retreat",
         ParseLevel({"P.C.o"}),
         {{1, 1, EAST}},
         {{1, 1, SPIDER, -1, true}, {3, 1, CATERPILLAR, -1, true}}},
        // The butterfly flies over the other one, which stays where it is.
        {"a flight over the same kind",
         ParseLevel({"FF.o"}),
         {{1, 1, EAST}, {3, 1, EAST}},
         {{1, 1, BUTTERFLY, -1, true}, {2, 1, BUTTERFLY, -1, false}}},
        // The grasshopper comes down on the egg and hatches a snail, which walks on later.
        {"a hatch",
         ParseLevel({"Gs..", "...o"}),
         {{1, 2, EAST}, {2, 2, SOUTH}},
         {{1, 2, GRASSHOPPER, -1, true}, {2, 2, SNAIL, 0, true}}},
        {"a hatched creature that stays",
         ParseLevel({"Gs.o"}),
         {{1, 1, EAST}},
         {{1, 1, GRASSHOPPER, -1, true}, {2, 1, SNAIL, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Track(c.level, c.swipes), c.expected);
    }
}

TEST(TrackCreatures, ACreatureHatchedOnAGoalSinksAtOnce) {
    LevelLayout level = ParseLevel({"G.o."});
    level.platforms[1].goal = true;  // (2, 1): the egg lies on a goal
    level.eggs.push_back({2, 1, SNAIL});
    EXPECT_EQ(Track(level, {{1, 1, EAST}}),
              (std::vector<Moved>{{1, 1, GRASSHOPPER, -1, true}, {2, 1, SNAIL, 0, true}}));
}

TEST(TrackCreatures, RefusesSwipesThatDoNotCount) {
    const LevelLayout level = ParseLevel({"S.o"}, {{1, 1, 2, 1}});
    const CompactBoard board(level);
    EXPECT_THROW(TrackCreatures(board, {{1, 1, EAST}}), std::invalid_argument);  // the wall
    EXPECT_THROW(TrackCreatures(board, {{2, 1, EAST}}), std::invalid_argument);  // nobody
    EXPECT_THROW(TrackCreatures(board, {{9, 9, EAST}}), std::invalid_argument);
}

TEST(DailyRules, FitsAPhoneHeldUprightUpToSevenColumnsByNineRows) {
    struct Case {
        int columns, rows;
        bool fits;
    };
    for (const Case c : {Case{7, 9, true}, Case{1, 1, true}, Case{8, 1, false}, Case{1, 10, false},
                         Case{7, 10, false}, Case{9, 7, false}}) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        LevelLayout level;
        // Only the corners: holes in between do not make a board smaller.
        level.platforms = {{1, 1, true}, {c.columns, c.rows, false}};
        EXPECT_EQ(FitsUprightPhone(level), c.fits);
    }
}

bool HasProblem(const DailyVerdict& verdict, const std::string& start) {
    const auto problems = verdict.Problems();
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.rfind(start, 0) == 0; });
}

TEST(DailyRules, AcceptsAPuzzleThatKeepsToEveryRule) {
    // The snail steps in, so that the spider stops on its goal against it, and goes home.
    const LevelLayout level = ParseLevel({"    o", "P.o.S"});
    const CompactBoard board(level);
    const LevelAnalysis analysis = AnalyzeLevel(board);
    ASSERT_EQ(FormatSolution(analysis.solution), "5,1,W 1,1,E 4,1,E 5,1,N");
    const DailyVerdict verdict = JudgeDailyPuzzle(level, board, analysis, {SNAIL, SPIDER}, true);
    EXPECT_TRUE(verdict.Accepted()) << testing::PrintToString(verdict.Problems());
}

TEST(DailyRules, MostFirstMovesLoseMeansMoreThanHalf) {
    const LevelLayout level = ParseLevel({"    o", "P.o.S"});
    const CompactBoard board(level);
    LevelAnalysis analysis = AnalyzeLevel(board);
    for (const auto& [first, losing, accepted] :
         {std::tuple{8, 4, false}, std::tuple{8, 5, true}, std::tuple{7, 4, true},
          std::tuple{1, 0, false}, std::tuple{1, 1, true}}) {
        analysis.firstMoves = first;
        analysis.losingFirstMoves = losing;
        const DailyVerdict verdict =
            JudgeDailyPuzzle(level, board, analysis, {SNAIL, SPIDER}, true);
        SCOPED_TRACE(std::to_string(losing) + " of " + std::to_string(first));
        EXPECT_EQ(verdict.mostFirstMovesLose, accepted);
        EXPECT_EQ(HasProblem(verdict, "no more than half"), !accepted);
    }
}

TEST(DailyRules, RefusesTwoWaysAnIdleCreatureForeignKindsAndEggs) {
    // Either snail can take the goal: two solutions, and the other snail stands idle.
    const LevelLayout twoWays = ParseLevel({"SoS"});
    const CompactBoard board(twoWays);
    const LevelAnalysis analysis = AnalyzeLevel(board);
    ASSERT_EQ(analysis.shortestUpToOrder, 2u);
    const DailyVerdict verdict = JudgeDailyPuzzle(twoWays, board, analysis, {SNAIL}, true);
    EXPECT_FALSE(verdict.oneShortestSolution);
    EXPECT_TRUE(HasProblem(verdict, "more than one shortest solution"));
    ASSERT_EQ(verdict.idleCreatures.size(), 1u);
    EXPECT_TRUE(HasProblem(verdict, "the snail on 3,1 never moves"));

    const LevelLayout withEgg = ParseLevel({"Gs.o"});
    const CompactBoard eggBoard(withEgg);
    const LevelAnalysis eggAnalysis = AnalyzeLevel(eggBoard);
    const DailyVerdict foreign = JudgeDailyPuzzle(withEgg, eggBoard, eggAnalysis, {SNAIL}, false);
    EXPECT_EQ(foreign.foreignKinds, std::vector<int>{GRASSHOPPER});
    EXPECT_TRUE(HasProblem(foreign, "a kind the player has not met: grasshopper"));
    EXPECT_TRUE(HasProblem(foreign, "eggs, which the player has not met"));
}

TEST(DailyRules, AnUnsolvedLevelIsNotProven) {
    const LevelLayout level = ParseLevel({"S o"});
    const CompactBoard board(level);
    const DailyVerdict verdict = JudgeDailyPuzzle(level, board, AnalyzeLevel(board), {SNAIL}, true);
    EXPECT_FALSE(verdict.provenOptimal);
    EXPECT_FALSE(verdict.Accepted());
}

}  // namespace
}  // namespace Game::Solver
