#pragma once

namespace Engine {

// The screen the game is shown on; the backend sets it (the headless backend to
// any size a test or tool wants).
class Screen {
  public:
    static int Width();
    static int Height();
    static float Dpi();
    // Pixels per desktop point: 1 on a plain screen, 2 on a 200% one. What the desktop asks for,
    // so a canvas draws its points at this many pixels; the backend sets it.
    static float ScaleFactor();
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetScaleFactor(float scale);
};

}  // namespace Engine
