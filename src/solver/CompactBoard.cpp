/*
 * Checks a level and turns it into flat arrays indexed by cell, which the inline movement rules
 * then read without bounds checks. The constructor works in dependent steps: platform extents fix
 * the width, platforms and goals come next, pieces are checked against both, and rays and flight
 * targets are computed last from the finished tables. A swipe is planned into an Outcome, Apply
 * copies that into a Position, and Judge reads the two together, so Judge must come after Apply.
 * The tables stay fixed once the constructor is done; what changes during play lives in Position.
 */
#include "solver/CompactBoard.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Solver {

namespace {

// The level reader accepts coordinates up to this value.
constexpr int MAX_COORDINATE = 64;

std::string CellText(int x, int z) {
    return std::to_string(x) + "," + std::to_string(z);
}

}  // namespace

CompactBoard::CompactBoard(const LevelLayout& level, const KindRules& kindRules)
    : rules(kindRules) {
    if (level.platforms.empty()) {
        throw std::invalid_argument("Level has no platforms");
    }
    int maxX = 0;
    int maxZ = 0;
    for (const auto& p : level.platforms) {
        // Coordinates start at 1 because row 0 and column 0 belong to the empty ring.
        if (p.x < 1 || p.z < 1 || p.x > MAX_COORDINATE || p.z > MAX_COORDINATE) {
            throw std::invalid_argument("Platform outside the board: " + CellText(p.x, p.z));
        }
        maxX = std::max(maxX, p.x);
        maxZ = std::max(maxZ, p.z);
    }
    // One ring of cells without platforms around the level, as on the game's board.
    width = maxX + 2;
    // With platforms up to x = 3 and z = 2 the board is 5 by 4, so it has 20 cells, and (3, 2) is
    // cell 2 * 5 + 3 = 13.
    height = maxZ + 2;
    const int cellCount = width * height;
    // These offsets must agree with DX and DZ: north raises z by one, which is one whole row of
    // cells.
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
    // Goal bits are handed out in the order of the level's platform list.
    for (const auto& p : level.platforms) {
        if (!p.goal) {
            continue;
        }
        // Tested before the shift below, because shifting a 64-bit value by 64 is undefined.
        if (goalCount == 64) {
            throw std::invalid_argument("Too many goals for the solver: " +
                                        std::to_string(goalCount + 1));
        }
        goalBit[Cell(p.x, p.z)] = std::uint64_t{1} << goalCount;
        initial.openGoals |= std::uint64_t{1} << goalCount;
        ++goalCount;
    }

    // The ring counts as inside, so a wall may stand between an edge platform and the empty cell
    // next to it.
    auto inside = [&](int x, int z) { return x >= 0 && z >= 0 && x < width && z < height; };
    for (const auto& w : level.walls) {
        const int dx = w.x2 - w.x1;
        const int dz = w.z2 - w.z1;
        // Exactly one step along one axis also guarantees that the heading search below finds a
        // match and ends.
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
        // Opposite headings add up to 3, so the far cell gets the mirrored bit. A wall from (1, 1)
        // to (2, 1) has dx = 1: bit 2 (east) on the first cell and bit 1 (west) on the second.
        wallMask[Cell(w.x2, w.z2)] |= static_cast<std::uint8_t>(1U << (3 - heading));
    }

    auto place = [&](const LevelLayout::Piece& piece, bool egg) {
        if (piece.type < 0 || piece.type >= KindRules::KIND_COUNT) {
            throw std::invalid_argument("Unknown creature type: " + std::to_string(piece.type));
        }
        // The range test must come first, since Cell() of a point outside would index past the
        // arrays.
        if (!inside(piece.x, piece.z) || !platform[Cell(piece.x, piece.z)]) {
            throw std::invalid_argument("Creature off the platforms: " +
                                        CellText(piece.x, piece.z));
        }
        const int cell = Cell(piece.x, piece.z);
        if (initial.cells[cell] != EMPTY) {
            throw std::invalid_argument("Two creatures on one cell: " + CellText(piece.x, piece.z));
        }
        // An egg may lie on a goal, but Land never leaves a character resting on an open one.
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
        // Both tables are indexed by occupant, not by type. A jumper's distance is forced to 1
        // whatever its rule says, so Fly can serve it unchanged.
        travel[CharacterOccupant(type)] = rule.locomotion == Locomotion::JUMP ? 1 : rule.travel;
    }
    if (rules.retreatTravel < 1) {
        throw std::invalid_argument("Invalid retreat travel distance: " +
                                    std::to_string(rules.retreatTravel));
    }

    // Eight tables of cellCount entries, the four headings with walls first and then the four
    // without; Rays() relies on this layout.
    ray.assign(8 * static_cast<std::size_t>(cellCount), 0);
    for (int passWalls = 0; passWalls < 2; ++passWalls) {
        for (int heading = 0; heading < 4; ++heading) {
            for (int cell : platformCells) {
                int length = 0;
                int current = cell;
                bool falls = false;
                while (passWalls || !HasWall(current, heading)) {
                    // The ring has no platforms, so the loop ends there at the latest. On a row of
                    // platforms x = 1 to 3 without walls, going east from x = 1 gives length 2 and
                    // a fall, stored as 0x82.
                    if (!platform[current + step[heading]]) {
                        falls = true;
                        break;
                    }
                    current += step[heading];
                    ++length;
                }
                // Rays on boards up to 64 wide are at most 64 long.
                ray[(static_cast<std::size_t>(passWalls * 4) + heading) * cellCount + cell] =
                    static_cast<std::uint8_t>(length | (falls ? RAY_FALLS : 0));
            }
        }
    }
    flightTarget.assign(static_cast<std::size_t>(EGG_BASE) * 4 * cellCount, -1);
    for (int type = 0; type < KindRules::KIND_COUNT; ++type) {
        const Occupant o = CharacterOccupant(type);
        if (locomotion[o] != Locomotion::FLY && locomotion[o] != Locomotion::JUMP) {
            continue;
        }
        for (int heading = 0; heading < 4; ++heading) {
            for (int cell : platformCells) {
                // Worked out in coordinates because a plain cell offset past the east side would
                // wrap into the next row.
                const int tx = X(cell) + DX[heading] * travel[o];
                const int tz = Z(cell) + DZ[heading] * travel[o];
                if (tx >= 0 && tz >= 0 && tx < width && tz < height && platform[Cell(tx, tz)]) {
                    flightTarget[(static_cast<std::size_t>(o) * 4 + heading) * cellCount + cell] =
                        static_cast<std::int16_t>(Cell(tx, tz));
                }
            }
        }
    }
}

// Outcome::Add does not check for room, so the list must be big enough before any planning. Three
// pieces give 2 * 3 + 4 = 10 entries.
Outcome CompactBoard::MakeOutcome() const {
    Outcome out;
    // A push writes the pusher's cell, the row and the cell behind it; retreats write two cells
    // per caterpillar; hatches one per egg.
    out.writes.resize(2 * static_cast<std::size_t>(pieceCount) + 4);
    return out;
}

// Uses the retreat distance from the rules instead of the caterpillar's own travel. Walk may call
// back here when the retreating one bumps another caterpillar.
void CompactBoard::Retreat(const Occupant* cells, std::uint64_t openGoals, int from, int heading,
                           Outcome& out) const {
    Walk(cells, openGoals, from, heading, rules.retreatTravel, false, out);
}

// Only the first `count` writes are valid; the rest may be left over from earlier plans.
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
    // Eggs alone cannot be swiped, so with goals still open a board without characters is lost.
    const bool anyCharacter = std::any_of(after.cells.begin(), after.cells.end(), IsCharacter);
    return anyCharacter ? Phase::ONGOING : Phase::DEATH;
}

}  // namespace Game::Solver
