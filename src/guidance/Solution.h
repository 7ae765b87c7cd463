#pragma once

#include <vector>

#include "board/SolutionMove.h"

namespace Game::Solutions {

// A level's stored solution: its moves in playing order. Immutable.
class Solution {
  public:
    explicit Solution(std::vector<SolutionMove> moves) : moves(std::move(moves)) {}

    int GetMoveCount() const { return static_cast<int>(moves.size()); }
    const std::vector<SolutionMove>& GetMoves() const { return moves; }
    const SolutionMove& GetMove(int index) const {
        return moves.at(static_cast<std::size_t>(index));
    }

  private:
    std::vector<SolutionMove> moves;
};

}  // namespace Game::Solutions
