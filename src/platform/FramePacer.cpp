// The window's drawing decision, frame by frame.
#include "platform/FramePacer.h"

#include <algorithm>

#include "platform/Application.h"

namespace Engine {

FramePacer::Caps FramePacer::FromApplication() {
    Caps caps;
    caps.fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
    caps.idleFps = Application::IdleFrameRate() > 0 ? std::min(Application::IdleFrameRate(), caps.fps)
                                                    : caps.fps;
    caps.hiddenFps = std::min(caps.hiddenFps, caps.idleFps);
    caps.maxDeltaTime = std::max(Application::MaximumDeltaTime(), 0.0f);
    return caps;
}

double FramePacer::FrameInterval(bool visible, bool moving) const {
    const int fps = !visible ? caps.hiddenFps : moving ? caps.fps : caps.idleFps;
    return 1.0 / std::max(fps, 1);
}

float FramePacer::DeltaTime(double elapsed) const {
    const auto dt = static_cast<float>(std::max(elapsed, 0.0));
    return caps.maxDeltaTime > 0.0f ? std::min(dt, caps.maxDeltaTime) : dt;
}

bool FramePacer::ShouldDraw(double now, bool visible, bool changed) {
    if (!visible) {
        invalid = true;  // what was drawn is gone when it shows again
        return false;
    }
    // A frame of the game may come a little early; a quarter of one is slack enough.
    const double slack = 0.25 / std::max(caps.fps, 1);
    const bool due = !drawnBefore || now - lastDrawn >= 1.0 / std::max(caps.idleFps, 1) - slack;
    if (!(changed || invalid || due)) {
        return false;
    }
    invalid = false;
    drawnBefore = true;
    lastDrawn = now;
    return true;
}

}  // namespace Engine
