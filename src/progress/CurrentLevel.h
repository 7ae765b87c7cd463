#pragma once

#include <cstdint>

#include "board/LevelId.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Game::Persistence {
class Progress;
}

namespace Game::Levels {

// Which level is being played and how often it has been restarted since it was last started
// as a new level.
class CurrentLevel : public Engine::Component {
  public:
    using LevelId = Tolvik::Levels::Core::LevelId;

    Engine::Ref<Persistence::Progress> progress;
    LevelId id = LevelId::FirstLevel();
    std::int32_t restarts = 0;

    // Starts on the current level of the progress record, which has been read by then.
    void Awake() override;

    void ChangeTo(const LevelId& newLevelId) {
        id = newLevelId;
        restarts = 0;
    }
    void Restarted() { ++restarts; }
    // Makes this level the record's current level and saves; for a level chosen in the main
    // menu.
    void Persist();
};

}  // namespace Game::Levels
