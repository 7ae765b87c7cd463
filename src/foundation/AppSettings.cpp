// Applies the run's settings to the platform, once.
#include "foundation/AppSettings.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace Tolvik::Settings {

bool AppSettings::created = false;

void AppSettings::Awake() {
    // The flag is set by the first instance and not cleared here, so a duplicate leaves before any
    // setter runs and its own field values have no effect.
    if (created) {
        Destroy(gameObject());
        return;
    }
    created = true;
    // Without this the object would go with its scene, while the flag would still turn later
    // instances away.
    GetScene().DontDestroyOnLoad(gameObject());
    Engine::Application::SetTargetFrameRate(fps);
    Engine::Application::SetIdleFrameRate(idleFps);
    Engine::Application::SetMaximumDeltaTime(maxDeltaTime);
    Engine::Application::SetMultiTouchEnabled(multiTouch);
    Engine::Application::SetKeepScreenAwake(keepScreenAwake);
}

}  // namespace Tolvik::Settings
