#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/KindRules.h"

namespace Game::Solver {

// The parts of a level file that decide what a swipe does, with the same fields.
struct LevelLayout {
    struct Platform {
        int x;
        int z;
        bool goal;
    };
    struct Wall {
        int x1;
        int z1;
        int x2;
        int z2;
    };
    struct Piece {
        int x;
        int z;
        int type;  // character type value
    };

    std::vector<Platform> platforms;
    std::vector<Wall> walls;
    std::vector<Piece> characters;
    std::vector<Piece> eggs;
};

// Swipe directions in the order of the direction table.
enum Heading : int { NORTH = 0, WEST = 1, EAST = 2, SOUTH = 3 };
inline constexpr char HEADING_NAMES[] = "NWES";

// What a cell holds: nothing, a character of type t (1 + t) or an egg of type t (EGG_BASE + t).
using Occupant = std::uint8_t;
inline constexpr Occupant EMPTY = 0;
inline constexpr Occupant EGG_BASE = 1 + KindRules::KIND_COUNT;
constexpr bool IsCharacter(Occupant o) {
    return o != EMPTY && o < EGG_BASE;
}
constexpr bool IsEgg(Occupant o) {
    return o >= EGG_BASE;
}
constexpr Occupant CharacterOccupant(int type) {
    return static_cast<Occupant>(1 + type);
}
constexpr Occupant EggOccupant(int type) {
    return static_cast<Occupant>(EGG_BASE + type);
}
constexpr int TypeOf(Occupant o) {
    return IsEgg(o) ? o - EGG_BASE : o - 1;
}

// The changing part of a board: what each cell holds and which goals are still open.
// Facings are left out: they never change where anything ends.
struct Position {
    std::vector<Occupant> cells;  // indexed by CompactBoard::Cell(x, z)
    std::uint64_t openGoals = 0;  // bit i: goal i is open

    bool operator==(const Position&) const = default;
};

// What one swipe does to a position, as final cell contents. Each cell is written at most once.
struct Outcome {
    struct Write {
        std::uint16_t cell;
        Occupant occupant;
    };
    std::vector<Write> writes;  // the first `count` are in use; sized by CompactBoard::MakeOutcome
    int count = 0;
    std::uint64_t goalsClosed = 0;
    bool fell = false;  // some creature or egg ended on a cell without a platform

    void Clear() {
        count = 0;
        goalsClosed = 0;
        fell = false;
    }
    void Add(int cell, Occupant occupant) {
        writes[count++] = {static_cast<std::uint16_t>(cell), occupant};
    }
    // Whether the swipe changes the board; in a valid level exactly the swipes that count.
    bool Changes() const { return count != 0 || goalsClosed != 0; }
};

// An independent, allocation-free re-implementation of the movement rules over a flat board:
// walking (with the caterpillar's retreat), crawling, flying and jumping with bounce chains and
// hatching, and pushing. Levels must keep the shipped-level invariants (every creature and egg on
// its own platform cell, no character on a goal); the constructor rejects others.
class CompactBoard {
  public:
    explicit CompactBoard(const LevelLayout& level, const KindRules& rules = KindRules::Default());

    int Width() const { return width; }
    int Height() const { return height; }
    int Cell(int x, int z) const { return z * width + x; }
    int X(int cell) const { return cell % width; }
    int Z(int cell) const { return cell / width; }
    bool HasPlatform(int cell) const { return platform[cell] != 0; }
    bool HasWall(int cell, int heading) const { return (wallMask[cell] >> heading) & 1U; }
    // Bit of the goal on the cell, 0 when the cell is no goal.
    std::uint64_t GoalBit(int cell) const { return goalBit[cell]; }
    int GoalCount() const { return goalCount; }
    const std::vector<int>& PlatformCells() const { return platformCells; }
    // Index of a platform cell among PlatformCells(), -1 for cells without a platform.
    int PlatformIndex(int cell) const { return platformIndex[cell]; }
    int PieceCount() const { return pieceCount; }
    const KindRules& Rules() const { return rules; }

    const Position& InitialPosition() const { return initial; }

    // For the search's quick walks and flights; Plan() is the whole rule.
    Locomotion LocomotionOf(Occupant character) const { return locomotion[character]; }
    int TravelOf(Occupant character) const { return travel[character]; }
    int Step(int heading) const { return step[heading]; }
    // GoalBit() and HasWall() as arrays by cell (bit h of a wall mask: a wall towards heading h).
    const std::uint64_t* GoalBits() const { return goalBit.data(); }
    const std::uint8_t* WallMasks() const { return wallMask.data(); }
    // The way from a platform cell towards `heading`, whatever stands on it: how many platform
    // cells a walker could step onto before a wall (unless it passes walls) or a hole ends it,
    // and, in RAY_FALLS, whether a hole ends it.
    static constexpr std::uint8_t RAY_FALLS = 0x80;
    static constexpr std::uint8_t RAY_LENGTH = 0x7F;
    // Indexed by cell.
    const std::uint8_t* Rays(int heading, bool passWalls) const {
        return ray.data() +
               (static_cast<std::size_t>(passWalls ? 4 : 0) + heading) * platform.size();
    }
    // Where a flyer or jumper comes down before any bounce, by the cell it starts from; -1 when
    // it falls.
    const std::int16_t* FlightTargets(Occupant character, int heading) const {
        return flightTarget.data() +
               (static_cast<std::size_t>(character) * 4 + heading) * platform.size();
    }
    // An outcome whose write list has room for any swipe on this board.
    Outcome MakeOutcome() const;

    // Plans the swipe of the character on `cell` towards `heading` on the board `cells` with the
    // goals `openGoals`, without changing anything. The cell must hold a character.
    void Plan(const Occupant* cells, std::uint64_t openGoals, int cell, int heading,
              Outcome& out) const;
    void Plan(const Position& position, int cell, int heading, Outcome& out) const {
        Plan(position.cells.data(), position.openGoals, cell, heading, out);
    }
    static void Apply(Position& position, const Outcome& outcome);

    // The kind of level end after a swipe, judged like the game: completion wins over a fall.
    enum class Phase { ONGOING, COMPLETED, DEATH };
    static Phase Judge(const Position& after, const Outcome& outcome);

  private:
    void Walk(const Occupant* cells, std::uint64_t openGoals, int from, int heading, int travel,
              bool passWalls, Outcome& out) const;
    void Fly(const Occupant* cells, std::uint64_t openGoals, int from, int heading, int travel,
             Outcome& out) const;
    void Push(const Occupant* cells, std::uint64_t openGoals, int from, int heading,
              Outcome& out) const;
    void Land(std::uint64_t openGoals, int cell, Occupant occupant, Outcome& out) const;
    // A bumped caterpillar's walk, kept out of line: walks are inlined into the search's loop,
    // and this is their only recursion.
    void Retreat(const Occupant* cells, std::uint64_t openGoals, int from, int heading,
                 Outcome& out) const;

    static constexpr int DX[4] = {0, -1, 1, 0};
    static constexpr int DZ[4] = {1, 0, 0, -1};

    KindRules rules;
    int width = 0;
    int height = 0;
    int goalCount = 0;
    int pieceCount = 0;
    int step[4] = {};
    std::vector<std::uint8_t> platform;
    std::vector<std::uint8_t> wallMask;
    std::vector<std::uint64_t> goalBit;
    std::vector<int> platformCells;
    std::vector<int> platformIndex;
    std::vector<std::uint8_t> ray;
    std::vector<std::int16_t> flightTarget;
    Locomotion locomotion[EGG_BASE] = {};
    int travel[EGG_BASE] = {};
    Position initial;
};

// The rules are defined here so that the solver's loop can inline them.

inline void CompactBoard::Plan(const Occupant* cells, std::uint64_t openGoals, int cell,
                               int heading, Outcome& out) const {
    out.Clear();
    const Occupant me = cells[cell];
    switch (locomotion[me]) {
        case Locomotion::GROUND:
            Walk(cells, openGoals, cell, heading, travel[me], false, out);
            break;
        case Locomotion::CRAWL:
            Walk(cells, openGoals, cell, heading, travel[me], true, out);
            break;
        case Locomotion::FLY:
        case Locomotion::JUMP:
            // A jump is a flight of one cell: both ignore walls and bounce the same way.
            Fly(cells, openGoals, cell, heading, travel[me], out);
            break;
        case Locomotion::PUSH:
            Push(cells, openGoals, cell, heading, out);
            break;
    }
}

inline void CompactBoard::Land(std::uint64_t openGoals, int cell, Occupant occupant,
                               Outcome& out) const {
    // A character coming to rest on an open goal sinks into it; an egg lies on it.
    if (IsCharacter(occupant) && (goalBit[cell] & openGoals)) {
        out.goalsClosed |= goalBit[cell];
        out.Add(cell, EMPTY);
    } else {
        out.Add(cell, occupant);
    }
}

inline void CompactBoard::Walk(const Occupant* cells, std::uint64_t openGoals, int from,
                               int heading, int distance, bool passWalls, Outcome& out) const {
    const Occupant me = cells[from];
    const int s = step[heading];
    int current = from;
    bool fell = false;
    for (int walked = 0; walked < distance; ++walked) {
        // Cells with a platform never lie on the outer ring, so `next` exists.
        const int next = current + s;
        if (!passWalls && HasWall(current, heading)) {
            break;
        }
        if (!platform[next]) {
            current = next;
            fell = true;
            break;
        }
        const Occupant there = cells[next];
        if (IsEgg(there)) {
            break;
        }
        if (there != EMPTY) {
            if (TypeOf(there) == KindRules::CATERPILLAR) {
                Retreat(cells, openGoals, next, heading, out);
            }
            break;
        }
        current = next;
    }
    if (current == from) {
        return;
    }
    out.Add(from, EMPTY);
    if (fell) {
        out.fell = true;
        return;
    }
    Land(openGoals, current, me, out);
}

inline void CompactBoard::Fly(const Occupant* cells, std::uint64_t openGoals, int from, int heading,
                              int distance, Outcome& out) const {
    const Occupant me = cells[from];
    out.Add(from, EMPTY);
    // Everything on the way is flown over; a flight that leaves the board falls at its edge.
    const int tx = X(from) + DX[heading] * distance;
    const int tz = Z(from) + DZ[heading] * distance;
    if (tx < 0 || tz < 0 || tx >= width || tz >= height) {
        out.fell = true;
        return;
    }
    const int s = step[heading];
    int to = Cell(tx, tz);
    if (!platform[to]) {
        out.fell = true;
        return;
    }
    // Bounce chain: spring on by one cell off every creature or egg, hatching the eggs.
    while (cells[to] != EMPTY) {
        const Occupant below = cells[to];
        if (IsEgg(below)) {
            Land(openGoals, to, CharacterOccupant(TypeOf(below)), out);
        }
        to += s;
        if (!platform[to]) {
            out.fell = true;
            return;
        }
    }
    Land(openGoals, to, me, out);
}

inline void CompactBoard::Push(const Occupant* cells, std::uint64_t openGoals, int from,
                               int heading, Outcome& out) const {
    const int s = step[heading];
    const int first = from + s;
    if (HasWall(from, heading) || cells[first] == EMPTY) {
        Walk(cells, openGoals, from, heading, 1, false, out);
        return;
    }
    // The row: the unbroken line of occupied cells in front of the pusher.
    int last = first;
    while (!HasWall(last, heading) && platform[last + s] && cells[last + s] != EMPTY) {
        last += s;
    }
    if (HasWall(last, heading)) {
        Walk(cells, openGoals, from, heading, 1, false, out);
        return;
    }
    // Everyone moves one cell on; the pusher takes the first cell of the row.
    out.Add(from, EMPTY);
    Occupant mover = cells[from];
    const int end = last + s;
    for (int c = first;; c += s) {
        if (c == end && !platform[c]) {
            out.fell = true;
            break;
        }
        const Occupant pushedOut = cells[c];
        Land(openGoals, c, mover, out);
        if (c == end) {
            break;
        }
        mover = pushedOut;
    }
}

}  // namespace Game::Solver
