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

// Breadth-first search over packed states of W words, stored in `Set` (a StateSet), telling
// `Observer` what it finds.
//
// The children of one state are keyed and hashed before any is looked up, and the lookups run as
// a pipeline over three states: while the children of one state are made, the table slots of
// the previous state's children are fetched, then (for keys of several words) the keys those
// slots name, and the children of the state before that are inserted, so the fetches from memory
// overlap with work. Keys of one word sit in their slots: one fetch per child suffices.
template <int W, class Set, class Observer>
class BreadthFirstSearch {
  public:
    BreadthFirstSearch(const CompactBoard& board, const StateCodec& codec,
                       const SearchOptions& options, Set& set, Observer& observer)
        : board(board),
          codec(codec),
          options(options),
          set(set),
          observer(observer),
          generator(board, codec),
          maxStates(std::max<std::uint64_t>(1, std::min(options.maxStates, Set::MAX_STATES - 1))) {
        static_assert(!Observer::EDGES || W > 1 || Set::INDEXED_STATES,
                      "edges need the index of every child");
        for (Batch& b : ring) {
            // Every swipe of every character: the most children a state can have.
            b.children.resize(4 * static_cast<std::size_t>(codec.Slots()) + 4);
        }
    }

    // Fills the set with the states reachable from `start` until a solution is found (when
    // options.stopAtSolution), every state is stored, or the limit is passed. The result has no
    // solution yet: see SolutionPath.
    SearchResult Run(const Position& start, SearchEnd& end) {
        std::uint64_t key[W];
        const std::vector<std::uint32_t> rootElements = codec.ElementsOf(start);
        codec.Encode<W>(rootElements.data(), static_cast<int>(rootElements.size()), start.openGoals,
                        key);
        set.Insert(key, Set::NO_PARENT);

        SearchResult result;
        int depth = 0;
        std::size_t layerEnd = 1;
        for (std::size_t i = 0;; ++i) {
            if (i == set.Size() || i == layerEnd) {
                // Every state of the layer so far must be in before the next layer starts.
                while (pending > 0 && !gaveUp) {
                    CommitOldest();
                }
                if (gaveUp || i == set.Size()) {
                    break;
                }
                if (i == layerEnd) {
                    ++depth;
                    layerEnd = set.Size();
                }
            }
            set.PrefetchState(i + 2);
            Expand(static_cast<std::uint32_t>(i), end);
            ++result.expanded;
            if (end.found && options.stopAtSolution) {
                break;
            }
            if (pending == RING) {
                CommitOldest();
                if (gaveUp) {
                    break;
                }
            }
            if (pending == RING - 1) {
                const Batch& b = ring[oldest];
                for (std::size_t c = 0; c < b.size; ++c) {
                    set.PrefetchKey(b.children[c].hash);
                }
            }
            if (options.progress && result.expanded % SearchOptions::PROGRESS_INTERVAL == 0) {
                options.progress({set.Size(), result.expanded, depth});
            }
        }

        result.states = std::min<std::uint64_t>(set.Size(), maxStates);
        result.bytes = set.BytesUsed();
        result.exhausted = !gaveUp && !(end.found && options.stopAtSolution);
        if (end.found) {
            result.status = SearchResult::Status::SOLVED;
        } else {
            result.status =
                gaveUp ? SearchResult::Status::GAVE_UP : SearchResult::Status::UNSOLVABLE;
        }
        return result;
    }

  private:
    struct Child {
        std::uint64_t key[W];
        std::uint64_t hash;
    };
    struct Batch {
        std::uint32_t parent = 0;
        std::size_t size = 0;         // children in use
        std::vector<Child> children;  // sized once
    };
    // Three batches in flight. The number also decides which states a search that stops at its
    // first solution has stored (the batches still in flight are not), so it stays 3.
    static constexpr std::size_t RING = 3;

    // Makes the children of one state into the next batch, fetching their slots, and notes the
    // first swipe that completes the level.
    void Expand(std::uint32_t index, SearchEnd& end) {
        generator.Load(set.KeyAt(index));
        Batch& batch = ring[(oldest + pending) % RING];
        ++pending;
        batch.parent = index;
        batch.size = 0;
        Child* children = batch.children.data();
        generator.ForEachSwipe([&](int cell, int heading, SwipeEnd swipeEnd,
                                   const std::uint64_t* childKey) __attribute__((always_inline)) {
            if (swipeEnd == SwipeEnd::LIVE) {
                const std::uint64_t hash = Set::Hash(childKey);
                Child& c = children[batch.size++];
                std::copy(childKey, childKey + W, c.key);
                c.hash = hash;
                set.Prefetch(hash);
                return true;
            }
            if (swipeEnd == SwipeEnd::COMPLETED) {
                observer.Completes(index);
                if (!end.found) {
                    end.found = true;
                    end.winner = index;
                    end.lastSwipe = {board.X(cell), board.Z(cell), heading};
                    return !options.stopAtSolution;
                }
            }
            return true;
        });
    }

    // Inserts the oldest batch; gives up when a state beyond the limit turns up (the limit
    // itself can be reached).
    void CommitOldest() {
        const Batch& b = ring[oldest];
        oldest = (oldest + 1) % RING;
        --pending;
        for (std::size_t i = 0; i < b.size; ++i) {
            const Child& c = b.children[i];
            const auto [index, added] = set.Insert(c.key, c.hash, b.parent);
            if (added && set.Size() > maxStates) {
                gaveUp = true;
                return;
            }
            if constexpr (Observer::EDGES) {
                observer.Edge(b.parent, index);
            }
        }
    }

    const CompactBoard& board;
    const StateCodec& codec;
    const SearchOptions& options;
    Set& set;
    Observer& observer;
    ChildGenerator<W> generator;
    const std::uint64_t maxStates;
    std::array<Batch, RING> ring;

    std::size_t oldest = 0;
    std::size_t pending = 0;
    bool gaveUp = false;
};

template <int W, class Set, class Observer>
SearchResult Explore(const CompactBoard& board, const StateCodec& codec, const Position& start,
                     const SearchOptions& options, Set& set, Observer& observer, SearchEnd& end) {
    return BreadthFirstSearch<W, Set, Observer>(board, codec, options, set, observer)
        .Run(start, end);
}

// The swipes from the start to the end of a search: the parent links back from the winner, and
// for each link the first swipe that makes the child, found by making the parent's children again.
template <int W, class Set>
std::vector<Swipe> SolutionPath(const CompactBoard& board, const StateCodec& codec, const Set& set,
                                const SearchEnd& end) {
    std::vector<std::uint32_t> path;
    for (std::uint32_t s = end.winner; s != Set::NO_PARENT; s = set.ParentOf(s)) {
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
