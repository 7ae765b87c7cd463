// Remembering the screen size: each change reported once.
#pragma once

namespace Tolvik::Device {

// Remembers the screen size it last saw, so that screen-shaped layout can be redone
// when the window is resized or the phone is turned.
class ViewportTracker {
  public:
    // Remembers the screen's current size.
    ViewportTracker();

    // False while the screen keeps the remembered size; otherwise remembers the new
    // size and answers true, so each change is reported once.
    bool HasChanged();

    // Screen width over height; 1 while the screen has no height yet (a minimised
    // window), so that nothing divides by zero.
    static float GetAspectRatio();

    int width = 0;
    int height = 0;
};

}  // namespace Tolvik::Device
