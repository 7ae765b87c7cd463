#include "solver/CompactBoard.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Solver {

namespace {

// The level reader accepts coordinates up to this value.
constexpr int MAX_COORDINATE = 64;

std::string CellText(int x, int z) { return std::to_string(x) + "," + std::to_string(z); }

constexpr int DX[4] = {0, -1, 1, 0};
constexpr int DZ[4] = {1, 0, 0, -1};

}  // namespace

CompactBoard::CompactBoard(const LevelLayout& level, const KindRules& kindRules)
    : rules(kindRules) {
    if (level.platforms.empty()) {
        throw std::invalid_argument("Level has no platforms");
    }
    int maxX = 0;
    int maxZ = 0;
    for (const auto& p : level.platforms) {
        if (p.x < 1 || p.z < 1 || p.x > MAX_COORDINATE || p.z > MAX_COORDINATE) {
            throw std::invalid_argument("Platform outside the board: " + CellText(p.x, p.z));
        }
        maxX = std::max(maxX, p.x);
        maxZ = std::max(maxZ, p.z);
    }
    // One ring of cells without platforms around the level, as on the game's board.
    width = maxX + 2;
    height = maxZ + 2;
    const int cellCount = width * height;
    step[NORTH] = width;
    step[WEST] = -1;
    step[EAST] = 1;
    step[SOUTH] = -width;
    platform.assign(cellCount, 0);
    wallMask.assign(cellCount, 0);
    goalBit.assign(cellCount, 0);
    platformIndex.assign(cellCount, -1);
    initial.cells.assign(cellCount, EMPTY);

    for (const auto& p : level.platforms) {
        const int cell = Cell(p.x, p.z);
        if (platform[cell]) {
            throw std::invalid_argument("Two platforms on one cell: " + CellText(p.x, p.z));
        }
        platform[cell] = 1;
    }
    // Goals and platform indices in cell order, so that equal boards get equal numbering.
    for (int cell = 0; cell < cellCount; ++cell) {
        if (!platform[cell]) {
            continue;
        }
        platformIndex[cell] = static_cast<int>(platformCells.size());
        platformCells.push_back(cell);
    }
    for (const auto& p : level.platforms) {
        if (!p.goal) {
            continue;
        }
        if (goalCount == 64) {
            throw std::invalid_argument("Too many goals for the solver: " +
                                        std::to_string(goalCount + 1));
        }
        goalBit[Cell(p.x, p.z)] = std::uint64_t{1} << goalCount;
        initial.openGoals |= std::uint64_t{1} << goalCount;
        ++goalCount;
    }

    auto inside = [&](int x, int z) { return x >= 0 && z >= 0 && x < width && z < height; };
    for (const auto& w : level.walls) {
        const int dx = w.x2 - w.x1;
        const int dz = w.z2 - w.z1;
        if (std::abs(dx) + std::abs(dz) != 1) {
            throw std::invalid_argument("Wall between cells that are not neighbours: " +
                                        CellText(w.x1, w.z1) + " " + CellText(w.x2, w.z2));
        }
        if (!inside(w.x1, w.z1) || !inside(w.x2, w.z2)) {
            throw std::invalid_argument("Wall outside the board: " + CellText(w.x1, w.z1) + " " +
                                        CellText(w.x2, w.z2));
        }
        int heading = 0;
        while (DX[heading] != dx || DZ[heading] != dz) {
            ++heading;
        }
        wallMask[Cell(w.x1, w.z1)] |= static_cast<std::uint8_t>(1U << heading);
        wallMask[Cell(w.x2, w.z2)] |= static_cast<std::uint8_t>(1U << (3 - heading));
    }

    auto place = [&](const LevelLayout::Piece& piece, bool egg) {
        if (piece.type < 0 || piece.type >= KindRules::KIND_COUNT) {
            throw std::invalid_argument("Unknown creature type: " + std::to_string(piece.type));
        }
        if (!inside(piece.x, piece.z) || !platform[Cell(piece.x, piece.z)]) {
            throw std::invalid_argument("Creature off the platforms: " +
                                        CellText(piece.x, piece.z));
        }
        const int cell = Cell(piece.x, piece.z);
        if (initial.cells[cell] != EMPTY) {
            throw std::invalid_argument("Two creatures on one cell: " + CellText(piece.x, piece.z));
        }
        if (!egg && goalBit[cell]) {
            throw std::invalid_argument("Character on a goal: " + CellText(piece.x, piece.z));
        }
        initial.cells[cell] = egg ? EggOccupant(piece.type) : CharacterOccupant(piece.type);
        ++pieceCount;
    };
    for (const auto& c : level.characters) {
        place(c, false);
    }
    for (const auto& e : level.eggs) {
        place(e, true);
    }

    for (int type = 0; type < KindRules::KIND_COUNT; ++type) {
        const KindRule& rule = rules.kinds[type];
        if (rule.travel < 1) {
            throw std::invalid_argument("Invalid travel distance: " + std::to_string(rule.travel));
        }
        locomotion[CharacterOccupant(type)] = rule.locomotion;
        travel[CharacterOccupant(type)] = rule.locomotion == Locomotion::JUMP ? 1 : rule.travel;
    }
    if (rules.retreatTravel < 1) {
        throw std::invalid_argument("Invalid retreat travel distance: " +
                                    std::to_string(rules.retreatTravel));
    }
}

Outcome CompactBoard::MakeOutcome() const {
    Outcome out;
    // A push writes the pusher's cell, the row and the cell behind it; retreats write two cells
    // per caterpillar; hatches one per egg.
    out.writes.resize(2 * static_cast<std::size_t>(pieceCount) + 4);
    return out;
}

void CompactBoard::Plan(const Occupant* cells, std::uint64_t openGoals, int cell, int heading,
                        Outcome& out) const {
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

void CompactBoard::Land(std::uint64_t openGoals, int cell, Occupant occupant, Outcome& out) const {
    // A character coming to rest on an open goal sinks into it; an egg lies on it.
    if (IsCharacter(occupant) && (goalBit[cell] & openGoals)) {
        out.goalsClosed |= goalBit[cell];
        out.Add(cell, EMPTY);
    } else {
        out.Add(cell, occupant);
    }
}

void CompactBoard::Walk(const Occupant* cells, std::uint64_t openGoals, int from, int heading,
                        int distance, bool passWalls, Outcome& out) const {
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
                Walk(cells, openGoals, next, heading, rules.retreatTravel, false, out);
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

void CompactBoard::Fly(const Occupant* cells, std::uint64_t openGoals, int from, int heading,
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

void CompactBoard::Push(const Occupant* cells, std::uint64_t openGoals, int from, int heading,
                        Outcome& out) const {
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

void CompactBoard::Apply(Position& position, const Outcome& outcome) {
    for (int i = 0; i < outcome.count; ++i) {
        position.cells[outcome.writes[i].cell] = outcome.writes[i].occupant;
    }
    position.openGoals &= ~outcome.goalsClosed;
}

CompactBoard::Phase CompactBoard::Judge(const Position& after, const Outcome& outcome) {
    if (after.openGoals == 0) {
        return Phase::COMPLETED;
    }
    if (outcome.fell) {
        return Phase::DEATH;
    }
    const bool anyCharacter = std::any_of(after.cells.begin(), after.cells.end(), IsCharacter);
    return anyCharacter ? Phase::ONGOING : Phase::DEATH;
}

}  // namespace Game::Solver
