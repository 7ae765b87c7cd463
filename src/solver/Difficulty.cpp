// The difficulty measure: the optimal length, weighted by the breadth of the space of positions,
// by how punishing the first move is and by how often the optimal path is narrow.
#include "solver/Difficulty.h"

#include <cmath>

namespace Game::Solver {

std::optional<double> Difficulty(const LevelAnalysis& a) {
    if (!a.exhausted || a.status != SearchResult::Status::SOLVED) {
        return std::nullopt;
    }
    const double length = a.OptimalLength();
    const double breadth =
        1.0 + std::log10(static_cast<double>(std::max<std::uint64_t>(a.states, 1)));
    const double value =
        length * breadth * (1.0 + a.LosingFirstMoveShare()) * (1.0 + a.NarrowShare()) / 4.0;
    return std::round(value * 10.0) / 10.0;
}

}  // namespace Game::Solver
