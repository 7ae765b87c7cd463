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
        : board_(board), codec(codec), out(board.MakeOutcome()) {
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
        int n = 0;
        if constexpr (W == 1) {
            n = codec.DecodeOneWord(key[0], elements.data(), openGoals);
        } else {
            n = codec.Decode(key, elements.data(), openGoals);
        }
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
        if constexpr (W == 1) {
            return ForEachSwipeOneWord(visit);
        }
        const int count = static_cast<int>(elements.size());
        for (int k = 0; k < count; ++k) {
            const int cell = codec.ElementCell(elements[k]);
            if (!IsCharacter(cells[cell])) {
                continue;
            }
            for (int heading = 0; heading < 4; ++heading) {
                if (!WholeRule(k, cell, heading, visit)) {
                    return false;
                }
            }
        }
        return true;
    }

    // The working copy's board and goals.
    const std::vector<Occupant>& Cells() const { return cells; }
    std::uint64_t OpenGoals() const { return openGoals; }

  private:
    // One swipe by CompactBoard::Plan and its list of writes.
    template <class Visit>
    [[gnu::always_inline]] bool WholeRule(int k, int cell, int heading, Visit& visit) {
        std::uint64_t key[W];
        board_.Plan(cells.data(), openGoals, cell, heading, out);
        if (!out.Changes()) {
            return true;
        }
        const std::uint64_t goals = openGoals & ~out.goalsClosed;
        if (goals == 0) {
            return visit(cell, heading, SwipeEnd::COMPLETED, nullptr);
        }
        if (out.fell || !ChildKey(k, goals, key)) {
            return visit(cell, heading, SwipeEnd::DEATH, nullptr);
        }
        return visit(cell, heading, SwipeEnd::LIVE, static_cast<const std::uint64_t*>(key));
    }

    // Keys of one word: most swipes move the swiped creature alone, and those are planned here
    // without the outcome's write list (the same rules as CompactBoard::Plan, checked against it
    // by the tests), their keys made by moving one element of the parent's key; the rest go by
    // the whole rule. What the loops read is copied into a frame of locals first: the visitor's
    // stores could otherwise alias the members and force reloads.
    struct Frame {
        const Occupant* board;
        const std::uint32_t* sorted;
        int count;
        int eb;
        int codeBits;
        int goalShift;
        const int* placeOf;
        const std::uint64_t* goalBits;
        std::uint64_t open;
        bool lastCharacter;
    };
    struct OneMover {
        int k;  // its element
        int cell;
        std::uint32_t element;
        std::uint64_t without;  // the parent's packed elements without it
    };
    enum class Quick { NO_CHANGE, FALLS, MOVES, WHOLE_RULE };

    template <class Visit>
    [[gnu::always_inline]] bool ForEachSwipeOneWord(Visit& visit) {
        const int eb = codec.ElementBits();
        // Below 64: a searched state has an open goal, so the key has room for its bit.
        const int goalShift = codec.Slots() * eb;
        const Frame f{cells.data(),
                      elements.data(),
                      static_cast<int>(elements.size()),
                      eb,
                      codec.CodeBits(),
                      goalShift,
                      codec.PlacesByCell(),
                      board_.GoalBits(),
                      openGoals,
                      characters == 1};
        const std::uint64_t packed = parentKey & ((std::uint64_t{1} << goalShift) - 1);
        const int* const platformCells = board_.PlatformCells().data();
        const std::uint8_t* const walls = board_.WallMasks();
        for (int k = 0; k < f.count; ++k) {
            const std::uint32_t element = f.sorted[k];
            const int cell = platformCells[(element >> f.codeBits) - 1];
            const Occupant me = f.board[cell];
            if (!IsCharacter(me)) {
                continue;
            }
            const std::uint64_t below = (std::uint64_t{1} << (k * eb)) - 1;
            const OneMover m{k, cell, element,
                             (packed & below) | ((packed >> ((k + 1) * eb)) << (k * eb))};
            const int travel = board_.TravelOf(me);
            bool goOn = true;
            switch (board_.LocomotionOf(me)) {
                case Locomotion::GROUND:
                    goOn = Headings(f, m, visit, [&](int heading, int& to) {
                        return QuickWalk(f, cell, heading, travel, false, to);
                    });
                    break;
                case Locomotion::CRAWL:
                    goOn = Headings(f, m, visit, [&](int heading, int& to) {
                        return QuickWalk(f, cell, heading, travel, true, to);
                    });
                    break;
                case Locomotion::FLY:
                case Locomotion::JUMP:
                    goOn = Headings(f, m, visit, [&](int heading, int& to) {
                        const int target = board_.FlightTargets(me, heading)[cell];
                        if (target < 0) {
                            return Quick::FALLS;
                        }
                        if (f.board[target] != EMPTY) {
                            return Quick::WHOLE_RULE;  // a bounce chain
                        }
                        to = target;
                        return Quick::MOVES;
                    });
                    break;
                case Locomotion::PUSH:
                    goOn = Headings(f, m, visit, [&](int heading, int& to) {
                        if (((walls[cell] >> heading) & 1U) != 0 ||
                            f.board[cell + board_.Step(heading)] == EMPTY) {
                            return QuickWalk(f, cell, heading, 1, false, to);
                        }
                        return Quick::WHOLE_RULE;  // a push, or a stop against the row
                    });
                    break;
            }
            if (!goOn) {
                return false;
            }
        }
        return true;
    }

    // The four swipes of one creature; `quick` plans one of them.
    template <class Visit, class QuickPlan>
    [[gnu::always_inline]] bool Headings(const Frame& f, const OneMover& m, Visit& visit,
                                         QuickPlan&& quick) {
        std::uint64_t key[1];
        const std::uint32_t code = m.element & ((std::uint32_t{1} << f.codeBits) - 1);
        for (int heading = 0; heading < 4; ++heading) {
            int to = 0;
            const Quick plan = quick(heading, to);
            if (plan == Quick::NO_CHANGE) {
                continue;
            }
            if (plan == Quick::WHOLE_RULE) {
                if (!WholeRule(m.k, m.cell, heading, visit)) {
                    return false;
                }
                continue;
            }
            SwipeEnd end = SwipeEnd::LIVE;
            if (plan == Quick::FALLS) {
                end = SwipeEnd::DEATH;
            } else {
                const std::uint64_t closed = f.goalBits[to] & f.open;
                const std::uint64_t goals = f.open & ~closed;
                if (goals == 0) {
                    end = SwipeEnd::COMPLETED;
                } else if (closed != 0) {
                    // It sank into its goal: its element is gone.
                    end = f.lastCharacter ? SwipeEnd::DEATH : SwipeEnd::LIVE;
                    key[0] = m.without | (goals << f.goalShift);
                } else {
                    // Its new element goes where the sorted order puts it.
                    const std::uint32_t moved =
                        (static_cast<std::uint32_t>(f.placeOf[to]) << f.codeBits) | code;
                    int at = m.element < moved ? -1 : 0;
                    for (int i = 0; i < f.count; ++i) {
                        at += f.sorted[i] < moved ? 1 : 0;
                    }
                    const int eb = f.eb;
                    const std::uint64_t under = (std::uint64_t{1} << (at * eb)) - 1;
                    key[0] = (m.without & under) | (std::uint64_t{moved} << (at * eb)) |
                             ((m.without & ~under) << eb) | (goals << f.goalShift);
                }
            }
            if (!visit(m.cell, heading, end,
                       end == SwipeEnd::LIVE ? static_cast<const std::uint64_t*>(key) : nullptr)) {
                return false;
            }
        }
        return true;
    }

    [[gnu::always_inline]] Quick QuickWalk(const Frame& f, int cell, int heading, int travel,
                                           bool passWalls, int& to) const {
        const std::uint8_t way = board_.Rays(heading, passWalls)[cell];
        const int length = way & CompactBoard::RAY_LENGTH;
        const int s = board_.Step(heading);
        const int steps = travel < length ? travel : length;
        int current = cell;
        for (int t = 0; t < steps; ++t) {
            const Occupant there = f.board[current + s];
            if (there != EMPTY) {
                if (IsCharacter(there) && TypeOf(there) == KindRules::CATERPILLAR) {
                    return Quick::WHOLE_RULE;  // it retreats
                }
                to = current;
                return current == cell ? Quick::NO_CHANGE : Quick::MOVES;
            }
            current += s;
        }
        if (travel > length && (way & CompactBoard::RAY_FALLS)) {
            return Quick::FALLS;
        }
        to = current;
        return current == cell ? Quick::NO_CHANGE : Quick::MOVES;
    }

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

    const CompactBoard& board_;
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
