#include "solver/Solver.h"

#include <algorithm>
#include <array>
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
    int characters = 0;
    std::vector<std::uint8_t> written;  // by place: scratch marks of the cells a swipe writes
};

// Whether a swipe moves the swiped character alone (most do). `element` gets its new element,
// 0 when it sank into a goal.
bool SoleMover(const StateCodec& codec, const Expansion& parent, const Outcome& out, int mover,
               std::uint32_t& element) {
    const Outcome::Write* writes = out.writes.data();
    if (out.count > 2 || writes[0].occupant != EMPTY ||
        codec.ElementCell(parent.elements[mover]) != writes[0].cell) {
        return false;
    }
    if (out.count == 1) {
        element = 0;
        return true;
    }
    if (writes[1].occupant != parent.cells[writes[0].cell]) {
        return false;
    }
    element = codec.Element(writes[1].cell, writes[1].occupant);
    return true;
}

// The child's sorted elements: the parent's without the written cells, plus what the writes put
// there. Answers the number of elements; `characters` gets the number of characters left.
// Everything read in the loops is copied into locals first: the stores into `child` could
// otherwise alias them and force reloads.
int ChildElements(const StateCodec& codec, Expansion& parent, const Outcome& out, int mover,
                  std::uint32_t* __restrict child, int& characters) {
    const std::uint32_t* __restrict elements = parent.elements.data();
    const int parentCount = static_cast<int>(parent.elements.size());
    const Outcome::Write* __restrict writes = out.writes.data();
    std::uint32_t moved = 0;
    if (SoleMover(codec, parent, out, mover, moved)) {
        // Its element leaves its place in the sorted list and, unless it sank, comes back at its
        // new place.
        const bool sank = moved == 0;
        characters = parent.characters - (sank ? 1 : 0);
        int n = 0;
        bool placed = sank;
        for (int i = 0; i < parentCount; ++i) {
            const std::uint32_t e = elements[i];
            if (i == mover) {
                continue;
            }
            if (!placed && moved < e) {
                child[n++] = moved;
                placed = true;
            }
            child[n++] = e;
        }
        if (!placed) {
            child[n++] = moved;
        }
        return n;
    }

    const int codeBits = codec.CodeBits();
    const int* __restrict placeOf = codec.PlacesByCell();
    const Occupant* __restrict cells = parent.cells.data();
    std::uint8_t* __restrict written = parent.written.data();
    const int count = out.count;
    int left = parent.characters;
    for (int w = 0; w < count; ++w) {
        written[placeOf[writes[w].cell]] = 1;
        left -= IsCharacter(cells[writes[w].cell]) ? 1 : 0;
        left += IsCharacter(writes[w].occupant) ? 1 : 0;
    }
    characters = left;
    int n = 0;
    for (int i = 0; i < parentCount; ++i) {
        const std::uint32_t e = elements[i];
        child[n] = e;
        n += written[e >> codeBits] ? 0 : 1;
    }
    for (int w = 0; w < count; ++w) {
        const int place = placeOf[writes[w].cell];
        written[place] = 0;
        if (writes[w].occupant == EMPTY) {
            continue;
        }
        // Insert in order; the lists are short.
        const std::uint32_t v = codec.ElementAt(place, writes[w].occupant);
        int j = n++;
        while (j > 0 && child[j - 1] > v) {
            child[j] = child[j - 1];
            --j;
        }
        child[j] = v;
    }
    return n;
}

void Load(const StateCodec& codec, const std::uint64_t* key, Expansion& x) {
    for (std::uint32_t e : x.elements) {
        x.cells[codec.ElementCell(e)] = EMPTY;
    }
    x.elements.resize(codec.Slots());
    const int n = codec.Decode(key, x.elements.data(), x.openGoals);
    x.elements.resize(n);
    x.characters = 0;
    for (std::uint32_t e : x.elements) {
        const Occupant o = codec.ElementOccupant(e);
        x.cells[codec.ElementCell(e)] = o;
        x.characters += IsCharacter(o) ? 1 : 0;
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
        std::max<std::uint64_t>(1, std::min(options.maxStates, StateSet<W>::MAX_STATES - 1));

    StateSet<W> set;
    Expansion x;
    x.cells.assign(start.cells.size(), EMPTY);
    x.written.assign(board.PlatformCells().size() + 1, 0);
    // A swipe never adds creatures, so a child has no more elements than the start.
    std::vector<std::uint32_t> child(codec.Slots() + 1);
    int characters = 0;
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

    // The children of one state, keyed and hashed before any is looked up. The lookups run as a
    // pipeline over three states: while the children of one state are made, the table slots of
    // the previous state's children are fetched and then the keys they name, and the children of
    // the state before that are inserted, so the fetches from memory overlap with work.
    struct Child {
        std::uint64_t key[W];
        std::uint64_t hash;
    };
    struct Batch {
        std::uint32_t parent = 0;
        std::vector<Child> children;
    };
    std::array<Batch, 3> ring;
    for (Batch& b : ring) {
        b.children.reserve(4 * static_cast<std::size_t>(codec.Slots()) + 4);
    }
    std::size_t oldest = 0;
    std::size_t pending = 0;
    const auto commitOldest = [&] {
        const Batch& b = ring[oldest];
        oldest = (oldest + 1) % ring.size();
        --pending;
        for (const Child& c : b.children) {
            // Gave up when a state beyond the limit turns up; the limit itself can be reached.
            if (set.Insert(c.key, c.hash, b.parent).second && set.Size() > maxStates) {
                gaveUp = true;
                return;
            }
        }
    };

    for (std::size_t i = 0;; ++i) {
        if (i == set.Size() || i == layerEnd) {
            // Every state of the layer so far must be in before the next layer starts.
            while (pending > 0 && !gaveUp) {
                commitOldest();
            }
            if (gaveUp || i == set.Size()) {
                break;
            }
            if (i == layerEnd) {
                ++depth;
                layerEnd = set.Size();
            }
        }
        const auto index = static_cast<std::uint32_t>(i);
        const std::uint64_t parentKey = set.KeyAt(index)[0];
        Load(codec, set.KeyAt(index), x);
        Batch& batch = ring[(oldest + pending) % ring.size()];
        ++pending;
        batch.parent = index;
        batch.children.clear();
        for (std::size_t k = 0; k < x.elements.size() && !(found && options.stopAtSolution); ++k) {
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
                if constexpr (W == 1) {
                    std::uint32_t moved = 0;
                    if (SoleMover(codec, x, out, static_cast<int>(k), moved)) {
                        if (moved == 0 && x.characters == 1) {
                            continue;
                        }
                        Child& c = batch.children.emplace_back();
                        c.key[0] = codec.MovedKey(parentKey, x.elements.data(),
                                                  static_cast<int>(x.elements.size()),
                                                  static_cast<int>(k), moved, goals);
                        c.hash = StateSet<W>::Hash(c.key);
                        set.Prefetch(c.hash);
                        continue;
                    }
                }
                const int n =
                    ChildElements(codec, x, out, static_cast<int>(k), child.data(), characters);
                if (characters == 0) {
                    continue;
                }
                Child& c = batch.children.emplace_back();
                codec.Encode(child.data(), n, goals, c.key);
                c.hash = StateSet<W>::Hash(c.key);
                set.Prefetch(c.hash);
            }
        }
        ++result.expanded;
        if (found && options.stopAtSolution) {
            break;
        }
        if (pending == ring.size()) {
            commitOldest();
            if (gaveUp) {
                break;
            }
        }
        if (pending == 2) {
            for (const Child& c : ring[oldest].children) {
                set.PrefetchKey(c.hash);
            }
        }
        if (options.progress && result.expanded % SearchOptions::PROGRESS_INTERVAL == 0) {
            options.progress({set.Size(), result.expanded, depth});
        }
    }

    result.states = std::min<std::uint64_t>(set.Size(), maxStates);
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
                    if (!out.Changes() || out.fell) {
                        continue;
                    }
                    const int n =
                        ChildElements(codec, x, out, static_cast<int>(k), child.data(), characters);
                    if (characters == 0) {
                        continue;
                    }
                    codec.Encode(child.data(), n, x.openGoals & ~out.goalsClosed, key);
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
        result.status = gaveUp ? SearchResult::Status::GAVE_UP : SearchResult::Status::UNSOLVABLE;
    }
    return result;
}

}  // namespace Game::Solver
