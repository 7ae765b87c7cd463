// The loader scene's one job: wait a moment, then load the game scene, once.
#pragma once

#include <memory>
#include <string>

#include "foundation/CountdownTimer.h"
#include "platform/Component.h"

namespace Engine {
class SceneLoadOperation;
}

namespace Tolvik::Loading {

// The loader scene stays on screen while the named scene is built behind it.
class DelayedSceneLoader : public Engine::Component {
  public:
    std::string sceneToLoad;
    float delay = 0.0f;

    void Awake() override;
    void Update(float dt) override;

    bool IsLoadingScene() const { return loadingScene; }
    // Set once the load has been asked for; done once the scene is built.
    const std::shared_ptr<const Engine::SceneLoadOperation>& GetOperation() const {
        return operation;
    }

  private:
    Timers::CountdownTimer countdownTimer;
    bool loadingScene = false;
    std::shared_ptr<const Engine::SceneLoadOperation> operation;
};

}  // namespace Tolvik::Loading
