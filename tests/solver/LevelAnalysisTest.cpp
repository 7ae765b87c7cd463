// The level analysis against plain searches over whole positions: reachable positions, first
// moves, shortest solutions and their classes up to the order of independent moves, narrow
// positions, and fingerprints under the board's symmetries.
#include "solver/LevelAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include "board/LevelReader.h"
#include "solver/AsciiLevel.h"
#include "solver/BlueprintLayout.h"
#include "solver/Difficulty.h"
#include "solver/LevelGenerator.h"
#include "solver/SeededRandom.h"

namespace Game::Solver {
namespace {

using Testing::ParseLevel;
// Real distances start at 1, so -1 cannot be mistaken for one. Test for it before adding a step,
// as -1 + 1 would pass for a distance of 0.
constexpr int UNSOLVABLE = -1;

// Every reachable position with its swipes, built from CompactBoard::Plan alone.
struct Reference {
    // Refers to its target by index, because `positions` grows while edges are recorded and a
    // pointer into it would dangle after a reallocation.
    struct Edge {
        Swipe swipe;
        int child;  // -1: the swipe completes the level
    };

    // Ongoing positions only, in the order they are found, with the start at 0. `edges` and
    // `distance` use the same indices.
    std::vector<Position> positions;
    std::vector<std::vector<Edge>> edges;  // the swipes that keep the level going or complete it
    // Holds a single element, the count for the start; deaths from later positions are not
    // recorded.
    std::vector<int> firstDeaths;          // swipes from the start that fall or leave no character
    // Fewest swipes from each position to completion, or UNSOLVABLE.
    std::vector<int> distance;

    // Collects the positions breadth-first, then works out the distances in a second pass. They
    // cannot be had along the way, since swipes can lead back to earlier positions and the graph
    // has loops.
    explicit Reference(const CompactBoard& board) {
        std::map<std::string, int> index;
        positions.push_back(board.InitialPosition());
        index[Testing::KeyOf(positions[0])] = 0;
        Outcome out = board.MakeOutcome();
        int deathsFromStart = 0;
        // Runs by index up to a size that grows inside the loop: positions added below are visited
        // in their turn, and the loop ends when no new ones turn up.
        for (std::size_t p = 0; p < positions.size(); ++p) {
            edges.emplace_back();
            for (int cell : board.PlatformCells()) {
                if (!IsCharacter(positions[p].cells[cell])) {
                    continue;
                }
                for (int heading = 0; heading < 4; ++heading) {
                    board.Plan(positions[p], cell, heading, out);
                    // A swipe that moves nothing is no move at all, so it gets no edge and is
                    // missing from the first moves too.
                    if (!out.Changes()) {
                        continue;
                    }
                    // Works on a copy, since the other headings and characters still have to be
                    // planned from the unchanged position.
                    Position next = positions[p];
                    CompactBoard::Apply(next, out);
                    const Swipe swipe{board.X(cell), board.Z(cell), heading};
                    switch (CompactBoard::Judge(next, out)) {
                        case CompactBoard::Phase::COMPLETED:
                            // The completed position itself is not stored, so it does not count as
                            // a state.
                            edges[p].push_back({swipe, -1});
                            break;
                        case CompactBoard::Phase::DEATH:
                            // Index 0 is visited once, so every deadly swipe from the start is
                            // counted exactly once, even if play can return there.
                            deathsFromStart += p == 0 ? 1 : 0;
                            break;
                        case CompactBoard::Phase::ONGOING: {
                            // The size before the push is the index the new position will get. If
                            // the key is already known, emplace inserts nothing and `it` points to
                            // the earlier entry.
                            const auto [it, added] = index.emplace(
                                Testing::KeyOf(next), static_cast<int>(positions.size()));
                            if (added) {
                                positions.push_back(next);
                            }
                            // Recorded for known positions as well; without these edges, shorter
                            // ways and extra solutions through them would be lost.
                            edges[p].push_back({swipe, it->second});
                            break;
                        }
                    }
                }
            }
        }
        firstDeaths.push_back(deathsFromStart);
        distance.assign(positions.size(), UNSOLVABLE);
        // Repeats until a whole pass improves nothing. For the single row "S.o" the first pass
        // gives the middle cell 1, the second gives the start 2, and the third changes nothing and
        // ends the loop. Positions that never get a value stay UNSOLVABLE.
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t p = 0; p < positions.size(); ++p) {
                for (const Edge& e : edges[p]) {
                    const int d = e.child < 0                       ? 1
                                  : distance[e.child] == UNSOLVABLE ? UNSOLVABLE
                                                                    : distance[e.child] + 1;
                    if (d != UNSOLVABLE && (distance[p] == UNSOLVABLE || d < distance[p])) {
                        distance[p] = d;
                        changed = true;
                    }
                }
            }
        }
    }

    // A swipe lies on a shortest solution when it brings the end exactly one step nearer. The test
    // for a completing swipe comes first, because its child of -1 is no index.
    bool OnShortest(int from, const Edge& e) const {
        return e.child < 0
                   ? distance[from] == 1
                   : distance[e.child] != UNSOLVABLE && distance[e.child] + 1 == distance[from];
    }

    // Every shortest solution, or nothing when there are more than `limit`.
    std::optional<std::vector<std::vector<Swipe>>> Shortest(std::size_t limit) const {
        std::vector<std::vector<Swipe>> all;
        std::vector<Swipe> path;
        bool tooMany = false;
        // Walks depth-first along such swipes only. The distance drops by one at each step, so the
        // walk ends in spite of the loops in the graph. It is a std::function so that it can call
        // itself.
        std::function<void(int)> walk = [&](int p) {
            for (const Edge& e : edges[p]) {
                if (tooMany || !OnShortest(p, e)) {
                    continue;
                }
                path.push_back(e.swipe);
                if (e.child < 0) {
                    all.push_back(path);
                    // Set on the first solution past the limit, after which the remaining swipes
                    // are skipped at every depth.
                    tooMany = all.size() > limit;
                } else {
                    walk(e.child);
                }
                path.pop_back();
            }
        };
        // An unsolvable level gives an empty list, which is a valid answer; nullopt is kept for
        // too many solutions.
        if (distance[0] != UNSOLVABLE) {
            walk(0);
        }
        if (tooMany) {
            return std::nullopt;
        }
        return all;
    }
};

// The position after the first `count` swipes, so before the swipe with that index; 0 gives the
// start. Nothing is judged on the way, so the swipes must be known to keep the level going.
Position Play(const CompactBoard& board, const std::vector<Swipe>& swipes, std::size_t count) {
    Position p = board.InitialPosition();
    Outcome out = board.MakeOutcome();
    for (std::size_t i = 0; i < count; ++i) {
        board.Plan(p, board.Cell(swipes[i].x, swipes[i].z), swipes[i].heading, out);
        CompactBoard::Apply(p, out);
    }
    return p;
}

// Classes of sequences that differ by swapping independent neighbours, by union-find.
std::size_t Classes(const CompactBoard& board, const std::vector<std::vector<Swipe>>& sequences) {
    // Finds a sequence's number from its moves, to look up the swapped copy below.
    std::map<std::vector<Swipe>, std::size_t> index;
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        index[sequences[i]] = i;
    }
    std::vector<std::size_t> parent(sequences.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::function<std::size_t(std::size_t)> root = [&](std::size_t i) {
        // Points each visited entry straight at its root, which keeps later lookups short.
        return parent[i] == i ? i : parent[i] = root(parent[i]);
    };
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        for (std::size_t i = 0; i + 1 < sequences[s].size(); ++i) {
            // Whether two moves are independent depends on where the creatures stand, so the moves
            // before the pair are replayed first.
            const Position before = Play(board, sequences[s], i);
            if (!Independent(board, before, sequences[s][i], sequences[s][i + 1])) {
                continue;
            }
            std::vector<Swipe> swapped = sequences[s];
            std::swap(swapped[i], swapped[i + 1]);
            const auto other = index.find(swapped);
            // `sequences` must hold all shortest solutions, not a selection: swapping independent
            // moves gives another solution of the same length, which has to be in the list.
            EXPECT_NE(other, index.end()) << "a swap of independent moves is no solution";
            if (other != index.end()) {
                // Joins the two classes. Six orders of three independent moves are all linked
                // through such swaps and end under one root.
                parent[root(s)] = root(other->second);
            }
        }
    }
    std::set<std::size_t> roots;
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        roots.insert(root(s));
    }
    return roots.size();
}

void ExpectAgreesWithReference(const CompactBoard& board, const Reference& ref) {
    const LevelAnalysis a = AnalyzeLevel(board);
    // The figures below are only comparable when the analysis has seen every position. An ASSERT
    // leaves just this function, so the caller goes on to its next board.
    ASSERT_TRUE(a.exhausted);
    EXPECT_EQ(a.states, ref.positions.size());
    const int best = ref.distance[0];
    ASSERT_EQ(a.status == SearchResult::Status::SOLVED, best != UNSOLVABLE);
    if (best != UNSOLVABLE) {
        EXPECT_EQ(a.OptimalLength(), best);
    }

    // Swipes that lose at once; the loop adds those that lead to a position from which the level
    // can no longer be solved.
    int losing = ref.firstDeaths[0];
    int longer = 0;
    int optimal = 0;
    for (const Reference::Edge& e : ref.edges[0]) {
        // Has to be asked first. A swipe that completes the level from the start is always a
        // shortest one, so the branches below never use its child of -1 as an index.
        if (ref.OnShortest(0, e)) {
            ++optimal;
        } else if (ref.distance[e.child] == UNSOLVABLE) {
            ++losing;
        } else {
            ++longer;
        }
    }
    // Both ways a swipe can count as a move: those that lead on or complete, and those that end in
    // death.
    EXPECT_EQ(a.firstMoves, static_cast<int>(ref.edges[0].size()) + ref.firstDeaths[0]);
    EXPECT_EQ(a.losingFirstMoves, losing);
    EXPECT_EQ(a.longerFirstMoves, longer);
    EXPECT_EQ(a.optimalFirstMoves, optimal);

    ASSERT_TRUE(a.countsComplete);
    // Above 3000 solutions the two counts are left unchecked, as comparing classes replays a
    // prefix for every neighbouring pair of every solution.
    if (const auto all = ref.Shortest(3000)) {
        EXPECT_EQ(a.shortestSolutions, all->size());
        EXPECT_EQ(a.shortestUpToOrder, Classes(board, *all));
    }

    // Narrow positions along the analysis's own solution.
    int narrow = 0;
    // Looks at the position before each move of the solution, so the completed one at the end is
    // left out.
    for (std::size_t i = 0; i < a.solution.size(); ++i) {
        const Position p = Play(board, a.solution, i);
        int at = -1;
        for (std::size_t q = 0; q < ref.positions.size(); ++q) {
            if (ref.positions[q] == p) {
                at = static_cast<int>(q);
            }
        }
        // Each position before the last move is still ongoing, so the reference must have found
        // it.
        ASSERT_GE(at, 0);
        int keep = 0;
        for (const Reference::Edge& e : ref.edges[at]) {
            // Counts the swipes after which the level can still be completed, also by a longer
            // way.
            keep += (e.child < 0 || ref.distance[e.child] != UNSOLVABLE) ? 1 : 0;
        }
        narrow += keep <= NARROW_SWIPES ? 1 : 0;
    }
    EXPECT_EQ(a.pathPositions, static_cast<int>(a.solution.size()));
    EXPECT_EQ(a.narrowPositions, narrow);
}

TEST(LevelAnalysis, AgreesWithAPlainSearchOnRandomBoards) {
    // The board number in the trace leads back to a board only while this seed, the options and
    // the order of the draws stay the same.
    Testing::SeededRandom random(11);
    GeneratorOptions options;
    // Kept small because the reference stores whole positions and passes over all of them again
    // and again.
    options.maxWidth = 4;
    options.maxHeight = 4;
    options.maxCreatures = 3;
    options.maxGoals = 3;
    LevelGenerator generator(random, options);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE("board " + std::to_string(i));
        const CompactBoard board(generator.Propose());
        ExpectAgreesWithReference(board, Reference(board));
    }
}

TEST(LevelAnalysis, AgreesWithAPlainSearchOnOpenFieldsWithManyOrders) {
    // Several creatures that each walk to their own goal: many orders of the same moves.
    const std::vector<std::vector<std::string>> boards = {
        {"S.o", "S.o", "S.o"},
        {"L..o", "....", "S.o.", "P..o"},
        {"C.So", "....", "Bo.T", "...."},
        {"R.o.", ".Gs.", "o..F"},
    };
    for (const auto& rows : boards) {
        SCOPED_TRACE(rows[0]);
        const CompactBoard board(ParseLevel(rows));
        ExpectAgreesWithReference(board, Reference(board));
    }
}

TEST(LevelAnalysis, CountsOrdersOfIndependentMovesOnce) {
    // Three snails, each one step from its goal: 3! orders, one solution up to order.
    const LevelAnalysis three = AnalyzeLevel(CompactBoard(ParseLevel({"So", "So", "So"})));
    EXPECT_EQ(three.shortestSolutions, 6U);
    EXPECT_EQ(three.shortestUpToOrder, 1U);

    // The spider must wait for the snail to become its stopper: one order only.
    const LevelAnalysis stopper = AnalyzeLevel(CompactBoard(ParseLevel({"P.o.", "...S"})));
    // The snail goes north from (4, 1) to (4, 2), then the spider runs from (1, 2) and stops on
    // the goal at (3, 2). Without the snail it would run over the goal and off the board.
    EXPECT_EQ(stopper.OptimalLength(), 2);
    EXPECT_EQ(stopper.shortestSolutions, stopper.shortestUpToOrder);
}

// Both swipes name cells of the starting position, as either of them may be the one made first.
struct IndependenceCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<LevelLayout::Wall> walls;
    Swipe a;
    Swipe b;
    bool independent;
};

TEST(LevelAnalysis, IndependentMovesDoTheSameInEitherOrder) {
    // In the caterpillar's case the ladybug walks to (2, 2) and bumps it from (3, 2) to (4, 2).
    // The spider's run north also ends on (4, 2), at the wall, so whichever moves first changes
    // what the other can do.
    const std::vector<IndependenceCase> cases = {
        {"two snails on their own rows", {"S..o", "S..o"}, {}, {1, 2, EAST}, {1, 1, EAST}, true},
        {"the same creature twice", {"S..o", "S..o"}, {}, {1, 2, EAST}, {1, 2, EAST}, false},
        {"one steps into the cell the other leaves",
         {"SS.o", "...."},
         {},
         {2, 2, EAST},
         {1, 2, EAST},
         false},
        {"the spider's run ends at the snail, which moves away",
         {"P..S.o", "......"},
         {},
         {1, 2, EAST},
         {4, 2, SOUTH},
         false},
        {"the snail steps out of a run that never reached it",
         {"P.o.S.", "......"},
         {{2, 2, 3, 2}},
         {1, 2, EAST},
         {5, 2, SOUTH},
         true},
        {"the first closes the last goal", {"So", "S."}, {}, {1, 2, EAST}, {1, 1, EAST}, false},
        {"a bumped caterpillar retreats into the spider's last cell",
         {"L.C..", "o..P."},
         {{4, 2, 4, 3}},
         {1, 2, EAST},
         {4, 1, NORTH},
         false},
        {"a fall is no move to go on from", {"S.o", "S  "}, {}, {1, 2, EAST}, {1, 1, EAST}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CompactBoard board(ParseLevel(c.rows, c.walls));
        EXPECT_EQ(Independent(board, board.InitialPosition(), c.a, c.b), c.independent);
        // Asked the other way round as well, since independence must not depend on which move is
        // named first.
        EXPECT_EQ(Independent(board, board.InitialPosition(), c.b, c.a), c.independent);
    }
}

// The level turned or mirrored by `symmetry` on its platform box, and standardized again.
LevelLayout Transformed(const LevelLayout& level, Symmetry symmetry) {
    // Largest zero-based column and row, one less than the width and height. This relies on the
    // platforms starting at x = 1 and z = 1.
    int w = 0;
    int h = 0;
    for (const auto& p : level.platforms) {
        w = std::max(w, p.x - 1);
        h = std::max(h, p.z - 1);
    }
    // Turns the zero-based cell and goes back to counting from 1. On a board 3 wide and 2 high, w
    // is 2 and h is 1, and a quarter turn takes (1, 1) to (1, 3) and (3, 2) to (2, 1): the result
    // is 2 wide and 3 high and needs no shift.
    auto map = [&](int x, int z) {
        const int u = x - 1;
        const int v = z - 1;
        std::pair<int, int> m;
        switch (symmetry) {
            case Symmetry::IDENTITY:
                m = {u, v};
                break;
            case Symmetry::QUARTER_TURN:
                m = {v, w - u};
                break;
            case Symmetry::HALF_TURN:
                m = {w - u, h - v};
                break;
            case Symmetry::THREE_QUARTER_TURN:
                m = {h - v, u};
                break;
            case Symmetry::MIRROR_EAST_WEST:
                m = {w - u, v};
                break;
            case Symmetry::MIRROR_NORTH_SOUTH:
                m = {u, h - v};
                break;
            case Symmetry::MIRROR_DIAGONAL:
                m = {v, u};
                break;
            case Symmetry::MIRROR_ANTI_DIAGONAL:
                m = {h - v, w - u};
                break;
        }
        return std::pair<int, int>{m.first + 1, m.second + 1};
    };
    // Starts from a copy so that goals and creature types are kept; only coordinates are replaced.
    LevelLayout out = level;
    for (auto& p : out.platforms) {
        // The call returns a finished pair before either coordinate is overwritten, so both are
        // computed from the old cell.
        std::tie(p.x, p.z) = map(p.x, p.z);
    }
    for (auto* pieces : {&out.characters, &out.eggs}) {
        for (auto& piece : *pieces) {
            std::tie(piece.x, piece.z) = map(piece.x, piece.z);
        }
    }
    for (auto& wall : out.walls) {
        // Both ends are mapped, so they stay neighbours, but their order may flip: with w = 2, {1,
        // 1, 2, 1} mirrored east to west becomes {3, 1, 2, 1}.
        std::tie(wall.x1, wall.z1) = map(wall.x1, wall.z1);
        std::tie(wall.x2, wall.z2) = map(wall.x2, wall.z2);
    }
    return out;
}

// The two odd turns undo each other; the half turn and all the mirrors undo themselves.
Symmetry Inverse(Symmetry s) {
    return s == Symmetry::QUARTER_TURN         ? Symmetry::THREE_QUARTER_TURN
           : s == Symmetry::THREE_QUARTER_TURN ? Symmetry::QUARTER_TURN
                                               : s;
}

TEST(LevelAnalysis, FingerprintsFindTurnedAndMirroredCopies) {
    Testing::SeededRandom random(5);
    GeneratorOptions options;
    options.minWidth = 2;
    // Width and height have different limits, so boards need not be square and a mapping that
    // mixes up w and h can be noticed.
    options.maxWidth = 5;
    options.maxHeight = 4;
    options.maxWalls = 4;
    LevelGenerator generator(random, options);
    for (int i = 0; i < 40; ++i) {
        const LevelLayout level = generator.Propose();
        const LevelAnalysis original = AnalyzeLevel(CompactBoard(level));
        for (int t = 0; t < SYMMETRY_COUNT; ++t) {
            SCOPED_TRACE("board " + std::to_string(i) + ", " + SymmetryText(Symmetry(t)));
            const LevelAnalysis copy = AnalyzeLevel(CompactBoard(Transformed(level, Symmetry(t))));
            EXPECT_EQ(copy.canonical, original.canonical);
            // Undoing the symmetry on the copy must give back the original as it stands. For a
            // quarter turn that is the copy's entry for the three-quarter turn.
            EXPECT_EQ(copy.symmetric[static_cast<int>(Inverse(Symmetry(t)))],
                      original.symmetric[0]);
            // Asks only that some symmetry is found: a level that is symmetric in itself matches
            // its copy in several ways.
            EXPECT_TRUE(SameLevel(original, copy).has_value());
        }
    }
}

TEST(LevelAnalysis, FingerprintsSeeOnlyTheReachablePositions) {
    const LevelAnalysis base = AnalyzeLevel(CompactBoard(ParseLevel({"P...", "..S.", "o..."})));
    // A platform that nothing ever reaches, across a hole, and a shift of everything.
    const LevelAnalysis island =
        AnalyzeLevel(CompactBoard(ParseLevel({".  P...", "   ..S.", "   o..."})));
    // The shift by three columns does not matter either, so fingerprints cannot rest on absolute
    // cells.
    EXPECT_EQ(SameLevel(base, island), Symmetry::IDENTITY);
    // A wall that stops the spider early: other positions.
    const LevelAnalysis walled =
        AnalyzeLevel(CompactBoard(ParseLevel({"P...", "..S.", "o..."}, {{2, 3, 3, 3}})));
    // Without the wall the spider's run east from (1, 3) leaves the board; with it the spider
    // stops on (2, 3) and play goes on.
    EXPECT_FALSE(SameLevel(base, walled).has_value());
    // Another kind on the same cell: other positions.
    const LevelAnalysis ladybug = AnalyzeLevel(CompactBoard(ParseLevel({"P...", "..L.", "o..."})));
    EXPECT_FALSE(SameLevel(base, ladybug).has_value());
    // Levels without goals have no positions to compare: never one level.
    EXPECT_FALSE(SameLevel(AnalyzeLevel(CompactBoard(ParseLevel({"S.."}))),
                           AnalyzeLevel(CompactBoard(ParseLevel({"P..."}))))
                     .has_value());
}

TEST(LevelAnalysis, FirstMovesAndNarrowPositions) {
    //   . . .
    //   S . o
    const LevelAnalysis a = AnalyzeLevel(CompactBoard(ParseLevel({"...", "S.o"})));
    ASSERT_EQ(a.status, SearchResult::Status::SOLVED);
    EXPECT_EQ(FormatSolution(a.solution), "1,1,E 2,1,E");
    // East is optimal, north takes the long way round, west and south fall.
    EXPECT_EQ(a.firstMoves, 4);
    EXPECT_EQ(a.optimalFirstMoves, 1);
    // Going north, then east twice and south, takes four swipes instead of two.
    EXPECT_EQ(a.longerFirstMoves, 1);
    EXPECT_EQ(a.losingFirstMoves, 2);
    // Two losing swipes out of four first moves.
    EXPECT_DOUBLE_EQ(a.LosingFirstMoveShare(), 0.5);
    // The start keeps two swipes (east, north): narrow. The middle keeps three (east, west,
    // north): not narrow.
    EXPECT_EQ(a.pathPositions, 2);
    EXPECT_EQ(a.narrowPositions, 1);
    EXPECT_EQ(a.shortestSolutions, 1U);
}

TEST(LevelAnalysis, UnexploredLevelsHaveNoFiguresButAreSolved) {
    const CompactBoard field(ParseLevel({"S....", ".....", ".....", "....o"}));
    AnalysisOptions tight;
    tight.maxStates = 5;
    const LevelAnalysis a = AnalyzeLevel(field, tight);
    EXPECT_FALSE(a.exhausted);
    // The lone snail could stand on 19 of the 20 cells, all but the goal, so the limit of 5 cuts
    // the search short.
    EXPECT_EQ(a.states, 5U);
    EXPECT_FALSE(Difficulty(a).has_value());
    // Still the default value, so equal fingerprints of two unexplored levels would say nothing
    // about the levels.
    EXPECT_EQ(a.canonical, Fingerprint{});

    const LevelAnalysis island = AnalyzeLevel(CompactBoard(ParseLevel({"S o"})));
    EXPECT_EQ(island.status, SearchResult::Status::UNSOLVABLE);
    // The snail stands on a single cell with nothing around it, so each of its moves is a fall.
    EXPECT_EQ(island.losingFirstMoves, island.firstMoves);
    EXPECT_FALSE(Difficulty(island).has_value());
}

// The shipped levels, each against the plain search.
TEST(LevelAnalysis, AgreesWithAPlainSearchOnTheShippedLevels) {
    const std::filesystem::path levels = std::filesystem::path(BURROW_SOURCE_ASSETS) / "Levels";
    int checked = 0;
    for (const auto& pack : std::filesystem::directory_iterator(levels)) {
        // Passes over loose files beside the pack folders. Inside a pack every entry is read as a
        // level, so other files placed there would reach the parser too.
        if (!pack.is_directory()) {
            continue;
        }
        for (const auto& file : std::filesystem::directory_iterator(pack.path())) {
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            const CompactBoard board(LayoutOf(Levels::LevelReader::Parse(text.str(), file.path())));
            const Reference ref(board);
            SCOPED_TRACE(file.path().string());
            ExpectAgreesWithReference(board, ref);
            ++checked;
        }
    }
    // Without this the test would pass on empty folders, having compared nothing.
    EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace Game::Solver
