// Counting the loader's delay down and asking for the scene in the background.
#include "foundation/DelayedSceneLoader.h"

#include "platform/Scene.h"

namespace Tolvik::Loading {

void DelayedSceneLoader::Awake() {
    countdownTimer = Timers::CountdownTimer(delay);
}

void DelayedSceneLoader::Update(float dt) {
    if (loadingScene) {
        return;
    }
    countdownTimer.Update(dt);
    if (countdownTimer.GetTimeLeft() <= 0.0f) {
        loadingScene = true;
        // The scene replaces this one at the end of a later frame; until then this screen shows.
        operation = GetScene().LoadSceneAsync(sceneToLoad);
    }
}

}  // namespace Tolvik::Loading
