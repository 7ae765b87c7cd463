#pragma once

namespace Engine {

// The screen the game is shown on; the backend sets it (the headless backend to
// any size a test or tool wants).
class Screen {
  public:
    static int Width();
    static int Height();
    static float Dpi();
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace Engine
