// The children of one packed state: every swipe that counts, with what it leads to. The search,
// its path reconstruction and the level analysis all walk the state graph through this routine.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/CompactBoard.h"
#include "solver/StateCodec.h"

namespace Game::Solver {

// Where a swipe that counts leads.
enum class SwipeEnd : std::uint8_t {
    LIVE,       // a position in which the level goes on
    COMPLETED,  // the last open goal closed (this wins over a fall in the same swipe)
    DEATH,      // a creature or egg fell, or no character is left
};

// A working copy of one state (its board and its sorted elements) and the swipes from it.
// W is the number of 64-bit words of a packed key.
template <int W>
class ChildGenerator {
  public:
    ChildGenerator(const CompactBoard& board, const StateCodec& codec)
        : board(board), codec(codec), out(board.MakeOutcome()) {
        cells.assign(board.Width() * board.Height(), EMPTY);
        written.assign(board.PlatformCells().size() + 1, 0);
        elements.reserve(codec.Slots());
        // A swipe never adds creatures, so a child has no more elements than its parent.
        child.resize(codec.Slots() + 1);
    }

    // Makes the state of `key` the working copy.
    void Load(const std::uint64_t* key) {
        for (std::uint32_t e : elements) {
            cells[codec.ElementCell(e)] = EMPTY;
        }
        elements.resize(codec.Slots());
        const int n = codec.Decode(key, elements.data(), openGoals);
        elements.resize(n);
        characters = 0;
        for (std::uint32_t e : elements) {
            const Occupant o = codec.ElementOccupant(e);
            cells[codec.ElementCell(e)] = o;
            characters += IsCharacter(o) ? 1 : 0;
        }
        parentKey = key[0];
    }

    // Calls visit(cell, heading, end, childKey) for every swipe that counts from the working copy,
    // characters in element order and headings in direction order; `childKey` (W words) is the
    // packed child for LIVE swipes and null otherwise. Stops early when visit answers false.
    // Answers whether it went through every swipe.
    template <class Visit>
    [[gnu::always_inline]] bool ForEachSwipe(Visit&& visit) {
        std::uint64_t key[W];
        const int count = static_cast<int>(elements.size());
        for (int k = 0; k < count; ++k) {
            const int cell = codec.ElementCell(elements[k]);
            if (!IsCharacter(cells[cell])) {
                continue;
            }
            for (int heading = 0; heading < 4; ++heading) {
                board.Plan(cells.data(), openGoals, cell, heading, out);
                if (!out.Changes()) {
                    continue;
                }
                const std::uint64_t goals = openGoals & ~out.goalsClosed;
                if (goals == 0) {
                    if (!visit(cell, heading, SwipeEnd::COMPLETED, nullptr)) {
                        return false;
                    }
                    continue;
                }
                if (out.fell || !ChildKey(k, goals, key)) {
                    if (!visit(cell, heading, SwipeEnd::DEATH, nullptr)) {
                        return false;
                    }
                    continue;
                }
                if (!visit(cell, heading, SwipeEnd::LIVE, static_cast<const std::uint64_t*>(key))) {
                    return false;
                }
            }
        }
        return true;
    }

    // The working copy's board, goals and characters left.
    const std::vector<Occupant>& Cells() const { return cells; }
    std::uint64_t OpenGoals() const { return openGoals; }
    // The plan of the swipe being visited.
    const Outcome& LastOutcome() const { return out; }

  private:
    // Packs the child of the swipe in `out` made by the character of element `mover`; answers
    // false when it has no character left.
    [[gnu::always_inline]] bool ChildKey(int mover, std::uint64_t goals, std::uint64_t* key) {
        if constexpr (W == 1) {
            std::uint32_t moved = 0;
            if (SoleMover(mover, moved)) {
                if (moved == 0 && characters == 1) {
                    return false;
                }
                key[0] = codec.MovedKey(parentKey, elements.data(),
                                        static_cast<int>(elements.size()), mover, moved, goals);
                return true;
            }
        }
        int left = 0;
        const int n = ChildElements(mover, child.data(), left);
        if (left == 0) {
            return false;
        }
        codec.Encode<W>(child.data(), n, goals, key);
        return true;
    }

    // Whether the swipe moves the swiped character alone (most do). `element` gets its new
    // element, 0 when it sank into a goal.
    bool SoleMover(int mover, std::uint32_t& element) const {
        const Outcome::Write* writes = out.writes.data();
        if (out.count > 2 || writes[0].occupant != EMPTY ||
            codec.ElementCell(elements[mover]) != writes[0].cell) {
            return false;
        }
        if (out.count == 1) {
            element = 0;
            return true;
        }
        if (writes[1].occupant != cells[writes[0].cell]) {
            return false;
        }
        element = codec.Element(writes[1].cell, writes[1].occupant);
        return true;
    }

    // The child's sorted elements: the parent's without the written cells, plus what the writes
    // put there. Answers the number of elements; `left` gets the number of characters left.
    // Everything read in the loops is copied into locals first: the stores into `childOut` could
    // otherwise alias them and force reloads.
    int ChildElements(int mover, std::uint32_t* __restrict childOut, int& left) {
        const std::uint32_t* __restrict parentElements = elements.data();
        const int parentCount = static_cast<int>(elements.size());
        const Outcome::Write* __restrict writes = out.writes.data();
        std::uint32_t moved = 0;
        if (SoleMover(mover, moved)) {
            // Its element leaves its place in the sorted list and, unless it sank, comes back at
            // its new place.
            const bool sank = moved == 0;
            left = characters - (sank ? 1 : 0);
            int n = 0;
            bool placed = sank;
            for (int i = 0; i < parentCount; ++i) {
                const std::uint32_t e = parentElements[i];
                if (i == mover) {
                    continue;
                }
                if (!placed && moved < e) {
                    childOut[n++] = moved;
                    placed = true;
                }
                childOut[n++] = e;
            }
            if (!placed) {
                childOut[n++] = moved;
            }
            return n;
        }

        const int codeBits = codec.CodeBits();
        const int* __restrict placeOf = codec.PlacesByCell();
        const Occupant* __restrict board = cells.data();
        std::uint8_t* __restrict marks = written.data();
        const int count = out.count;
        int remaining = characters;
        for (int w = 0; w < count; ++w) {
            marks[placeOf[writes[w].cell]] = 1;
            remaining -= IsCharacter(board[writes[w].cell]) ? 1 : 0;
            remaining += IsCharacter(writes[w].occupant) ? 1 : 0;
        }
        left = remaining;
        int n = 0;
        for (int i = 0; i < parentCount; ++i) {
            const std::uint32_t e = parentElements[i];
            childOut[n] = e;
            n += marks[e >> codeBits] ? 0 : 1;
        }
        for (int w = 0; w < count; ++w) {
            const int place = placeOf[writes[w].cell];
            marks[place] = 0;
            if (writes[w].occupant == EMPTY) {
                continue;
            }
            // Insert in order; the lists are short.
            const std::uint32_t v = codec.ElementAt(place, writes[w].occupant);
            int j = n++;
            while (j > 0 && childOut[j - 1] > v) {
                childOut[j] = childOut[j - 1];
                --j;
            }
            childOut[j] = v;
        }
        return n;
    }

    const CompactBoard& board;
    const StateCodec& codec;
    Outcome out;
    std::vector<Occupant> cells;
    std::vector<std::uint32_t> elements;
    std::vector<std::uint32_t> child;
    std::vector<std::uint8_t> written;  // by place: scratch marks of the cells a swipe writes
    std::uint64_t openGoals = 0;
    std::uint64_t parentKey = 0;
    int characters = 0;
};

}  // namespace Game::Solver
