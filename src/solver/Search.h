// The breadth-first search over packed states that `burrow solve` runs, with hooks for the level
// analysis, which explores the same graph and keeps its edges.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/ChildGenerator.h"
#include "solver/Solver.h"
#include "solver/StateSet.h"

namespace Game::Solver {

// What a search tells its observer, in this order for each state: the state's swipes that
// complete the level as they are made, then, once its children are stored, one Edge per live
// swipe (in swipe order; two swipes to the same child give two edges). Edges arrive in the order
// of the parents' indices. The plain search observes nothing.
struct NoObserver {
    static constexpr bool EDGES = false;
    void Completes(std::uint32_t /*state*/) {}
    void Edge(std::uint32_t /*parent*/, std::uint32_t /*child*/) {}
};

// Where a search ended: the first state found with a completing swipe, and that swipe.
struct SearchEnd {
    bool found = false;
    std::uint32_t winner = 0;
    Swipe lastSwipe{};
};

// Fills `set` with the states reachable from `start`, breadth first, until a solution is found
// (when options.stopAtSolution), every state is stored, or the limit is passed. The result has no
// solution yet: see SolutionPath.
template <int W, class Observer>
SearchResult Explore(const CompactBoard& board, const StateCodec& codec, const Position& start,
                     const SearchOptions& options, StateSet<W>& set, Observer& observer,
                     SearchEnd& end) {
    SearchResult result;
    const std::uint64_t maxStates =
        std::max<std::uint64_t>(1, std::min(options.maxStates, StateSet<W>::MAX_STATES - 1));

    ChildGenerator<W> generator(board, codec);
    std::uint64_t key[W];
    const std::vector<std::uint32_t> rootElements = codec.ElementsOf(start);
    codec.Encode<W>(rootElements.data(), static_cast<int>(rootElements.size()), start.openGoals,
                    key);
    set.Insert(key, StateSet<W>::NO_PARENT);

    const bool stopAtSolution = options.stopAtSolution;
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
            const auto [index, added] = set.Insert(c.key, c.hash, b.parent);
            // Gave up when a state beyond the limit turns up; the limit itself can be reached.
            if (added && set.Size() > maxStates) {
                gaveUp = true;
                return;
            }
            if constexpr (Observer::EDGES) {
                observer.Edge(b.parent, index);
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
        generator.Load(set.KeyAt(index));
        Batch& batch = ring[(oldest + pending) % ring.size()];
        ++pending;
        batch.parent = index;
        batch.children.clear();
        generator.ForEachSwipe(
            [&](int cell, int heading, SwipeEnd swipeEnd, const std::uint64_t* childKey) {
                if (swipeEnd == SwipeEnd::LIVE) {
                    Child& c = batch.children.emplace_back();
                    std::copy(childKey, childKey + W, c.key);
                    c.hash = StateSet<W>::Hash(c.key);
                    set.Prefetch(c.hash);
                    return true;
                }
                if (swipeEnd == SwipeEnd::COMPLETED) {
                    observer.Completes(index);
                    if (!end.found) {
                        end.found = true;
                        end.winner = index;
                        end.lastSwipe = {board.X(cell), board.Z(cell), heading};
                        return !stopAtSolution;
                    }
                }
                return true;
            });
        ++result.expanded;
        if (end.found && stopAtSolution) {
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
    result.exhausted = !gaveUp && !(end.found && stopAtSolution);
    if (end.found) {
        result.status = SearchResult::Status::SOLVED;
    } else {
        result.status = gaveUp ? SearchResult::Status::GAVE_UP : SearchResult::Status::UNSOLVABLE;
    }
    return result;
}

// The swipes from the start to the end of a search: the parent links back from the winner, and
// for each link the first swipe that makes the child, found by making the parent's children again.
template <int W>
std::vector<Swipe> SolutionPath(const CompactBoard& board, const StateCodec& codec,
                                const StateSet<W>& set, const SearchEnd& end) {
    std::vector<std::uint32_t> path;
    for (std::uint32_t s = end.winner; s != StateSet<W>::NO_PARENT; s = set.ParentOf(s)) {
        path.push_back(s);
    }
    std::reverse(path.begin(), path.end());
    ChildGenerator<W> generator(board, codec);
    std::vector<Swipe> swipes;
    for (std::size_t p = 0; p + 1 < path.size(); ++p) {
        generator.Load(set.KeyAt(path[p]));
        const std::uint64_t* target = set.KeyAt(path[p + 1]);
        const bool missed = generator.ForEachSwipe(
            [&](int cell, int heading, SwipeEnd swipeEnd, const std::uint64_t* childKey) {
                if (swipeEnd == SwipeEnd::LIVE && std::equal(childKey, childKey + W, target)) {
                    swipes.push_back({board.X(cell), board.Z(cell), heading});
                    return false;
                }
                return true;
            });
        if (missed) {
            throw std::logic_error("Solver lost its path at state: " + std::to_string(path[p]));
        }
    }
    swipes.push_back(end.lastSwipe);
    return swipes;
}

}  // namespace Game::Solver
