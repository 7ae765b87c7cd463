/*
 * Copies the progress record's current level, if any, on waking.
 */
#include "play/CurrentLevel.h"

#include "progress/Progress.h"

namespace Game::Levels {

void CurrentLevel::Awake() {
    if (auto* record = progress.Get()) {
        id = record->GetCurrentLevel();
    }
}

}  // namespace Game::Levels
