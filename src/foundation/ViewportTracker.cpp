// Remembering the screen size, to report each change once.
#include "foundation/ViewportTracker.h"

#include "platform/Screen.h"

namespace Tolvik::Device {

ViewportTracker::ViewportTracker()
    : width(Engine::Screen::Width()), height(Engine::Screen::Height()) {}

bool ViewportTracker::HasChanged() {
    const int currentWidth = Engine::Screen::Width();
    const int currentHeight = Engine::Screen::Height();
    // A change in either dimension is enough: going from 800x600 to 800x700 skips this return,
    // stores the new size, and the next call answers false.
    if (currentWidth == width && currentHeight == height) {
        return false;
    }
    width = currentWidth;
    height = currentHeight;
    return true;
}

float ViewportTracker::GetAspectRatio() {
    const int h = Engine::Screen::Height();
    if (h <= 0) {
        return 1.0f;
    }
    // Both sides are cast first, since integer division would turn 1920 by 1080 into 1.
    return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(h);
}

}  // namespace Tolvik::Device
