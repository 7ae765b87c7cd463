// The level analysis: one exploration that keeps the graph of positions, distances to completion
// over its reversed edges, and the measures read from them.
#include "solver/LevelAnalysis.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <utility>

#include "solver/ChildGenerator.h"
#include "solver/Search.h"
#include "solver/StateSet.h"

namespace Game::Solver {

namespace {

constexpr std::uint32_t UNSOLVABLE = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t NONE = StateSet<1>::NO_PARENT;

// The shifts and odd multipliers are each reversible, so different inputs give different outputs,
// but 0 stays 0. The fingerprints are built from this, so changing a constant changes them.
std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    return h;
}

// Compares with max - b, which can't wrap, before adding. Counts of sequences can grow very large,
// and a wrapped sum could come out as 1 and pass for a single solution.
std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

// The edges of the explored graph: for each state its distinct live children, and whether one of
// its swipes completes the level.
struct GraphObserver {
    static constexpr bool EDGES = true;

    // One flat array with offsets. If state 0 has the children 1 and 2, and state 1 has 2,
    // `children` is 1, 2, 2 and `begin` becomes 0, 2, 3 once closed.
    std::vector<std::uint32_t> begin{0};  // begin[s] .. begin[s + 1]: the children of s
    std::vector<std::uint32_t> children;
    std::vector<std::uint8_t> completes;

    void Completes(std::uint32_t state) {
        if (completes.size() <= state) {
            completes.resize(std::max<std::size_t>(2 * completes.size(), state + 1), 0);
        }
        completes[state] = 1;
    }
    // Parents must arrive in ascending order, with the edges of one parent together: Close fixes
    // the start of its list, and everything after that start is taken as its own. The scan of that
    // list drops a child reached by two swipes.
    void Edge(std::uint32_t parent, std::uint32_t child) {
        Close(parent);
        for (std::size_t e = begin[parent]; e < children.size(); ++e) {
            if (children[e] == child) {
                return;
            }
        }
        children.push_back(child);
    }
    // Ends the lists of every state before `state`.
    void Close(std::uint32_t state) {
        while (begin.size() <= state) {
            begin.push_back(static_cast<std::uint32_t>(children.size()));
        }
    }
    bool CompletesFrom(std::uint32_t state) const {
        return state < completes.size() && completes[state] != 0;
    }
};

// Moves to completion from every state, by breadth-first search over the reversed edges from the
// states that complete in one move.
std::vector<std::uint32_t> DistancesToCompletion(const GraphObserver& graph, std::size_t states) {
    // Counting sort of the edges by child. Counts go one place up so that the sums become starts:
    // for 0, 2 and 1 parents the array is 0, 0, 2, 1, then 0, 0, 2, 3. `graph` must be closed at
    // `states`, or `begin[s + 1]` below runs past its end.
    std::vector<std::uint32_t> reverseBegin(states + 1, 0);
    for (std::uint32_t child : graph.children) {
        ++reverseBegin[child + 1];
    }
    for (std::size_t s = 0; s < states; ++s) {
        reverseBegin[s + 1] += reverseBegin[s];
    }
    std::vector<std::uint32_t> parents(graph.children.size());
    std::vector<std::uint32_t> fill(reverseBegin.begin(), reverseBegin.end() - 1);
    for (std::size_t s = 0; s < states; ++s) {
        for (std::uint32_t e = graph.begin[s]; e < graph.begin[s + 1]; ++e) {
            parents[fill[graph.children[e]]++] = static_cast<std::uint32_t>(s);
        }
    }
    std::vector<std::uint32_t> distance(states, UNSOLVABLE);
    std::vector<std::uint32_t> queue;
    queue.reserve(states);
    // Completion isn't a stored state, so its direct predecessors start the search at 1 rather
    // than 0.
    for (std::size_t s = 0; s < states; ++s) {
        if (graph.CompletesFrom(static_cast<std::uint32_t>(s))) {
            distance[s] = 1;
            queue.push_back(static_cast<std::uint32_t>(s));
        }
    }
    // The queue is never popped; it grows while the index walks it. Distances in it never fall, so
    // the first value a state gets is its smallest and is not revised. States not reached keep
    // UNSOLVABLE.
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::uint32_t s = queue[q];
        for (std::uint32_t e = reverseBegin[s]; e < reverseBegin[s + 1]; ++e) {
            const std::uint32_t p = parents[e];
            if (distance[p] == UNSOLVABLE) {
                distance[p] = distance[s] + 1;
                queue.push_back(p);
            }
        }
    }
    return distance;
}

// A swipe as the planner sees it, with its plan from the position it starts from.
struct PlannedSwipe {
    int cell = 0;
    int heading = 0;
    std::vector<Outcome::Write> writes;  // sorted by cell
    std::uint64_t goalsClosed = 0;
    bool fell = false;

    // Compares write by write, which works because PlanSwipe sorts the writes by cell. The swiped
    // cell and heading are left out: the question is what happens, not which swipe causes it.
    bool SamePlan(const PlannedSwipe& other) const {
        return goalsClosed == other.goalsClosed && fell == other.fell &&
               writes.size() == other.writes.size() &&
               std::equal(writes.begin(), writes.end(), other.writes.begin(),
                          [](const Outcome::Write& a, const Outcome::Write& b) {
                              return a.cell == b.cell && a.occupant == b.occupant;
                          });
    }
    bool Writes(int c) const {
        return std::any_of(writes.begin(), writes.end(),
                           [c](const Outcome::Write& w) { return w.cell == c; });
    }
};

// Plans a swipe; false when the cell holds no character or the swipe does not count.
bool PlanSwipe(const CompactBoard& board, const Position& position, int cell, int heading,
               Outcome& out, PlannedSwipe& planned) {
    // `out` is scratch space and is overwritten by each plan; `planned` is left as it was when the
    // result is false.
    if (!IsCharacter(position.cells[cell])) {
        return false;
    }
    board.Plan(position, cell, heading, out);
    if (!out.Changes()) {
        return false;
    }
    planned.cell = cell;
    planned.heading = heading;
    planned.writes.assign(out.writes.begin(), out.writes.begin() + out.count);
    std::sort(planned.writes.begin(), planned.writes.end(),
              [](const Outcome::Write& a, const Outcome::Write& b) { return a.cell < b.cell; });
    planned.goalsClosed = out.goalsClosed;
    planned.fell = out.fell;
    return true;
}

Position After(const Position& position, const PlannedSwipe& swipe) {
    Position next = position;
    for (const Outcome::Write& w : swipe.writes) {
        next.cells[w.cell] = w.occupant;
    }
    next.openGoals &= ~swipe.goalsClosed;
    return next;
}

// Play continues only with an open goal, no fall and a creature left to swipe; eggs alone aren't
// enough, since only characters can be swiped.
bool GoesOn(const Position& after, const PlannedSwipe& swipe) {
    return after.openGoals != 0 && !swipe.fell &&
           std::any_of(after.cells.begin(), after.cells.end(), IsCharacter);
}

// Whether b, played after a, does what it does from `position`.
bool Unchanged(const CompactBoard& board, const Position& afterA, const PlannedSwipe& b,
               Outcome& out) {
    PlannedSwipe again;
    return PlanSwipe(board, afterA, b.cell, b.heading, out, again) && again.SamePlan(b);
}

// Two swipes are independent when either order gives the same position. The writes must not
// overlap, and each plan must come out the same after the other has been played. The cheap cell
// tests run first, before positions are copied and swipes planned again.
bool IndependentPlans(const CompactBoard& board, const Position& position, const PlannedSwipe& a,
                      const PlannedSwipe& b, Outcome& out) {
    if (a.cell == b.cell || a.Writes(b.cell) || b.Writes(a.cell)) {
        return false;
    }
    for (const Outcome::Write& w : a.writes) {
        if (b.Writes(w.cell)) {
            return false;
        }
    }
    const Position afterA = After(position, a);
    const Position afterB = After(position, b);
    // If either swipe ends play, the other can't follow it, so there is no second order to
    // compare.
    return GoesOn(afterA, a) && GoesOn(afterB, b) && Unchanged(board, afterA, b, out) &&
           Unchanged(board, afterB, a, out);
}

// A position of the shortest solutions: its swipes that stay on them, planned.
struct DagNode {
    Position position;
    std::vector<PlannedSwipe> swipes;
    std::vector<std::uint32_t> next;         // per swipe: the child, or NONE when it completes
    std::vector<std::uint64_t> known;        // per swipe: bits of the swipes tested against it
    std::vector<std::uint64_t> independent;  // per swipe: bits of those found independent
};

template <int W>
class Analyzer {
  public:
    // Holds references to the three arguments, so they must outlive it. Its set, graph and caches
    // fill up during Run and are never cleared, so each object serves for one run.
    Analyzer(const CompactBoard& board, const StateCodec& codec, const AnalysisOptions& options)
        : board(board),
          codec(codec),
          options(options),
          generator(board, codec),
          out(board.MakeOutcome()) {}

    // Explores first, then turns the graph into distances, then takes the measures. The order
    // matters: the move measures and counts read `distance` and look up states in `set`, where
    // state 0 is the start.
    LevelAnalysis Run() {
        LevelAnalysis a;
        const Position& start = board.InitialPosition();
        if (start.openGoals == 0) {
            a.status = SearchResult::Status::SOLVED;
            a.exhausted = true;
            a.shortestSolutions = a.shortestUpToOrder = 1;
            a.countsComplete = true;
            return a;
        }
        SearchOptions search;
        search.maxStates = options.maxStates;
        // The search must go on past the first solution, because the distances need the whole
        // graph.
        search.stopAtSolution = false;
        SearchEnd end;
        const SearchResult explored = Explore<W>(board, codec, start, search, set, graph, end);
        a.status = explored.status;
        a.states = explored.states;
        a.exhausted = explored.exhausted;
        if (end.found) {
            a.solution = SolutionPath<W>(board, codec, set, end);
        }
        // With part of the graph unexplored, a position could look unsolvable only because its way
        // out wasn't reached. A solution found so far is kept, while the measures stay at their
        // defaults.
        if (!a.exhausted) {
            return a;
        }
        // Ends the last list, leaving one more offset than there are states, as
        // DistancesToCompletion requires.
        graph.Close(static_cast<std::uint32_t>(set.Size()));
        distance = DistancesToCompletion(graph, set.Size());
        FirstMoves(a);
        NarrowPositions(a, end);
        CountSolutions(a);
        Fingerprints(a);
        return a;
    }

  private:
    std::uint32_t Distance(std::uint32_t state) const { return distance[state]; }

    // Sorts the start's swipes by the distance left behind them. With a best length of 5, a child
    // at 4 is optimal and one at 6 is longer. Completing at once is optimal, as the best length is
    // then 1.
    void FirstMoves(LevelAnalysis& a) {
        const std::uint32_t best = Distance(0);
        generator.Load(set.KeyAt(0));
        generator.ForEachSwipe([&](int, int, SwipeEnd swipeEnd, const std::uint64_t* childKey) {
            ++a.firstMoves;
            if (swipeEnd == SwipeEnd::COMPLETED) {
                ++a.optimalFirstMoves;
            } else if (swipeEnd == SwipeEnd::DEATH) {
                ++a.losingFirstMoves;
            } else {
                const std::uint32_t rest = Distance(set.Find(childKey));
                // Tested before the sum: UNSOLVABLE + 1 wraps to 0, which would pass for an
                // optimal move.
                if (rest == UNSOLVABLE) {
                    ++a.losingFirstMoves;
                } else if (rest + 1 > best) {
                    ++a.longerFirstMoves;
                } else {
                    ++a.optimalFirstMoves;
                }
            }
            return true;
        });
    }

    // Walks the solution's positions through the parent links and counts their swipes that keep
    // the level solvable.
    void NarrowPositions(LevelAnalysis& a, const SearchEnd& end) {
        if (!end.found) {
            return;
        }
        for (std::uint32_t s = end.winner; s != NONE; s = set.ParentOf(s)) {
            generator.Load(set.KeyAt(s));
            int keep = 0;
            generator.ForEachSwipe([&](int, int, SwipeEnd swipeEnd, const std::uint64_t* childKey) {
                if (swipeEnd == SwipeEnd::COMPLETED ||
                    (swipeEnd == SwipeEnd::LIVE && Distance(set.Find(childKey)) != UNSOLVABLE)) {
                    ++keep;
                }
                return true;
            });
            ++a.pathPositions;
            a.narrowPositions += keep <= NARROW_SWIPES ? 1 : 0;
        }
    }

    int DecodeKey(const std::uint64_t* key, std::uint32_t* elements,
                  std::uint64_t& openGoals) const {
        if constexpr (W == 1) {
            return codec.DecodeOneWord(key[0], elements, openGoals);
        } else {
            return codec.Decode(key, elements, openGoals);
        }
    }

    // Replaces the position loaded in the shared generator, so it must not be called from inside a
    // ForEachSwipe callback.
    Position PositionOf(std::uint32_t state) {
        generator.Load(set.KeyAt(state));
        Position p;
        p.cells = generator.Cells();
        p.openGoals = generator.OpenGoals();
        return p;
    }

    // The node of a state on the shortest solutions, made on first use.
    DagNode* Node(std::uint32_t state) {
        if (auto found = nodes.find(state); found != nodes.end()) {
            return &found->second;
        }
        // Null means that a limit was hit and `overflow` is set; callers then return 0 and
        // CountSolutions marks the counts incomplete. Nodes already made remain available.
        if (nodes.size() >= options.maxCountPositions) {
            overflow = true;
            return nullptr;
        }
        DagNode node;
        node.position = PositionOf(state);
        const std::uint32_t here = Distance(state);
        PlannedSwipe planned;
        for (int cell : board.PlatformCells()) {
            for (int heading = 0; heading < 4; ++heading) {
                if (!PlanSwipe(board, node.position, cell, heading, out, planned)) {
                    continue;
                }
                Position after = After(node.position, planned);
                // Completion is tested before GoesOn, which is false without open goals and would
                // drop the winning swipe.
                if (after.openGoals == 0) {
                    node.swipes.push_back(planned);
                    node.next.push_back(NONE);
                    continue;
                }
                if (!GoesOn(after, planned)) {
                    continue;
                }
                const std::vector<std::uint32_t> elements = codec.ElementsOf(after);
                std::uint64_t key[W];
                codec.Encode<W>(elements.data(), static_cast<int>(elements.size()), after.openGoals,
                                key);
                const std::uint32_t child = set.Find(key);
                // Keeps the swipes that come one move closer: from distance 4, children at 3. An
                // unsolvable child wraps to 0 and can't match, since `here` is at least 1.
                if (child != NONE && Distance(child) + 1 == here) {
                    node.swipes.push_back(planned);
                    node.next.push_back(child);
                }
            }
        }
        if (node.swipes.size() > 64) {
            overflow = true;  // the sleep sets are 64-bit masks
            return nullptr;
        }
        node.known.assign(node.swipes.size(), 0);
        node.independent.assign(node.swipes.size(), 0);
        return &nodes.emplace(state, std::move(node)).first->second;
    }

    bool IndependentAt(DagNode& node, std::size_t i, std::size_t j) {
        // Answers are symmetric, so each pair is worked out once and stored under both swipes. A
        // swipe that completes the level is independent of nothing, as no swipe can follow it.
        const std::uint64_t bit = std::uint64_t{1} << j;
        if ((node.known[i] & bit) == 0) {
            const bool yes =
                node.next[i] != NONE && node.next[j] != NONE &&
                IndependentPlans(board, node.position, node.swipes[i], node.swipes[j], out);
            node.known[i] |= bit;
            node.known[j] |= std::uint64_t{1} << i;
            if (yes) {
                node.independent[i] |= bit;
                node.independent[j] |= std::uint64_t{1} << i;
            }
        }
        return (node.independent[i] & bit) != 0;
    }

    // Distinct shortest swipe sequences from a state on them.
    std::uint64_t CountSequences(std::uint32_t state) {
        if (auto found = sequences.find(state); found != sequences.end()) {
            return found->second;
        }
        DagNode* node = Node(state);
        if (node == nullptr) {
            return 0;
        }
        const std::vector<std::uint32_t> next = node->next;
        std::uint64_t total = 0;
        // The recursion ends because each child is one move closer to completion; a completing
        // swipe is one sequence.
        for (std::uint32_t child : next) {
            total = SaturatingAdd(total, child == NONE ? 1 : CountSequences(child));
        }
        sequences.emplace(state, total);
        return total;
    }

    // Shortest sequences up to the order of independent moves, by sleep sets: at each position
    // the swipes are tried in order, and a swipe tried before, or asleep on arrival, stays asleep
    // in the child of every later swipe that it is independent of, so each class of sequences
    // that differ only by swapping independent neighbours is counted once, by its first member.
    std::uint64_t CountClasses(std::uint32_t state, std::uint64_t asleep) {
        // The sleep set belongs in the key, because the same position reached with other swipes
        // asleep leaves other classes to count.
        const auto memoKey = std::make_pair(state, asleep);
        if (auto found = classes.find(memoKey); found != classes.end()) {
            return found->second;
        }
        DagNode* node = Node(state);
        if (node == nullptr) {
            return 0;
        }
        std::uint64_t total = 0;
        std::uint64_t sleeping = asleep;
        // Take independent swipes A and B that must both be played, in either order, to finish. A
        // goes first and its child counts 1. B then runs with A asleep, so its child has nothing
        // left to try and counts 0. The total is 1 class, where CountSequences finds 2.
        for (std::size_t i = 0; i < node->swipes.size(); ++i) {
            const std::uint64_t bit = std::uint64_t{1} << i;
            if (sleeping & bit) {
                continue;
            }
            const std::uint32_t child = node->next[i];
            if (child == NONE) {
                total = SaturatingAdd(total, 1);
            } else {
                std::uint64_t childAsleep = 0;
                for (std::size_t j = 0; j < node->swipes.size(); ++j) {
                    if (((sleeping >> j) & 1) == 0 || !IndependentAt(*node, i, j)) {
                        continue;
                    }
                    // Swipe numbers differ between nodes, so the sleeping swipe is found again in
                    // the child by cell and heading. If it isn't on a shortest solution there, no
                    // bit is set.
                    const int cell = node->swipes[j].cell;
                    const int heading = node->swipes[j].heading;
                    DagNode* childNode = Node(child);
                    if (childNode == nullptr) {
                        return 0;
                    }
                    for (std::size_t k = 0; k < childNode->swipes.size(); ++k) {
                        if (childNode->swipes[k].cell == cell &&
                            childNode->swipes[k].heading == heading) {
                            childAsleep |= std::uint64_t{1} << k;
                        }
                    }
                }
                // Nodes stay where they are while the map grows.
                total = SaturatingAdd(total, CountClasses(child, childAsleep));
            }
            sleeping |= bit;
        }
        classes.emplace(memoKey, total);
        return total;
    }

    void CountSolutions(LevelAnalysis& a) {
        if (Distance(0) == UNSOLVABLE) {
            a.countsComplete = true;
            return;
        }
        // CountSequences goes first because it visits every position on the shortest solutions, so
        // `overflow` is settled before the classes are counted. After an overflow
        // `shortestSolutions` holds a partial sum, so `countsComplete` must be read first.
        a.shortestSolutions = CountSequences(0);
        a.shortestUpToOrder = overflow ? 0 : CountClasses(0, 0);
        a.countsComplete = !overflow;
    }

    // Sums of hashes over the positions, in coordinates relative to the smallest box that holds
    // every cell that is ever occupied and every goal, once per symmetry of that box.
    void Fingerprints(LevelAnalysis& a) {
        std::vector<std::pair<int, std::uint64_t>> goals;  // cell, bit
        for (int cell : board.PlatformCells()) {
            if (board.GoalBit(cell) != 0) {
                goals.emplace_back(cell, board.GoalBit(cell));
            }
        }
        std::vector<std::uint8_t> used(board.Width() * board.Height(), 0);
        for (const auto& goal : goals) {
            used[goal.first] = 1;
        }
        std::vector<std::uint32_t> elements(codec.Slots());
        std::uint64_t openGoals = 0;
        set.ForEachKey([&](const std::uint64_t* key) {
            const int n = DecodeKey(key, elements.data(), openGoals);
            for (int i = 0; i < n; ++i) {
                used[codec.ElementCell(elements[i])] = 1;
            }
        });
        int x0 = board.Width();
        int z0 = board.Height();
        int x1 = -1;
        int z1 = -1;
        for (int cell = 0; cell < static_cast<int>(used.size()); ++cell) {
            if (used[cell]) {
                x0 = std::min(x0, board.X(cell));
                x1 = std::max(x1, board.X(cell));
                z0 = std::min(z0, board.Z(cell));
                z1 = std::max(z1, board.Z(cell));
            }
        }
        // Distances between the outermost cells, one less than the box's size, so `w - u` maps the
        // first column to the last.
        const int w = x1 - x0;
        const int h = z1 - z0;
        // Per cell, its code under each symmetry.
        std::vector<std::array<std::uint64_t, SYMMETRY_COUNT>> cellCode(used.size());
        for (int cell = 0; cell < static_cast<int>(used.size()); ++cell) {
            const int u = board.X(cell) - x0;
            const int v = board.Z(cell) - z0;
            // The order must match Symmetry, since SameLevel casts the index to it. With w = 2 and
            // h = 1, the south-east corner (2, 0) goes under a quarter turn to (0, 2 - 2) = (0,
            // 0), the south-west corner.
            const std::array<std::pair<int, int>, SYMMETRY_COUNT> mapped = {{
                {u, v},
                {v, w - u},
                {w - u, h - v},
                {h - v, u},
                {w - u, v},
                {u, h - v},
                {v, u},
                {h - v, w - u},
            }};
            for (int t = 0; t < SYMMETRY_COUNT; ++t) {
                cellCode[cell][t] = static_cast<std::uint64_t>(mapped[t].first & 0xFF) |
                                    (static_cast<std::uint64_t>(mapped[t].second & 0xFF) << 8);
            }
        }
        // A position's hash is the sum of its cells' hashes: those of every element that occurs
        // and of every goal, worked out once.
        constexpr std::uint64_t GOAL = 0xFF;
        // Packs x into bits 0 to 7, z into 8 to 15 and the occupant or GOAL from 16 up. Bit 40
        // keeps the input from being 0, which Mix would leave at 0, so that the cell would add
        // nothing.
        auto cellHash = [&](int cell, std::uint64_t what, int t) {
            return Mix(cellCode[cell][t] | (what << 16) | (1ULL << 40));
        };
        // Elements are (place << code bits) | code, places up to the platforms.
        const std::size_t elementValues = (board.PlatformCells().size() + 1) << codec.CodeBits();
        std::vector<std::array<std::uint64_t, SYMMETRY_COUNT>> elementHash(elementValues);
        std::vector<std::uint8_t> known(elementValues, 0);
        std::vector<std::array<std::uint64_t, SYMMETRY_COUNT>> goalHash(goals.size());
        for (std::size_t g = 0; g < goals.size(); ++g) {
            for (int t = 0; t < SYMMETRY_COUNT; ++t) {
                goalHash[g][t] = cellHash(goals[g].first, GOAL, t);
            }
        }
        std::array<std::uint64_t, SYMMETRY_COUNT> high{};
        std::array<std::uint64_t, SYMMETRY_COUNT> low{};
        set.ForEachKey([&](const std::uint64_t* key) {
            const int n = DecodeKey(key, elements.data(), openGoals);
            std::array<std::uint64_t, SYMMETRY_COUNT> position{};
            for (int i = 0; i < n; ++i) {
                const std::uint32_t e = elements[i];
                if (!known[e]) {
                    known[e] = 1;
                    for (int t = 0; t < SYMMETRY_COUNT; ++t) {
                        elementHash[e][t] =
                            cellHash(codec.ElementCell(e), codec.ElementOccupant(e), t);
                    }
                }
                for (int t = 0; t < SYMMETRY_COUNT; ++t) {
                    // Addition makes the order of the cells irrelevant, which a turn or mirror
                    // changes.
                    position[t] += elementHash[e][t];
                }
            }
            for (std::size_t g = 0; g < goals.size(); ++g) {
                if (openGoals & goals[g].second) {
                    for (int t = 0; t < SYMMETRY_COUNT; ++t) {
                        position[t] += goalHash[g][t];
                    }
                }
            }
            for (int t = 0; t < SYMMETRY_COUNT; ++t) {
                // Each position's sum is mixed again before it is added, or the total would lose
                // which cells occur together. Wrapping sums make the order of the positions
                // irrelevant too; the two constants give two separate 64-bit halves.
                high[t] += Mix(position[t] ^ 0x9E3779B97F4A7C15ULL);
                low[t] += Mix(position[t] + 0xD1B54A32D192ED03ULL);
            }
        });
        for (int t = 0; t < SYMMETRY_COUNT; ++t) {
            a.symmetric[t] = {high[t], low[t]};
        }
        // Turning or mirroring a level only reorders these eight values, so their minimum is the
        // same for each orientation.
        a.canonical = *std::min_element(a.symmetric.begin(), a.symmetric.end());
    }

    const CompactBoard& board;
    const StateCodec& codec;
    const AnalysisOptions& options;
    StateSet<W, true> set;
    GraphObserver graph;
    ChildGenerator<W> generator;
    Outcome out;
    std::vector<std::uint32_t> distance;

    struct PairHash {
        std::size_t operator()(const std::pair<std::uint32_t, std::uint64_t>& k) const {
            // The multiplication spreads the state number; with a bare XOR, state 1 with mask 0
            // and state 0 with mask 1 would collide.
            return Mix(k.second ^ (std::uint64_t{k.first} * 0x9E3779B97F4A7C15ULL));
        }
    };
    // Must stay a container with stable addresses: CountClasses holds a node pointer across calls
    // that add nodes.
    std::unordered_map<std::uint32_t, DagNode> nodes;
    std::unordered_map<std::uint32_t, std::uint64_t> sequences;
    std::unordered_map<std::pair<std::uint32_t, std::uint64_t>, std::uint64_t, PairHash> classes;
    bool overflow = false;
};

}  // namespace

std::string SymmetryText(Symmetry symmetry) {
    switch (symmetry) {
        case Symmetry::IDENTITY:
            return "as they stand";
        case Symmetry::QUARTER_TURN:
            return "turned a quarter clockwise";
        case Symmetry::HALF_TURN:
            return "turned half round";
        case Symmetry::THREE_QUARTER_TURN:
            return "turned a quarter anticlockwise";
        case Symmetry::MIRROR_EAST_WEST:
            return "mirrored east to west";
        case Symmetry::MIRROR_NORTH_SOUTH:
            return "mirrored north to south";
        case Symmetry::MIRROR_DIAGONAL:
            return "mirrored across the south-west to north-east diagonal";
        case Symmetry::MIRROR_ANTI_DIAGONAL:
            return "mirrored across the north-west to south-east diagonal";
    }
    return "?";
}

std::string Fingerprint::Hex() const {
    // Room for 32 digits and the terminator. The zero padding gives both halves a fixed width, so
    // they can't run together: a high half of 0xAB prints as 00000000000000ab.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(high),
                  static_cast<unsigned long long>(low));
    return text;
}

double LevelAnalysis::LosingFirstMoveShare() const {
    // No first moves gives 0 rather than a division by zero, as after an analysis that stopped
    // early.
    return firstMoves == 0 ? 0.0 : static_cast<double>(losingFirstMoves) / firstMoves;
}

double LevelAnalysis::LosingOrLongerFirstMoveShare() const {
    return firstMoves == 0 ? 0.0
                           : static_cast<double>(losingFirstMoves + longerFirstMoves) / firstMoves;
}

double LevelAnalysis::NarrowShare() const {
    return pathPositions == 0 ? 0.0 : static_cast<double>(narrowPositions) / pathPositions;
}

LevelAnalysis AnalyzeLevel(const CompactBoard& board, const AnalysisOptions& options) {
    // The word count is a template argument, so it is matched at run time here; the default takes
    // everything beyond 3. `codec` must live until Run returns, as the analyzer keeps a reference.
    const StateCodec codec(board);
    switch (codec.Words()) {
        case 1:
            return Analyzer<1>(board, codec, options).Run();
        case 2:
            return Analyzer<2>(board, codec, options).Run();
        case 3:
            return Analyzer<3>(board, codec, options).Run();
        default:
            return Analyzer<4>(board, codec, options).Run();
    }
}

std::optional<Symmetry> SameLevel(const LevelAnalysis& earlier, const LevelAnalysis& later) {
    // A level without goals stores no positions: there is nothing to compare.
    if (!earlier.exhausted || !later.exhausted || earlier.states == 0 ||
        earlier.canonical != later.canonical || earlier.states != later.states) {
        return std::nullopt;
    }
    // The result turns the later level onto the earlier one: if the later is the earlier turned a
    // quarter clockwise, it is THREE_QUARTER_TURN. A level that is symmetric itself can match more
    // than once, and the first in enumeration order wins.
    for (int t = 0; t < SYMMETRY_COUNT; ++t) {
        if (later.symmetric[t] == earlier.symmetric[0]) {
            return static_cast<Symmetry>(t);
        }
    }
    return std::nullopt;
}

// Both swipes must count from `position` on their own, or the answer is false. Their coordinates
// aren't checked here, so they must lie on the board.
bool Independent(const CompactBoard& board, const Position& position, Swipe a, Swipe b) {
    Outcome out = board.MakeOutcome();
    PlannedSwipe pa;
    PlannedSwipe pb;
    return PlanSwipe(board, position, board.Cell(a.x, a.z), a.heading, out, pa) &&
           PlanSwipe(board, position, board.Cell(b.x, b.z), b.heading, out, pb) &&
           IndependentPlans(board, position, pa, pb, out);
}

}  // namespace Game::Solver
