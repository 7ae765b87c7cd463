// The settings fixed once per run, when the first scene is made: frame rates, the frame-time
// limit, multi-touch and screen sleep.
#pragma once

#include "platform/Component.h"

namespace Tolvik::Settings {

class AppSettings : public Engine::Component {
  public:
    // Frames per second of the game while the window is seen.
    int fps = 60;
    // The largest frame time, in seconds, that the game is handed; a longer frame (a stall, a
    // window dragged) is played as this long.
    float maxDeltaTime = 0.1f;
    bool multiTouch = true;
    bool keepScreenAwake = false;
    // Frames per second drawn at most while nothing moves but the idle animations.
    int idleFps = 30;

    // Shared by every instance for the life of the app: only the first one sets anything.
    static bool created;

    // The first instance applies its values and is kept across scene loads; a later one (in a
    // scene loaded later) destroys its object.
    void Awake() override;
};

}  // namespace Tolvik::Settings
