#pragma once

namespace Game::Constants {

// Developer switches, off in the shipped game.
struct GameLogs {
    // Record the moves played and log them when a level is completed, in the notation of the
    // level solutions, so that a designer can paste them into a level file.
    static inline bool SOLUTION = false;
};

}  // namespace Game::Constants
