// The daily puzzle's generator: random boards of the weekday's size, improved a change at a time
// (a piece moved, a hole, a wall, a kind) towards the weekday's band of difficulty while they
// keep to the rules, every one of them proven and measured by the level analysis.
#include "solver/DailyPuzzle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "board/CharacterType.h"
#include "platform/MersenneRandomSource.h"
#include "solver/BlueprintLayout.h"
#include "solver/Difficulty.h"

namespace Game::Solver {

namespace {

// Each band starts where the one before ends, and the upper bound is exclusive: 12.0 belongs to
// "moderate", not to "easy".
constexpr DailyBand BANDS[7] = {
    {1, "gentle", 5.0, 9.0},   {2, "easy", 9.0, 12.0},         {3, "moderate", 12.0, 15.0},
    {4, "tricky", 15.0, 18.0}, {5, "challenging", 18.0, 22.0}, {6, "tough", 22.0, 26.0},
    {7, "hard", 26.0, 40.0},
};

// The boards a weekday draws: bigger and more crowded as the week goes on.
struct Profile {
    // The minimum and maximum of each range can both be drawn, see Between.
    int minWidth, maxWidth, minHeight, maxHeight;
    // Creatures here are characters; eggs come on top of them. Mutate can go below minCreatures
    // while an egg is left.
    int minCreatures, maxCreatures, maxEggs, maxGoals, maxWalls;
    int holePercent;
    std::uint64_t maxStates;  // a board with more positions is not analysed to the end
};

// Indexed by ISO weekday minus one, so the first row is Monday: 3 to 4 cells each way, 2 to 3
// characters, at most one egg, two goals and two walls, 20 percent holes and 3,000 positions.
constexpr Profile PROFILES[7] = {
    {3, 4, 3, 4, 2, 3, 1, 2, 2, 20, 3'000},  {3, 4, 4, 5, 2, 3, 1, 2, 2, 20, 6'000},
    {4, 4, 4, 5, 2, 3, 1, 2, 3, 20, 10'000}, {4, 5, 4, 5, 2, 4, 1, 2, 3, 20, 15'000},
    {4, 5, 4, 6, 3, 4, 2, 3, 3, 20, 20'000}, {4, 5, 5, 6, 3, 4, 2, 3, 3, 20, 25'000},
    {4, 5, 5, 6, 3, 4, 2, 3, 4, 20, 30'000},
};

// The generator's budget, in boards and positions analysed (never in time, which would make
// the puzzle depend on the machine). Past it, the nearest board that keeps to the rules is
// taken; until one does, the search goes on.
constexpr int MAX_CANDIDATES = 2000;
// Compared between boards, so the total can go over by what the last board took.
constexpr std::uint64_t MAX_STATES = 3'000'000;
// Boards met again are not analysed again, and count only here.
constexpr int MAX_STEPS = 10 * MAX_CANDIDATES;
// Where the search gives up when no board has kept to the rules at all, as with kinds that
// cannot make such a puzzle (the kinds of the packs always can: see the tests).
constexpr std::uint64_t GIVE_UP_STATES = 10 * MAX_STATES;
// Must not be below MAX_STEPS, or the search could throw although a usable board was already
// found.
constexpr int GIVE_UP_STEPS = 10 * MAX_STEPS;
// Changes tried on a board without improving it before a fresh board is drawn.
constexpr int STALE_LIMIT = 40;

// Score weights: tenths of difficulty outside the band count one each.
constexpr long UNSOLVED_SCORE = 1'000'000;
// One more shortest solution costs as much as lying 4.0 points of difficulty outside the band.
constexpr long EXTRA_SOLUTION_WEIGHT = 40;
constexpr long FIRST_MOVE_WEIGHT = 25;
constexpr long IDLE_CREATURE_WEIGHT = 40;

// Each step can be undone (an addition, xors with a right shift, products with odd numbers), so
// different inputs give different outputs. Overflow wraps, as defined for unsigned numbers.
// Changing a constant changes every seed, and with it the puzzles.
std::uint64_t Mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::vector<int> KindsOf(const DailyRequest& request) {
    std::vector<int> kinds = request.kinds;
    // No kinds in the request means that every kind may be used.
    if (kinds.empty()) {
        for (int t = 0; t < KindRules::KIND_COUNT; ++t) {
            kinds.push_back(t);
        }
    }
    // Checked here because the types later serve as bit positions in DailySeed and as array
    // indices elsewhere.
    for (int t : kinds) {
        if (t < 0 || t >= KindRules::KIND_COUNT) {
            throw std::invalid_argument("Unknown creature type: " + std::to_string(t));
        }
    }
    // Sorting and removing duplicates makes requests for the same set equal: {1, 0, 1} becomes {0,
    // 1}. The generator indexes this list with random numbers, so its order affects the puzzle.
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    return kinds;
}

std::string KindList(const std::vector<int>& kinds) {
    std::string text;
    for (int t : kinds) {
        std::string name(Levels::CharacterTypeName(static_cast<Levels::CharacterType>(t)));
        // The lambda takes an unsigned char because std::tolower is undefined for negative values
        // other than EOF.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// A board being worked on: a rectangle of cells 1..width by 1..height.
struct Draft {
    struct Piece {
        int x;
        int z;
        int type;
        bool egg;
    };

    int width = 0;
    int height = 0;
    // The four cell arrays share one index and the size width * height, and hold only 0 or 1.
    std::vector<std::uint8_t> platform;  // by Index
    std::vector<std::uint8_t> goal;
    // Entries in the last column, and those of northWall in the last row, have no neighbour inside
    // the rectangle; Layout skips them and ToggleWall never sets them.
    std::vector<std::uint8_t> eastWall;   // between (x, z) and (x + 1, z)
    std::vector<std::uint8_t> northWall;  // between (x, z) and (x, z + 1)
    std::vector<Piece> pieces;

    // Turns coordinates that start at 1 into an index that starts at 0: with width 4, (3, 2) gives
    // 1 * 4 + 2 = 6. The cell must be inside the rectangle.
    int Index(int x, int z) const { return (z - 1) * width + (x - 1); }
    bool Inside(int x, int z) const { return x >= 1 && z >= 1 && x <= width && z <= height; }
    bool HasPiece(int x, int z) const {
        return std::any_of(pieces.begin(), pieces.end(),
                           [&](const Piece& p) { return p.x == x && p.z == z; });
    }
    // A platform without a goal or a piece.
    bool Free(int x, int z) const {
        return platform[Index(x, z)] && !goal[Index(x, z)] && !HasPiece(x, z);
    }
    int Characters() const {
        return static_cast<int>(
            std::count_if(pieces.begin(), pieces.end(), [](const Piece& p) { return !p.egg; }));
    }
    int Eggs() const { return static_cast<int>(pieces.size()) - Characters(); }
    // Counts entries equal to 1, so a goal flag must not hold any other nonzero value.
    int Goals() const { return static_cast<int>(std::count(goal.begin(), goal.end(), 1)); }
    bool Valid() const {
        // Somebody must be there to swipe, and each goal takes one character to close. Eggs count
        // towards that because they can hatch.
        return Characters() >= 1 && Goals() >= 1 && Goals() <= Characters() + Eggs();
    }

    // The level, standardized like a level file: the smallest platform coordinates become 1.
    // Walls that touch no platform change nothing and are left out.
    LevelLayout Layout() const {
        int minX = width;
        int minZ = height;
        for (int z = 1; z <= height; ++z) {
            for (int x = 1; x <= width; ++x) {
                if (platform[Index(x, z)]) {
                    minX = std::min(minX, x);
                    minZ = std::min(minZ, z);
                }
            }
        }
        // If the leftmost platform is at x = 2, dx is -1 and it moves to x = 1. Drafts that differ
        // only in where the shape sits thus give the same layout and the same key.
        const int dx = 1 - minX;
        const int dz = 1 - minZ;
        LevelLayout level;
        for (int z = 1; z <= height; ++z) {
            for (int x = 1; x <= width; ++x) {
                if (platform[Index(x, z)]) {
                    level.platforms.push_back({x + dx, z + dz, goal[Index(x, z)] != 0});
                }
            }
        }
        for (int z = 1; z <= height; ++z) {
            for (int x = 1; x <= width; ++x) {
                // One platform beside the wall is enough. After the shift the other side may have
                // coordinate 0, which is the board's empty ring and is accepted there.
                if (x < width && eastWall[Index(x, z)] &&
                    (platform[Index(x, z)] || platform[Index(x + 1, z)])) {
                    level.walls.push_back({x + dx, z + dz, x + 1 + dx, z + dz});
                }
                if (z < height && northWall[Index(x, z)] &&
                    (platform[Index(x, z)] || platform[Index(x, z + 1)])) {
                    level.walls.push_back({x + dx, z + dz, x + dx, z + 1 + dz});
                }
            }
        }
        // Pieces are sorted by row and then column, so the order in which the search added them
        // does not reach the key. No two share a cell, so the order is unambiguous.
        std::vector<Piece> sorted = pieces;
        std::sort(sorted.begin(), sorted.end(), [](const Piece& a, const Piece& b) {
            return std::make_pair(a.z, a.x) < std::make_pair(b.z, b.x);
        });
        for (const Piece& p : sorted) {
            (p.egg ? level.eggs : level.characters).push_back({p.x + dx, p.z + dz, p.type});
        }
        return level;
    }
};

// A key of a layout, to analyse no board twice.
std::string KeyOf(const LevelLayout& level) {
    std::string key;
    // One char per value is enough because the profiles keep coordinates at 6 or less, which also
    // keeps them apart from the separators 100 to 102.
    auto add = [&key](int value) { key += static_cast<char>(value); };
    for (const auto& p : level.platforms) {
        add(p.x);
        add(p.z);
        add(p.goal ? 1 : 0);
    }
    add(100);
    for (const auto& w : level.walls) {
        add(w.x1);
        add(w.z1);
        add(w.x2);
        add(w.z2);
    }
    add(101);
    for (const auto* pieces : {&level.characters, &level.eggs}) {
        for (const auto& p : *pieces) {
            add(p.x);
            add(p.z);
            add(p.type);
        }
        // Closing each list separately keeps an egg distinct from a character of the same kind on
        // the same cell.
        add(102);
    }
    return key;
}

// One board with its measurements. The draft is kept beside the layout because the search goes on
// changing the draft, while the analysis and the result use the layout.
struct Evaluation {
    Draft draft;
    LevelLayout layout;
    LevelAnalysis analysis;
    // Lower is better; a board counts as unsolved until Score says otherwise.
    long score = UNSOLVED_SCORE;
    long bandDistance = 0;  // tenths of difficulty outside the band
    bool passes = false;    // keeps to every rule, in the band or not
    double difficulty = 0.0;
};

// Searches by small random changes, keeping a changed board when it scores no worse than the
// current one. All choices come from one seeded random source, so an added, dropped or reordered
// draw shifts every later one and changes the puzzle of a given date.
class DailyGenerator {
  public:
    DailyGenerator(const DailyRequest& request, const KindRules& rules)
        : rules(rules),
          kinds(KindsOf(request)),
          eggs(request.eggs),
          band(DailyBandFor(request.date.IsoWeekday())),
          profile(PROFILES[request.date.IsoWeekday() - 1]),
          seed(DailySeed(request)),
          random(seed) {}

    DailyPuzzle Run(const DailyRequest& request) {
        // The walk has two memories: `current` is the board being changed and follows the score,
        // while `nearest` is the passing board closest to the band and survives restarts.
        Evaluation current = Evaluate(Propose());
        std::optional<Evaluation> nearest;
        int stale = 0;
        for (int step = 0;; ++step) {
            // The strict comparison keeps the earlier of two equally near boards. This test is
            // needed for boards that come straight from Propose, at the start and after a restart.
            if (current.passes && (!nearest || current.bandDistance < nearest->bandDistance)) {
                nearest = current;
            }
            // A score of 0 needs every part to be 0: in the band, no penalty for extra solutions,
            // losing first moves in the majority and no idle creature.
            if (current.score == 0 && current.passes) {
                return Finish(request, current, true);
            }
            if ((candidates >= MAX_CANDIDATES || statesExplored >= MAX_STATES ||
                 step >= MAX_STEPS) &&
                nearest) {
                return Finish(request, *nearest, false);
            }
            // Reached only while `nearest` is empty, because these limits are higher than those
            // above, where a found board would already have been returned.
            if (statesExplored >= GIVE_UP_STATES || step >= GIVE_UP_STEPS) {
                throw std::runtime_error("No daily puzzle keeps to the rules with these kinds: " +
                                         KindList(kinds));
            }
            // Works on a copy, so `current` stays as it was if the change turns out worse.
            Draft next = current.draft;
            const int changes = Between(1, 2);
            for (int c = 0; c < changes; ++c) {
                Mutate(next);
            }
            Evaluation tried = Evaluate(next);
            // Recorded before the score decides, since a board can be nearer to the band and still
            // score worse, for instance through an idle creature.
            if (tried.passes && (!nearest || tried.bandDistance < nearest->bandDistance)) {
                nearest = tried;
            }
            if (tried.score < current.score) {
                stale = 0;
                current = std::move(tried);
            } else {
                // Equal scores count as stale too, so drifting cannot go on forever on a plateau
                // such as a run of unsolved boards.
                ++stale;
                if (tried.score == current.score) {
                    current = std::move(tried);  // drift across plateaus
                }
            }
            if (stale >= STALE_LIMIT) {
                stale = 0;
                // Only the walk starts over; the nearest board, the remembered boards and the
                // counters carry on.
                current = Evaluate(Propose());
            }
        }
    }

  private:
    // Both ends are included: Between(1, 2) gives 1 or 2. The + 1 is there because Range leaves
    // out its upper end.
    int Between(int low, int high) { return random.Range(low, high + 1); }
    int Kind() { return kinds[random.Range(0, static_cast<int>(kinds.size()))]; }

    // A free cell drawn at random, or nothing when there is none.
    std::optional<std::pair<int, int>> FreeCell(const Draft& d) {
        // The free cells are listed first and one is picked with a single draw. A full board uses
        // no draw at all.
        std::vector<std::pair<int, int>> cells;
        for (int z = 1; z <= d.height; ++z) {
            for (int x = 1; x <= d.width; ++x) {
                if (d.Free(x, z)) {
                    cells.emplace_back(x, z);
                }
            }
        }
        if (cells.empty()) {
            return std::nullopt;
        }
        return cells[random.Range(0, static_cast<int>(cells.size()))];
    }

    Draft Propose() {
        Draft d;
        d.width = Between(profile.minWidth, profile.maxWidth);
        d.height = Between(profile.minHeight, profile.maxHeight);
        const int cells = d.width * d.height;
        d.platform.assign(cells, 0);
        d.goal.assign(cells, 0);
        d.eastWall.assign(cells, 0);
        d.northWall.assign(cells, 0);
        for (int i = 0; i < cells; ++i) {
            // With 20 percent holes, draws of 0 to 19 leave a hole and 20 to 99 make a platform.
            d.platform[i] = random.Range(0, 100) >= profile.holePercent ? 1 : 0;
        }
        const int creatures = Between(profile.minCreatures, profile.maxCreatures);
        // Without eggs no number is drawn, so switching eggs off also changes the draws that
        // follow.
        const int eggCount = eggs ? Between(0, profile.maxEggs) : 0;
        // Capped by the number of pieces, as Draft::Valid demands.
        const int goals = Between(1, std::min(profile.maxGoals, creatures + eggCount));
        // Enough platforms for everything and a cell to move to.
        const int needed = creatures + eggCount + goals + 1;
        // Holes are filled from the first cell on until there is enough room. The smallest
        // rectangle has 9 cells and its profile needs at most 3 + 1 + 2 + 1 = 7, so FreeCell finds
        // a place for each goal and piece below.
        for (int i = 0; i < cells && std::count(d.platform.begin(), d.platform.end(), 1) < needed;
             ++i) {
            d.platform[i] = 1;
        }
        // Goals go before pieces: FreeCell skips both, so no character starts on a goal, which
        // CompactBoard would reject.
        for (int g = 0; g < goals; ++g) {
            if (const auto cell = FreeCell(d)) {
                d.goal[d.Index(cell->first, cell->second)] = 1;
            }
        }
        for (int p = 0; p < creatures + eggCount; ++p) {
            if (const auto cell = FreeCell(d)) {
                // The first `creatures` pieces are characters and the rest are eggs.
                d.pieces.push_back({cell->first, cell->second, Kind(), p >= creatures});
            }
        }
        const int walls = Between(0, profile.maxWalls);
        // Walls are toggled, so drawing the same one twice removes it, and `walls` is only an
        // upper limit.
        for (int w = 0; w < walls; ++w) {
            ToggleWall(d);
        }
        return d;
    }

    void ToggleWall(Draft& d) {
        const int x = Between(1, d.width);
        const int z = Between(1, d.height);
        const bool east = random.Range(0, 2) == 0;
        // A draw pointing out of the rectangle changes nothing.
        if (east && x < d.width) {
            d.eastWall[d.Index(x, z)] ^= 1;
        } else if (!east && z < d.height) {
            d.northWall[d.Index(x, z)] ^= 1;
        }
    }

    // One random change that keeps the draft valid; a change that would break it is dropped.
    void Mutate(Draft& d) {
        // Kept whole because some changes are only found to be invalid after they are made.
        Draft before = d;
        const int pieceCount = static_cast<int>(d.pieces.size());
        // Eight equal cases, of which moving a piece takes two. The draft coming in must be valid,
        // so there is at least one piece to pick.
        switch (random.Range(0, 8)) {
            case 0:
            case 1: {  // move a piece
                const int p = random.Range(0, pieceCount);
                if (const auto cell = FreeCell(d)) {
                    d.pieces[p].x = cell->first;
                    d.pieces[p].z = cell->second;
                }
                break;
            }
            case 2: {  // move a goal
                std::vector<int> goals;
                for (int i = 0; i < static_cast<int>(d.goal.size()); ++i) {
                    if (d.goal[i]) {
                        goals.push_back(i);
                    }
                }
                // The old goal is cleared only when a new cell exists, so the number of goals
                // stays the same.
                if (const auto cell = FreeCell(d); cell && !goals.empty()) {
                    d.goal[goals[random.Range(0, static_cast<int>(goals.size()))]] = 0;
                    d.goal[d.Index(cell->first, cell->second)] = 1;
                }
                break;
            }
            case 3: {  // open or close a hole
                const int x = Between(1, d.width);
                const int z = Between(1, d.height);
                const int i = d.Index(x, z);
                // Opening a platform can't break anything. Closing one needs an empty cell and
                // enough platforms afterwards: with 3 pieces and 2 goals there must be more than
                // 6, so that 6 remain for everything plus one cell to move to.
                if (!d.platform[i]) {
                    d.platform[i] = 1;
                } else if (!d.goal[i] && !d.HasPiece(x, z) &&
                           std::count(d.platform.begin(), d.platform.end(), 1) >
                               pieceCount + d.Goals() + 1) {
                    d.platform[i] = 0;
                }
                break;
            }
            case 4:
                ToggleWall(d);
                break;
            case 5: {  // another kind
                // With a single kind the draw could not change anything.
                if (kinds.size() > 1) {
                    d.pieces[random.Range(0, pieceCount)].type = Kind();
                }
                break;
            }
            case 6: {  // a piece more or less
                if (random.Range(0, 2) == 0) {
                    // A new piece is an egg one time in three while eggs are allowed and below
                    // their maximum; otherwise it is a character, if there is room for one more.
                    const bool egg = eggs && d.Eggs() < profile.maxEggs && random.Range(0, 3) == 0;
                    if ((egg || d.Characters() < profile.maxCreatures)) {
                        if (const auto cell = FreeCell(d)) {
                            d.pieces.push_back({cell->first, cell->second, Kind(), egg});
                        }
                    }
                } else if (pieceCount > 1) {
                    d.pieces.erase(d.pieces.begin() + random.Range(0, pieceCount));
                    // An egg may stand in for a missing character. With a minimum of 2, one
                    // character and one egg are kept, but one character alone brings the old draft
                    // back.
                    if (d.Characters() < profile.minCreatures && d.Eggs() == 0) {
                        d = before;
                    }
                }
                break;
            }
            case 7: {  // a goal more or less
                // At the maximum number of goals, a draw for one more falls through to the branch
                // that removes one.
                if (random.Range(0, 2) == 0 && d.Goals() < profile.maxGoals) {
                    if (const auto cell = FreeCell(d)) {
                        d.goal[d.Index(cell->first, cell->second)] = 1;
                    }
                } else if (d.Goals() > 1) {
                    std::vector<int> goals;
                    for (int i = 0; i < static_cast<int>(d.goal.size()); ++i) {
                        if (d.goal[i]) {
                            goals.push_back(i);
                        }
                    }
                    d.goal[goals[random.Range(0, static_cast<int>(goals.size()))]] = 0;
                }
                break;
            }
        }
        // Catches what the cases let through, such as more goals than pieces after a removal, or
        // only eggs left.
        if (!d.Valid()) {
            d = std::move(before);
        }
    }

    Evaluation Evaluate(const Draft& draft) {
        Evaluation e;
        e.draft = draft;
        e.layout = draft.Layout();
        const std::string key = KeyOf(e.layout);
        // Only the measurements are copied. The draft stays the caller's own, because drafts
        // placed differently in their rectangles can share a key.
        if (const auto found = seen.find(key); found != seen.end()) {
            e.analysis = found->second.analysis;
            e.score = found->second.score;
            e.bandDistance = found->second.bandDistance;
            e.passes = found->second.passes;
            e.difficulty = found->second.difficulty;
            return e;
        }
        // The constructor throws on a broken level. Drafts avoid that by keeping each piece on its
        // own platform and off the goals.
        const CompactBoard board(e.layout, rules);
        AnalysisOptions options;
        options.maxStates = profile.maxStates;
        e.analysis = AnalyzeLevel(board, options);
        ++candidates;
        statesExplored += e.analysis.states;
        Score(board, e);
        // Must follow Score, which sets `passes`.
        passingCandidates += e.passes ? 1 : 0;
        Remembered& r = seen[key];
        r.analysis = e.analysis;
        r.score = e.score;
        r.bandDistance = e.bandDistance;
        r.passes = e.passes;
        r.difficulty = e.difficulty;
        return e;
    }

    void Score(const CompactBoard& board, Evaluation& e) const {
        const std::optional<double> difficulty = Difficulty(e.analysis);
        // Without a difficulty, or with nothing to solve, the board keeps the worst score and does
        // not pass.
        if (!difficulty || e.analysis.OptimalLength() == 0) {
            e.score = UNSOLVED_SCORE;
            return;
        }
        e.difficulty = *difficulty;
        // In tenths, so that every comparison is of whole numbers.
        const long tenths = std::lround(*difficulty * 10.0);
        const long low = std::lround(band.minDifficulty * 10.0);
        const long high = std::lround(band.maxDifficulty * 10.0);
        // For a band from 12.0 to 15.0, a difficulty of 11.6 is 120 - 116 = 4 away, 14.9 is 0
        // away, and 15.0 is 150 - 150 + 1 = 1 away because the upper bound is exclusive.
        e.bandDistance = tenths < low ? low - tenths : tenths >= high ? tenths - high + 1 : 0;
        const DailyVerdict verdict = JudgeDailyPuzzle(e.layout, board, e.analysis, kinds, eggs);
        // Counts shortest solutions beyond the first, at most 20; an incomplete count is charged
        // the full 20. Three solutions give 2, which adds 80 to the score.
        const long extra =
            e.analysis.countsComplete
                ? static_cast<long>(std::min<std::uint64_t>(e.analysis.shortestUpToOrder, 21) - 1)
                : 20;
        // Zero once more than half of the first moves lose. With 6 first moves, 3 losing ones give
        // 6 - 6 + 1 = 1, and 4 give -1, which is raised to 0.
        const long deficit =
            std::max<long>(0, e.analysis.firstMoves - 2L * e.analysis.losingFirstMoves + 1);
        const long idle = static_cast<long>(verdict.idleCreatures.size());
        e.passes = verdict.Accepted();
        e.score = e.bandDistance + EXTRA_SOLUTION_WEIGHT * extra + FIRST_MOVE_WEIGHT * deficit +
                  IDLE_CREATURE_WEIGHT * idle;
        // These faults can't be weighed against others, so they override the sum and the verdict
        // above. The test must therefore come last.
        if (!verdict.provenOptimal || !verdict.fitsUprightPhone || !verdict.foreignKinds.empty()) {
            e.score = UNSOLVED_SCORE;
            e.passes = false;
        }
    }

    // Packs the chosen board with the request's settings and the counters as they stand at the end
    // of the search.
    DailyPuzzle Finish(const DailyRequest& request, const Evaluation& e, bool inBand) const {
        DailyPuzzle puzzle;
        puzzle.date = request.date;
        puzzle.version = request.version;
        puzzle.seed = seed;
        puzzle.kinds = kinds;
        puzzle.eggs = eggs;
        puzzle.band = band;
        puzzle.layout = e.layout;
        puzzle.blueprint = BlueprintOf(e.layout);
        // Set after BlueprintOf, which sees only the layout and so cannot know the solution found
        // by the analysis.
        puzzle.blueprint.metadata.solutionString = FormatSolution(e.analysis.solution);
        puzzle.blueprint.metadata.pointerCount = 0;
        puzzle.analysis = e.analysis;
        puzzle.difficulty = e.difficulty;
        puzzle.inBand = inBand;
        puzzle.candidates = candidates;
        puzzle.passingCandidates = passingCandidates;
        puzzle.statesExplored = statesExplored;
        return puzzle;
    }

    // The measurements of an Evaluation without its draft and layout, which the caller of Evaluate
    // already has.
    struct Remembered {
        LevelAnalysis analysis;
        long score;
        long bandDistance;
        bool passes;
        double difficulty;
    };

    // Held by reference, so the rules must outlive the generator.
    const KindRules& rules;
    std::vector<int> kinds;
    bool eggs;
    DailyBand band;
    Profile profile;
    // Members are initialized in the order declared here: the seed must stay before `random`,
    // which is built from it, and `band` before `profile`, so that DailyBandFor rejects a bad
    // weekday before PROFILES is indexed.
    std::uint64_t seed;
    Engine::MersenneRandomSource random;
    // Grows by one entry for each distinct board analysed and lasts as long as the generator.
    std::unordered_map<std::string, Remembered> seen;
    int candidates = 0;
    int passingCandidates = 0;
    std::uint64_t statesExplored = 0;
};

}  // namespace

const DailyBand& DailyBandFor(int isoWeekday) {
    if (isoWeekday < 1 || isoWeekday > 7) {
        throw std::invalid_argument("Invalid weekday: " + std::to_string(isoWeekday));
    }
    // Refers to the constant table, so the result stays valid for the whole run.
    return BANDS[isoWeekday - 1];
}

std::uint64_t DailySeed(const DailyRequest& request) {
    std::uint64_t kindMask = 0;
    for (int t : KindsOf(request)) {
        // One bit per kind, so kinds 0 and 2 give 1 + 4 = 5.
        kindMask |= std::uint64_t{1} << t;
    }
    std::uint64_t h = Mix(0x4275727277446179ULL);  // "BurrwDay"
    // Mixing after each field makes its position count, so equal numbers in different fields don't
    // cancel out. Adding, removing or reordering fields changes the seeds of all dates.
    h = Mix(h ^ static_cast<std::uint64_t>(request.version));
    h = Mix(h ^ static_cast<std::uint64_t>(request.date.DaysSinceEpoch()));
    h = Mix(h ^ kindMask);
    h = Mix(h ^ (request.eggs ? 1U : 0U));
    return h;
}

// The rules are not part of the seed, so the same request with other rules starts from the same
// draws but may end on another puzzle.
DailyPuzzle MakeDailyPuzzle(const DailyRequest& request, const KindRules& rules) {
    // A new generator for each call, so no random state or remembered board carries over from one
    // puzzle to the next.
    DailyGenerator generator(request, rules);
    return generator.Run(request);
}

}  // namespace Game::Solver
