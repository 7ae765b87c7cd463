#include "solver/Solver.h"

#include <algorithm>
#include <stdexcept>

#include "solver/StateSet.h"

namespace Game::Solver {

std::string FormatSolution(const std::vector<Swipe>& swipes) {
    std::string text;
    for (const auto& s : swipes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(s.x) + "," + std::to_string(s.z) + "," + HEADING_NAMES[s.heading];
    }
    return text;
}

Solver::Solver(const CompactBoard& compactBoard) : board(compactBoard), codec(compactBoard) {}

SearchResult Solver::Solve(const SearchOptions& options) const {
    return Solve(board.InitialPosition(), options);
}

SearchResult Solver::Solve(const Position& start, const SearchOptions& options) const {
    if (start.cells.size() != static_cast<std::size_t>(board.Width() * board.Height())) {
        throw std::invalid_argument("Position does not fit the board, cells: " +
                                    std::to_string(start.cells.size()));
    }
    switch (codec.Words()) {
        case 1:
            return Search<1>(start, options);
        case 2:
            return Search<2>(start, options);
        case 3:
            return Search<3>(start, options);
        default:
            return Search<4>(start, options);
    }
}

namespace {

// The working copy of one state: its board and its sorted elements.
struct Expansion {
    std::vector<Occupant> cells;
    std::vector<std::uint32_t> elements;
    std::uint64_t openGoals = 0;
};

// The child's elements: the parent's without the written cells, plus what the writes put there.
// Answers whether any character is left.
bool ChildElements(const StateCodec& codec, const Expansion& parent, const Outcome& out,
                   std::vector<std::uint32_t>& child) {
    child.clear();
    for (std::uint32_t e : parent.elements) {
        const int cell = codec.ElementCell(e);
        bool written = false;
        for (const auto& w : out.writes) {
            written |= w.cell == cell;
        }
        if (!written) {
            child.push_back(e);
        }
    }
    for (const auto& w : out.writes) {
        if (w.occupant != EMPTY) {
            child.push_back(codec.Element(w.cell, w.occupant));
        }
    }
    // Short lists, mostly sorted already.
    for (std::size_t i = 1; i < child.size(); ++i) {
        const std::uint32_t v = child[i];
        std::size_t j = i;
        while (j > 0 && child[j - 1] > v) {
            child[j] = child[j - 1];
            --j;
        }
        child[j] = v;
    }
    return std::any_of(child.begin(), child.end(), [&](std::uint32_t e) {
        return IsCharacter(codec.ElementOccupant(e));
    });
}

void Load(const StateCodec& codec, const std::uint64_t* key, Expansion& x) {
    for (std::uint32_t e : x.elements) {
        x.cells[codec.ElementCell(e)] = EMPTY;
    }
    x.elements.resize(codec.Slots());
    const int n = codec.Decode(key, x.elements.data(), x.openGoals);
    x.elements.resize(n);
    for (std::uint32_t e : x.elements) {
        x.cells[codec.ElementCell(e)] = codec.ElementOccupant(e);
    }
}

}  // namespace

template <int W>
SearchResult Solver::Search(const Position& start, const SearchOptions& options) const {
    SearchResult result;
    if (start.openGoals == 0) {
        // Nothing left to do: the level is complete as it stands.
        result.status = SearchResult::Status::SOLVED;
        result.exhausted = true;
        return result;
    }
    const std::uint64_t maxStates =
        std::max<std::uint64_t>(1, std::min(options.maxStates, StateSet<W>::MAX_STATES));

    StateSet<W> set;
    Expansion x;
    x.cells.assign(start.cells.size(), EMPTY);
    std::vector<std::uint32_t> child;
    child.reserve(codec.Slots() + 4);
    Outcome out = board.MakeOutcome();
    std::uint64_t key[W];

    const std::vector<std::uint32_t> rootElements = codec.ElementsOf(start);
    codec.Encode(rootElements.data(), static_cast<int>(rootElements.size()), start.openGoals, key);
    set.Insert(key, StateSet<W>::NO_PARENT);

    bool found = false;
    std::uint32_t winner = 0;
    Swipe lastSwipe{};
    bool gaveUp = false;
    int depth = 0;
    std::size_t layerEnd = 1;

    for (std::size_t i = 0; i < set.Size() && !gaveUp; ++i) {
        if (i == layerEnd) {
            ++depth;
            layerEnd = set.Size();
        }
        const auto index = static_cast<std::uint32_t>(i);
        Load(codec, set.KeyAt(index), x);
        for (std::size_t k = 0; k < x.elements.size() && !gaveUp; ++k) {
            const int cell = codec.ElementCell(x.elements[k]);
            if (!IsCharacter(x.cells[cell])) {
                continue;
            }
            for (int heading = 0; heading < 4; ++heading) {
                board.Plan(x.cells.data(), x.openGoals, cell, heading, out);
                if (!out.Changes()) {
                    continue;
                }
                const std::uint64_t goals = x.openGoals & ~out.goalsClosed;
                if (goals == 0) {
                    if (!found) {
                        found = true;
                        winner = index;
                        lastSwipe = {board.X(cell), board.Z(cell), heading};
                        if (options.stopAtSolution) {
                            break;
                        }
                    }
                    continue;
                }
                if (out.fell) {
                    continue;
                }
                if (!ChildElements(codec, x, out, child)) {
                    continue;
                }
                codec.Encode(child.data(), static_cast<int>(child.size()), goals, key);
                set.Insert(key, index);
                if (set.Size() >= maxStates) {
                    gaveUp = true;
                    break;
                }
            }
            if (found && options.stopAtSolution) {
                break;
            }
        }
        ++result.expanded;
        if (found && options.stopAtSolution) {
            break;
        }
        if (options.progress && result.expanded % SearchOptions::PROGRESS_INTERVAL == 0) {
            options.progress({set.Size(), result.expanded, depth});
        }
    }

    result.states = set.Size();
    result.bytes = set.BytesUsed();
    result.exhausted = !gaveUp && !(found && options.stopAtSolution);
    if (found) {
        result.status = SearchResult::Status::SOLVED;
        // Walk the parent links back and find, for each link, the swipe that made the child.
        std::vector<std::uint32_t> path;
        for (std::uint32_t s = winner; s != StateSet<W>::NO_PARENT; s = set.ParentOf(s)) {
            path.push_back(s);
        }
        std::reverse(path.begin(), path.end());
        for (std::size_t p = 0; p + 1 < path.size(); ++p) {
            Load(codec, set.KeyAt(path[p]), x);
            const std::uint64_t* target = set.KeyAt(path[p + 1]);
            bool matched = false;
            for (std::size_t k = 0; k < x.elements.size() && !matched; ++k) {
                const int cell = codec.ElementCell(x.elements[k]);
                if (!IsCharacter(x.cells[cell])) {
                    continue;
                }
                for (int heading = 0; heading < 4 && !matched; ++heading) {
                    board.Plan(x.cells.data(), x.openGoals, cell, heading, out);
                    if (!out.Changes() || out.fell || !ChildElements(codec, x, out, child)) {
                        continue;
                    }
                    codec.Encode(child.data(), static_cast<int>(child.size()),
                                 x.openGoals & ~out.goalsClosed, key);
                    if (std::equal(key, key + W, target)) {
                        result.solution.push_back({board.X(cell), board.Z(cell), heading});
                        matched = true;
                    }
                }
            }
            if (!matched) {
                throw std::logic_error("Solver lost its path at state: " + std::to_string(path[p]));
            }
        }
        result.solution.push_back(lastSwipe);
    } else {
        result.status =
            gaveUp ? SearchResult::Status::GAVE_UP : SearchResult::Status::UNSOLVABLE;
    }
    return result;
}

}  // namespace Game::Solver
