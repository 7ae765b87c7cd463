#include "progress/CurrentLevel.h"

#include "progress/Progress.h"

namespace Game::Levels {

void CurrentLevel::Awake() {
    if (auto* record = progress.Get()) {
        id = record->GetCurrentLevel();
    }
}

void CurrentLevel::Persist() {
    if (auto* record = progress.Get()) {
        record->UpdateCurrentLevel(id);
    }
}

}  // namespace Game::Levels
