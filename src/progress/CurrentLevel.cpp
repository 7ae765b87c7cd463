/*
 * Takes its level id from the progress record on waking and writes it back only through Persist.
 */
#include "progress/CurrentLevel.h"

#include "progress/Progress.h"

namespace Game::Levels {

void CurrentLevel::Awake() {
    RequireWired(progress.IsAlive(), "CurrentLevel", "the Progress");
    id = progress->GetCurrentLevel();
}

void CurrentLevel::Persist() {
    progress->UpdateCurrentLevel(id);
}

}  // namespace Game::Levels
