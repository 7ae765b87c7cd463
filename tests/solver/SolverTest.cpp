// The solver against a plain breadth-first search: optimal lengths, reachable states, progress
// reports and keys of several words.
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>

#include "solver/AsciiLevel.h"
#include "solver/LevelGenerator.h"
#include "solver/SeededRandom.h"

namespace Game::Solver {
namespace {

using Testing::ParseLevel;
using Status = SearchResult::Status;

// Plays a solution on the compact board; answers whether it completes the level exactly at its
// last swipe, with every swipe changing the board.
bool Completes(const CompactBoard& board, const std::vector<Swipe>& solution) {
    // Replays the swipes on one position that changes in place, so each swipe is planned from
    // where the previous ones left the board.
    Position p = board.InitialPosition();
    Outcome out = board.MakeOutcome();
    for (std::size_t i = 0; i < solution.size(); ++i) {
        const int cell = board.Cell(solution[i].x, solution[i].z);
        // A swipe names a cell, not a creature, so it fails here if no earlier swipe brought a
        // creature there.
        if (!IsCharacter(p.cells[cell])) {
            return false;
        }
        board.Plan(p, cell, solution[i].heading, out);
        if (!out.Changes()) {
            return false;
        }
        CompactBoard::Apply(p, out);
        const auto phase = CompactBoard::Judge(p, out);
        // With three swipes, the first two must judge as ONGOING and the third as COMPLETED; a
        // death or an early completion fails. An empty solution skips the loop and passes.
        if (phase != (i + 1 == solution.size() ? CompactBoard::Phase::COMPLETED
                                               : CompactBoard::Phase::ONGOING)) {
            return false;
        }
    }
    return true;
}

// Table of small boards. A length of 0 marks a board that must be unsolvable, and a null solution
// leaves the path open because several shortest ones may exist.
TEST(Solver, FindsShortestSolutions) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<LevelLayout::Wall> walls;
        std::size_t length;
        const char* solution;  // when it is the only shortest one
    };
    // Cells count from 1, with x from the left and z from the bottom row: the T of "Ts.o", which
    // stands above "....", is at 1,2. The wall {4,1,5,1} lies between the fourth and fifth cells
    // of its row.
    const std::vector<Case> cases = {
        {"snail walks two cells", {"S.o"}, {}, 2, "1,1,E 2,1,E"},
        {"spider needs a blocker", {"P.o.", "...S"}, {}, 2, nullptr},
        {"beetle closes the goal as the egg it pushes falls",
         {"Ts.o", "...."},
         {},
         3,
         "1,2,E 2,2,E 3,2,E"},
        {"a wall shuts the goal off", {"S.C.o"}, {{4, 1, 5, 1}}, 0, nullptr},
        {"bumblebee hatches an egg and bounces into the goal", {"B..so."}, {}, 1, "1,1,E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CompactBoard board(ParseLevel(c.rows, c.walls));
        const SearchResult r = Solver(board).Solve();
        if (c.length == 0) {
            EXPECT_EQ(r.status, Status::UNSOLVABLE);
            // UNSOLVABLE must come from running out of states to search, not from reaching a
            // limit.
            EXPECT_TRUE(r.exhausted);
            continue;
        }
        ASSERT_EQ(r.status, Status::SOLVED);
        EXPECT_EQ(r.solution.size(), c.length);
        EXPECT_TRUE(Completes(board, r.solution));
        if (c.solution != nullptr) {
            EXPECT_EQ(FormatSolution(r.solution), c.solution);
        }
    }
}

// Covers the ends of a search other than a found path: nothing left to try, the state limit
// reached, and nothing to do.
TEST(Solver, ReportsUnsolvableGaveUpAndCompleteLevels) {
    const CompactBoard island(ParseLevel({"S o"}));
    const SearchResult unsolvable = Solver(island).Solve();
    EXPECT_EQ(unsolvable.status, Status::UNSOLVABLE);
    EXPECT_TRUE(unsolvable.exhausted);
    // The gap in the row keeps the creature from getting anywhere, so the start is the only state
    // counted.
    EXPECT_EQ(unsolvable.states, 1U);

    const CompactBoard field(ParseLevel({"S....", ".....", ".....", "....o"}));
    SearchOptions tight;
    // The open 5 by 4 field has more than five states, so the search must stop with exactly 5
    // counted and must not claim to have exhausted them.
    tight.maxStates = 5;
    const SearchResult gaveUp = Solver(field).Solve(tight);
    EXPECT_EQ(gaveUp.status, Status::GAVE_UP);
    EXPECT_EQ(gaveUp.states, 5U);
    EXPECT_FALSE(gaveUp.exhausted);

    // Without a goal the level is complete from the start, which counts as solved with no swipes.
    const CompactBoard noGoal(ParseLevel({"S.."}));
    const SearchResult done = Solver(noGoal).Solve();
    EXPECT_EQ(done.status, Status::SOLVED);
    EXPECT_TRUE(done.solution.empty());
}

TEST(Solver, ReportsProgress) {
    const CompactBoard field(
        ParseLevel({"P.....", "......", "..L...", "......", "...C..", "S....o"}));
    SearchOptions options;
    // Searching on past the first solution makes the run cover the whole state space, so the
    // number of calls does not depend on where a solution turns up.
    options.stopAtSolution = false;
    int calls = 0;
    options.progress = [&](const SearchProgress& p) {
        ++calls;
        EXPECT_EQ(p.expanded % SearchOptions::PROGRESS_INTERVAL, 0U);
        // A state is counted when it is found and expanded later, so the count of states can't
        // fall behind.
        EXPECT_GE(p.states, p.expanded);
    };
    const SearchResult r = Solver(field).Solve(options);
    // One call is due per full interval. The integer division drops a last partial interval, and a
    // search shorter than one interval must make no call.
    EXPECT_EQ(static_cast<std::uint64_t>(calls), r.expanded / SearchOptions::PROGRESS_INTERVAL);
}

// A plain breadth-first search over whole positions in an ordered set: no packing, no custom
// table. The solver must agree with it on the optimum and on the number of reachable states.
struct Reference {
    // Stays empty when no sequence of swipes completes the board.
    std::optional<std::size_t> length;
    // Counts the start and each distinct position from which play goes on. Completed and dead
    // positions are left out, and a board that starts complete leaves it at 0.
    std::size_t states = 0;
};

Reference ReferenceSearch(const CompactBoard& board) {
    Reference ref;
    if (board.InitialPosition().openGoals == 0) {
        ref.length = 0;
        return ref;
    }
    // Serves as both the visited set and the distance table: a key is present once its position
    // has been queued, and its value is the number of swipes from the start.
    std::map<std::string, std::size_t> depth;
    std::deque<Position> queue{board.InitialPosition()};
    depth[Testing::KeyOf(queue.front())] = 0;
    Outcome out = board.MakeOutcome();
    while (!queue.empty()) {
        const Position p = queue.front();
        queue.pop_front();
        const std::size_t d = depth[Testing::KeyOf(p)];
        for (int cell = 0; cell < static_cast<int>(p.cells.size()); ++cell) {
            if (!IsCharacter(p.cells[cell])) {
                continue;
            }
            for (int heading = 0; heading < 4; ++heading) {
                board.Plan(p, cell, heading, out);
                if (!out.Changes()) {
                    continue;
                }
                // Works on a copy because p is still needed for the other headings and creatures.
                Position next = p;
                CompactBoard::Apply(next, out);
                const auto phase = CompactBoard::Judge(next, out);
                if (phase == CompactBoard::Phase::COMPLETED) {
                    // The queue hands out positions in order of depth, so the first completion is
                    // the shortest: one reached from a position at depth 1 gives 2. Later
                    // completions can't be shorter, but the loop runs on to count all states.
                    if (!ref.length) {
                        ref.length = d + 1;
                    }
                    continue;
                }
                if (phase == CompactBoard::Phase::DEATH) {
                    continue;
                }
                // emplace leaves a known key alone and reports false, so a position reached by
                // several paths keeps its smallest depth and is queued once.
                if (depth.emplace(Testing::KeyOf(next), d + 1).second) {
                    queue.push_back(next);
                }
            }
        }
    }
    ref.states = depth.size();
    return ref;
}

// The fixed seed makes each run propose the same 150 boards, so a failing board number can be
// reproduced. The small limits keep the plain search affordable.
TEST(Solver, AgreesWithAPlainSearchOnRandomBoards) {
    Testing::SeededRandom random(7);
    GeneratorOptions options;
    options.maxWidth = 4;
    options.maxHeight = 4;
    options.maxCreatures = 3;
    LevelGenerator generator(random, options);
    int solved = 0;
    for (int i = 0; i < 150; ++i) {
        const CompactBoard board(generator.Propose());
        SCOPED_TRACE("board " + std::to_string(i));
        const Reference ref = ReferenceSearch(board);
        const Solver solver(board);

        SearchOptions explore;
        // The full exploration is what makes the state counts comparable, since the reference
        // search doesn't stop at a solution either.
        explore.stopAtSolution = false;
        const SearchResult all = solver.Solve(explore);
        EXPECT_TRUE(all.exhausted);
        EXPECT_EQ(all.states, ref.states);

        const SearchResult r = solver.Solve();
        // GAVE_UP would count as not solved here, so the solver must truly solve each board that
        // the reference solves, and no other.
        ASSERT_EQ(r.status == Status::SOLVED, ref.length.has_value());
        if (ref.length) {
            ++solved;
            EXPECT_EQ(r.solution.size(), *ref.length);
            // Exploring past the solution must not replace it with a longer one.
            EXPECT_EQ(all.solution.size(), *ref.length);
            EXPECT_TRUE(Completes(board, r.solution));
        }
    }
    // Makes sure enough boards were solvable for the length checks to mean something.
    EXPECT_GT(solved, 20);
}

TEST(Solver, LargeKeysSpanSeveralWords) {
    // Many creatures on a wide board need more than one 64-bit word per state.
    const std::vector<std::string> rows = {
        "SSSSSSSS", "........", "LLLL....", "........", "PPPP..oS", "........", "CCCC....",
    };
    const CompactBoard board(ParseLevel(rows));
    const Solver solver(board);
    EXPECT_GE(solver.Codec().Words(), 3);

    // Round trip of the start position: the elements and the goal value 1 go into the key and must
    // come back unchanged and in the same order.
    const std::vector<std::uint32_t> elements = solver.Codec().ElementsOf(board.InitialPosition());
    std::uint64_t key[StateCodec::MAX_WORDS];
    solver.Codec().Encode<StateCodec::MAX_WORDS>(elements.data(), static_cast<int>(elements.size()),
                                                 1, key);
    std::vector<std::uint32_t> decoded(solver.Codec().Slots());
    std::uint64_t goals = 0;
    // Decode writes into a buffer with room for all slots and returns how many it filled; the
    // resize then cuts the rest so that the vectors compare equal.
    decoded.resize(solver.Codec().Decode(key, decoded.data(), goals));
    EXPECT_EQ(decoded, elements);
    EXPECT_EQ(goals, 1U);

    SearchOptions options;
    options.maxStates = 200000;
    const SearchResult r = solver.Solve(options);
    ASSERT_EQ(r.status, Status::SOLVED);
    // One swipe is enough on this board, so the search over wide keys ends well before the limit.
    EXPECT_EQ(r.solution.size(), 1U);
    EXPECT_TRUE(Completes(board, r.solution));
}

}  // namespace
}  // namespace Game::Solver
