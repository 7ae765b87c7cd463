// The small notices about the player's saves: files that could not be read at start (kept
// aside), and a save that failed. Each shows once per run, for a while or until tapped.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
}
namespace Game::Persistence {
class Progress;
}

namespace Game::UI::Common {

// Always active (on the canvas); the notices are objects of their own, hidden until shown.
class ProgressNotices : public Engine::Component {
  public:
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Engine::GameObject> unreadableSavesNotice;
    Engine::Ref<Engine::GameObject> saveFailedNotice;
    float shownSeconds = 9.0f;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    // The player tapped it away.
    void Dismiss(Engine::GameObject& notice);
    bool HasShownUnreadableSaves() const { return unreadable.shown; }
    bool HasShownSaveFailed() const { return saveFailed.shown; }

  private:
    struct Shown {
        bool shown = false;
        float secondsLeft = 0.0f;
    };
    void Show(Engine::GameObject* notice, Shown& state);
    void Tick(Engine::GameObject* notice, Shown& state, float dt);

    Shown unreadable;
    Shown saveFailed;
};

}  // namespace Game::UI::Common
