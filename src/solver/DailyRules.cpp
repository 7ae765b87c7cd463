// The rules of an accepted daily puzzle, and the creature tracker they need.
#include "solver/DailyRules.h"

#include <algorithm>
#include <stdexcept>

#include "board/CharacterType.h"

namespace Game::Solver {

namespace {

// Marks three absences with one value: no piece on a cell in `pieceAt`, no creature behind a piece
// that is still an egg, and no landing cell after a fall. Real indexes start at 0, so -1 can't
// clash with them.
constexpr int NOBODY = -1;

// A piece on the board while the swipes are played: what it is now and which creature it is.
struct Piece {
    Occupant occupant;
    int creature;  // index into the tracked creatures; NOBODY while it is an egg
};

std::string SwipeText(const Swipe& s) {
    return std::to_string(s.x) + "," + std::to_string(s.z) + "," + HEADING_NAMES[s.heading];
}

std::string KindName(int type) {
    std::string name(Levels::CharacterTypeName(static_cast<Levels::CharacterType>(type)));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(c - 'A' + 'a'); });
    return name;
}

}  // namespace

// Every piece that a swipe moves stays on the line from the swiped cell towards the swipe's
// heading and moves only forward along it. Walkers, crawlers, pushers and retreating
// caterpillars never pass one another, so the pieces on the line keep their order, and the
// cells where they end (taken cells, goals that closed, the hole of a fall) are theirs in that
// order. A flyer or a jumper passes over the others: it ends where its flight ends, the last
// cell the plan writes, while everyone else stays and the eggs it bounced on hatch in place.
std::vector<TrackedCreature> TrackCreatures(const CompactBoard& board,
                                            const std::vector<Swipe>& swipes) {
    // Creatures present at the start come first, in the order of PlatformCells, followed by the
    // hatched ones in hatching order. Entries are never removed, so the indexes held in `pieces`
    // stay valid even for creatures that have left the board.
    std::vector<TrackedCreature> creatures;
    Position position = board.InitialPosition();
    std::vector<int> pieceAt(position.cells.size(), NOBODY);
    std::vector<Piece> pieces;
    for (int cell : board.PlatformCells()) {
        const Occupant o = position.cells[cell];
        if (o == EMPTY) {
            continue;
        }
        pieceAt[cell] = static_cast<int>(pieces.size());
        int creature = NOBODY;
        if (IsCharacter(o)) {
            creature = static_cast<int>(creatures.size());
            creatures.push_back({board.X(cell), board.Z(cell), TypeOf(o), -1, false});
        }
        pieces.push_back({o, creature});
    }

    Outcome out = board.MakeOutcome();
    for (std::size_t move = 0; move < swipes.size(); ++move) {
        const Swipe& swipe = swipes[move];
        if (swipe.x < 0 || swipe.z < 0 || swipe.x >= board.Width() || swipe.z >= board.Height() ||
            swipe.heading < 0 || swipe.heading > 3) {
            throw std::invalid_argument("Swipe does not count: " + SwipeText(swipe));
        }
        const int from = board.Cell(swipe.x, swipe.z);
        if (!IsCharacter(position.cells[from])) {
            throw std::invalid_argument("Swipe does not count: " + SwipeText(swipe));
        }
        board.Plan(position, from, swipe.heading, out);
        if (!out.Changes()) {
            throw std::invalid_argument("Swipe does not count: " + SwipeText(swipe));
        }
        // The old position stays untouched next to the new one: below, the swiped creature's
        // locomotion is still read from its starting cell, which may be empty in `after`.
        Position after = position;
        CompactBoard::Apply(after, out);

        std::vector<int> line;
        for (int x = swipe.x, z = swipe.z;
             x >= 0 && z >= 0 && x < board.Width() && z < board.Height();
             x += swipe.heading == EAST   ? 1
                  : swipe.heading == WEST ? -1
                                          : 0,
                 z += swipe.heading == NORTH   ? 1
                      : swipe.heading == SOUTH ? -1
                                               : 0) {
            line.push_back(board.Cell(x, z));
        }
        // Only the swiped line is cleared; pieces elsewhere keep their cells. Each piece on the
        // line that survives must be put back through `arrive`, or the check at the end of the
        // loop throws.
        std::vector<int> nextPieceAt = pieceAt;
        for (int cell : line) {
            nextPieceAt[cell] = NOBODY;
        }
        // Books where one piece ends. A changed cell counts as moving, and so does vanishing from
        // an unchanged cell, as when a creature hatches on an open goal. Eggs have no creature to
        // mark.
        auto arrive = [&](int piece, int fromCell, int toCell) {
            Piece& p = pieces[piece];
            if (toCell != fromCell && p.creature != NOBODY) {
                creatures[p.creature].moved = true;
            }
            if (after.cells[toCell] != EMPTY) {
                nextPieceAt[toCell] = piece;
                p.occupant = after.cells[toCell];
            } else if (p.creature != NOBODY) {
                creatures[p.creature].moved = true;  // it sank into a goal or fell
            }
        };
        const Locomotion how = board.LocomotionOf(position.cells[from]);
        if (how == Locomotion::FLY || how == Locomotion::JUMP) {
            // Starts at 1 to leave out the swiped creature, which is placed after the others from
            // the plan's landing cell.
            for (std::size_t i = 1; i < line.size(); ++i) {
                const int cell = line[i];
                const int piece = pieceAt[cell];
                if (piece == NOBODY) {
                    continue;
                }
                Piece& p = pieces[piece];
                if (IsEgg(p.occupant) && after.cells[cell] != p.occupant) {
                    // Hatched where it lay; a creature that hatches on an open goal sinks.
                    p.creature = static_cast<int>(creatures.size());
                    creatures.push_back({board.X(cell), board.Z(cell), TypeOf(p.occupant),
                                         static_cast<int>(move), false});
                }
                arrive(piece, cell, cell);
            }
            // A landing on a goal that closes still goes through `arrive`: the cell is empty
            // afterwards, so the creature is marked as moved and isn't put back.
            const int landing = out.fell ? NOBODY : out.writes[out.count - 1].cell;
            if (landing == NOBODY) {
                creatures[pieces[pieceAt[from]].creature].moved = true;
            } else {
                arrive(pieceAt[from], from, landing);
            }
        } else {
            // Pairs the k-th piece on the line with the k-th end cell. With pieces on the cells 0
            // and 3 of a line and occupied cells 2 and 3 afterwards, the first goes from 0 to 2
            // and the second stays at 3, unmoved.
            std::vector<std::pair<int, int>> before;  // piece, cell
            std::vector<int> ends;
            bool hole = false;
            for (int cell : line) {
                if (pieceAt[cell] != NOBODY) {
                    before.emplace_back(pieceAt[cell], cell);
                }
                // Only the first cell without a platform can be the end of a fall. `hole` is
                // updated after this test, so later gaps on the same line add no further end
                // cells.
                const bool fellHere = out.fell && !hole && !board.HasPlatform(cell);
                hole = hole || !board.HasPlatform(cell);
                if (after.cells[cell] != EMPTY || (board.GoalBit(cell) & out.goalsClosed) ||
                    fellHere) {
                    ends.push_back(cell);
                }
            }
            if (before.size() != ends.size()) {
                throw std::logic_error("Creature tracking lost a piece at " + SwipeText(swipe));
            }
            for (std::size_t k = 0; k < before.size(); ++k) {
                arrive(before[k].first, before[k].second, ends[k]);
            }
        }
        // Checks the whole board, off the line too: a cell has a piece exactly when it is
        // occupied, and both agree on the occupant.
        for (std::size_t cell = 0; cell < after.cells.size(); ++cell) {
            const int piece = nextPieceAt[cell];
            if ((piece == NOBODY) != (after.cells[cell] == EMPTY) ||
                (piece != NOBODY && pieces[piece].occupant != after.cells[cell])) {
                throw std::logic_error("Creature tracking lost a piece at " + SwipeText(swipe));
            }
        }
        pieceAt = std::move(nextPieceAt);
        position = std::move(after);
    }
    return creatures;
}

bool FitsUprightPhone(const LevelLayout& layout) {
    if (layout.platforms.empty()) {
        return false;
    }
    // The extent counts both end cells and ignores where the level lies: platforms from x = 2 to x
    // = 8 make 8 - 2 + 1 = 7 columns and fit, up to x = 9 they make 8 and don't.
    int minX = layout.platforms[0].x;
    int maxX = minX;
    int minZ = layout.platforms[0].z;
    int maxZ = minZ;
    for (const auto& p : layout.platforms) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    return maxX - minX + 1 <= UPRIGHT_MAX_COLUMNS && maxZ - minZ + 1 <= UPRIGHT_MAX_ROWS;
}

// Derived from Problems so that the verdict and its explanation can't disagree; a new rule has to
// be added there to count.
bool DailyVerdict::Accepted() const {
    return Problems().empty();
}

std::vector<std::string> DailyVerdict::Problems() const {
    std::vector<std::string> problems;
    if (!provenOptimal) {
        problems.push_back("not proven solvable within the solver's limit");
    }
    // The flag is also false for an unproven level or incomplete counts, so this phrase can appear
    // without a second solution being known.
    if (!oneShortestSolution) {
        problems.push_back("more than one shortest solution, up to the order of independent moves");
    }
    if (!mostFirstMovesLose) {
        problems.push_back("no more than half of the first moves lose");
    }
    for (const auto& c : idleCreatures) {
        problems.push_back("the " + KindName(c.type) + " on " + std::to_string(c.x) + "," +
                           std::to_string(c.z) + " never moves");
    }
    if (!fitsUprightPhone) {
        problems.push_back("larger than " + std::to_string(UPRIGHT_MAX_COLUMNS) + " by " +
                           std::to_string(UPRIGHT_MAX_ROWS) + " cells");
    }
    for (int kind : foreignKinds) {
        problems.push_back("a kind the player has not met: " + KindName(kind));
    }
    if (hasEggs && !eggsAllowed) {
        problems.push_back("eggs, which the player has not met");
    }
    return problems;
}

DailyVerdict JudgeDailyPuzzle(const LevelLayout& layout, const CompactBoard& board,
                              const LevelAnalysis& analysis, const std::vector<int>& kinds,
                              bool eggsAllowed) {
    DailyVerdict verdict;
    // Both halves are needed: an exhausted search may have found no solution, and a solved one may
    // have stopped at the state limit with positions unexplored.
    verdict.provenOptimal = analysis.exhausted && analysis.status == SearchResult::Status::SOLVED;
    verdict.oneShortestSolution =
        verdict.provenOptimal && analysis.countsComplete && analysis.shortestUpToOrder == 1;
    // Doubling avoids a division and keeps the comparison strict: 3 losing moves of 6 give 6 > 6
    // and fail, 4 give 8 > 6 and pass. Without first moves it is 0 > 0, false.
    verdict.mostFirstMovesLose = 2 * analysis.losingFirstMoves > analysis.firstMoves;
    // Idleness is judged on the one solution the analysis recorded, so it is skipped, and
    // `idleCreatures` left empty, when the level isn't proven.
    if (verdict.provenOptimal) {
        for (const TrackedCreature& c : TrackCreatures(board, analysis.solution)) {
            if (!c.moved) {
                verdict.idleCreatures.push_back(c);
            }
        }
    }
    verdict.fitsUprightPhone = FitsUprightPhone(layout);
    // An empty `kinds` allows nothing here, unlike in DailyRequest, where it stands for all kinds.
    auto allowed = [&](int type) {
        return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
    };
    for (const auto* pieces : {&layout.characters, &layout.eggs}) {
        for (const auto& piece : *pieces) {
            if (!allowed(piece.type) &&
                std::find(verdict.foreignKinds.begin(), verdict.foreignKinds.end(), piece.type) ==
                    verdict.foreignKinds.end()) {
                verdict.foreignKinds.push_back(piece.type);
            }
        }
    }
    std::sort(verdict.foreignKinds.begin(), verdict.foreignKinds.end());
    verdict.eggsAllowed = eggsAllowed;
    verdict.hasEggs = !layout.eggs.empty();
    return verdict;
}

}  // namespace Game::Solver
