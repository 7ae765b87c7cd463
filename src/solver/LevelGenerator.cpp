// Random candidate levels for designers, and the figures that judge them.
#include "solver/LevelGenerator.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "solver/LevelAnalysis.h"

namespace Game::Solver {

// Draws random board layouts and measures how hard a board is. The constructor settles the options
// once: it fills in missing kinds, throws on unknown kinds or an impossible size range, and caps
// the size. Propose then turns a run of random draws into one layout, which may be unsolvable.
// MeasureLevel needs no generator: it tries one full exploration of a board, and falls back to a
// separate search per first move when the state limit cuts that short.
LevelGenerator::LevelGenerator(Engine::RandomSource& randomSource,
                               GeneratorOptions generatorOptions)
    : random(randomSource), options(std::move(generatorOptions)) {
    // Propose picks kinds by a random index into this list, so it must not stay empty.
    if (options.kinds.empty()) {
        for (int t = 0; t < KindRules::KIND_COUNT; ++t) {
            options.kinds.push_back(t);
        }
    }
    for (int t : options.kinds) {
        if (t < 0 || t >= KindRules::KIND_COUNT) {
            throw std::invalid_argument("Unknown creature type: " + std::to_string(t));
        }
    }
    if (options.minWidth < 1 || options.minHeight < 1 || options.maxWidth < options.minWidth ||
        options.maxHeight < options.minHeight) {
        throw std::invalid_argument(
            "Invalid board size range: " + std::to_string(options.minWidth) + "x" +
            std::to_string(options.minHeight) + " to " + std::to_string(options.maxWidth) + "x" +
            std::to_string(options.maxHeight));
    }
    options.maxWidth = std::min(options.maxWidth, 64);
    options.maxHeight = std::min(options.maxHeight, 64);
}

// The order of the draws is part of the result: adding, dropping or moving one changes the level
// that a given random sequence yields.
LevelLayout LevelGenerator::Propose() {
    const int width = Between(options.minWidth, std::max(options.minWidth, options.maxWidth));
    const int height = Between(options.minHeight, std::max(options.minHeight, options.maxHeight));
    const int creatures =
        Between(std::max(1, options.minCreatures),
                std::max(std::max(1, options.minCreatures), options.maxCreatures));
    const int eggs = Between(0, std::max(0, options.maxEggs));
    const int goals = Between(1, std::max(1, options.maxGoals));

    // Platforms: the rectangle less random holes, but enough cells for everything.
    std::vector<std::pair<int, int>> cells;
    for (int x = 1; x <= width; ++x) {
        for (int z = 1; z <= height; ++z) {
            // A roll keeps the cell when it reaches holePercent: with 30, the rolls 30 to 99 keep
            // it.
            if (random.Range(0, 100) >= options.holePercent) {
                cells.emplace_back(x, z);
            }
        }
    }
    const std::size_t needed = static_cast<std::size_t>(creatures + eggs + goals);
    // Refills holes from (1, 1), z running fastest, until each piece can have a cell. If a 4x4
    // rectangle lost every cell and three are needed, these are (1, 1), (1, 2) and (1, 3).
    for (int x = 1; x <= width && cells.size() < needed; ++x) {
        for (int z = 1; z <= height && cells.size() < needed; ++z) {
            if (std::find(cells.begin(), cells.end(), std::make_pair(x, z)) == cells.end()) {
                cells.emplace_back(x, z);
            }
        }
    }
    // Shuffled cells: the first ones become goals, then creatures, then eggs.
    std::vector<std::pair<int, int>> order = cells;
    for (std::size_t i = order.size(); i > 1; --i) {
        std::swap(order[i - 1], order[random.Range(0, static_cast<int>(i))]);
    }

    LevelLayout level;
    std::size_t next = 0;
    std::set<std::pair<int, int>> goalCells;
    // The three piece loops advance the same index, so no two pieces share a cell. A rectangle too
    // small for all of them serves goals first: four cells for two goals, two creatures and an egg
    // leave no egg.
    for (int g = 0; g < goals && next < order.size(); ++g) {
        goalCells.insert(order[next++]);
    }
    std::sort(cells.begin(), cells.end());
    for (const auto& [x, z] : cells) {
        level.platforms.push_back({x, z, goalCells.count({x, z}) > 0});
    }
    const auto kindCount = static_cast<int>(options.kinds.size());
    for (int c = 0; c < creatures && next < order.size(); ++c) {
        const auto [x, z] = order[next++];
        level.characters.push_back({x, z, options.kinds[random.Range(0, kindCount)]});
    }
    for (int e = 0; e < eggs && next < order.size(); ++e) {
        const auto [x, z] = order[next++];
        level.eggs.push_back({x, z, options.kinds[random.Range(0, kindCount)]});
    }

    // Walls between random neighbouring cells of the rectangle, each border at most once.
    const int walls = Between(0, std::max(0, options.maxWalls));
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> borders;
    // Each pass is one attempt: a border that leaves the rectangle or repeats is skipped without a
    // retry, so fewer walls may result. The second cell has the larger x or z, which gives each
    // border a single key.
    for (int w = 0; w < walls; ++w) {
        const int x = Between(1, width);
        const int z = Between(1, height);
        const bool east = random.Range(0, 2) == 0;
        const int x2 = east ? x + 1 : x;
        const int z2 = east ? z : z + 1;
        if (x2 > width || z2 > height || !borders.insert({{x, z}, {x2, z2}}).second) {
            continue;
        }
        level.walls.push_back({x, z, x2, z2});
    }

    // Standardize: the smallest platform coordinates become 1; walls that fall off the board go.
    int minX = width;
    int minZ = height;
    int maxX = 1;
    int maxZ = 1;
    for (const auto& p : level.platforms) {
        minX = std::min(minX, p.x);
        minZ = std::min(minZ, p.z);
    }
    // Holes can empty whole outer columns or rows. If the smallest platform x is 3, dx is -2, and
    // pieces and walls must shift with the platforms.
    const int dx = 1 - minX;
    const int dz = 1 - minZ;
    for (auto& p : level.platforms) {
        p.x += dx;
        p.z += dz;
        maxX = std::max(maxX, p.x);
        maxZ = std::max(maxZ, p.z);
    }
    for (auto* pieces : {&level.characters, &level.eggs}) {
        for (auto& piece : *pieces) {
            piece.x += dx;
            piece.z += dz;
        }
    }
    std::vector<LevelLayout::Wall> kept;
    for (auto w : level.walls) {
        w.x1 += dx;
        w.x2 += dx;
        w.z1 += dz;
        w.z2 += dz;
        // Walls may reach one cell past the platforms' bounding box, so borders along its edge
        // stay. With dx = -2, a wall from x 2 to 3 becomes 0 to 1 and is kept, while 1 to 2
        // becomes -1 to 0 and goes.
        if (std::min(w.x1, w.z1) >= 0 && w.x2 <= maxX + 1 && w.z2 <= maxZ + 1) {
            kept.push_back(w);
        }
    }
    level.walls = std::move(kept);
    return level;
}

LevelMetrics MeasureLevel(const CompactBoard& board, std::uint64_t maxStates) {
    LevelMetrics metrics;
    AnalysisOptions options;
    options.maxStates = maxStates;
    const LevelAnalysis analysis = AnalyzeLevel(board, options);
    // The first-move counts hold only for a fully explored level. Here the moves that are neither
    // optimal nor losing are the longer ones.
    if (analysis.exhausted) {
        metrics.status = analysis.status;
        metrics.solution = analysis.solution;
        metrics.states = analysis.states;
        metrics.exhausted = true;
        metrics.firstMoves = analysis.firstMoves;
        metrics.optimalFirstMoves = analysis.optimalFirstMoves;
        metrics.losingFirstMoves = analysis.losingFirstMoves;
        return metrics;
    }

    // Too large to explore: each first move is judged by solving what it leaves.
    const Solver solver(board);
    SearchOptions explore;
    explore.maxStates = maxStates;
    explore.stopAtSolution = false;
    const SearchResult all = solver.Solve(explore);
    metrics.status = all.status;
    metrics.solution = all.solution;
    metrics.states = all.states;
    metrics.exhausted = all.exhausted;

    // Each distinct first move, judged by solving what it leaves.
    const Position& start = board.InitialPosition();
    Outcome out = board.MakeOutcome();
    SearchOptions rest;
    // This limit applies to each first move's search anew, so total work grows with the number of
    // first moves.
    rest.maxStates = maxStates;
    for (int cell : board.PlatformCells()) {
        if (!IsCharacter(start.cells[cell])) {
            continue;
        }
        for (int heading = 0; heading < 4; ++heading) {
            board.Plan(start, cell, heading, out);
            if (!out.Changes()) {
                continue;
            }
            Position after = start;
            CompactBoard::Apply(after, out);
            ++metrics.firstMoves;
            const auto phase = CompactBoard::Judge(after, out);
            if (phase == CompactBoard::Phase::COMPLETED) {
                metrics.optimalFirstMoves += metrics.solution.size() == 1 ? 1 : 0;
                continue;
            }
            if (phase == CompactBoard::Phase::DEATH) {
                ++metrics.losingFirstMoves;
                continue;
            }
            // A first move is optimal when the rest takes exactly one move fewer: 6 after it for a
            // solution of 7. A longer rest or an undecided search raises firstMoves alone, so
            // losing and optimal moves need not add up to it.
            const SearchResult r = solver.Solve(after, rest);
            if (r.status == SearchResult::Status::UNSOLVABLE) {
                ++metrics.losingFirstMoves;
            } else if (r.status == SearchResult::Status::SOLVED && !metrics.solution.empty() &&
                       r.solution.size() + 1 == metrics.solution.size()) {
                ++metrics.optimalFirstMoves;
            }
        }
    }
    return metrics;
}

}  // namespace Game::Solver
