#pragma once

#include <string>

namespace Engine {

// Process-wide settings that the game asks the platform for; the backend reads them.
class Application {
  public:
    // Frames per second to aim for; -1 lets the backend choose.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Frames per second to draw at most while nothing moves but the idle animations; -1 draws
    // every frame.
    static int IdleFrameRate();
    static void SetIdleFrameRate(int fps);
    // The largest frame time reported to the game, in seconds; 0 means no cap.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // Keeps the screen from dimming or sleeping.
    static bool KeepScreenAwake();
    static void SetKeepScreenAwake(bool keep);
    // The running platform's identifier, as platform lists name it ("Linux" on desktop).
    static const std::string& Platform();
    static void SetPlatform(const std::string& platform);
    // Asks the backend to end the program after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    // Back to the defaults (for tests).
    static void Reset();
};

}  // namespace Engine
