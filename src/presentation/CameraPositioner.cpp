/*
 * Frames a level by moving a pivot to its centre and sliding the child camera back from it. The
 * platforms are measured along the grid's diagonals, x - z and x + z; the extent along x - z gives
 * a base distance, which a factor for the screen's shape then stretches or shrinks. The framed
 * level is remembered, so that Update can repeat the whole calculation when the screen changes.
 */
#include "presentation/CameraPositioner.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "foundation/Maths.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace Game::Cameras {

void CameraPositioner::PositionForLevel(const Levels::LevelBlueprint& levelToFrame) {
    // Copy first: the argument may be the remembered level itself.
    Levels::LevelBlueprint framed = levelToFrame;
    int minXMinusZ = 0;
    int maxXMinusZ = 0;
    PositionCameraLookAt(framed, minXMinusZ, maxXMinusZ);
    SetCameraDistance(minXMinusZ, maxXMinusZ);
    // Remembered only once framing has succeeded: a level without platforms throws earlier and
    // leaves the previous one in place.
    level = std::move(framed);
}

void CameraPositioner::PositionCameraLookAt(const Levels::LevelBlueprint& levelToFrame,
                                            int& minXMinusZ, int& maxXMinusZ) {
    if (levelToFrame.platforms.empty()) {
        throw std::invalid_argument("Level has no platforms: cannot frame it");
    }
    int minD = INT_MAX, maxD = INT_MIN, minS = INT_MAX, maxS = INT_MIN;
    for (const auto& platform : levelToFrame.platforms) {
        const int d = platform.x - platform.z;
        const int s = platform.x + platform.z;
        minD = std::min(minD, d);
        maxD = std::max(maxD, d);
        minS = std::min(minS, s);
        maxS = std::max(maxS, s);
    }
    // The centre of the diagonal bounding box, back in x and z; it may fall between cells.
    const float sc = static_cast<float>(minS + maxS) / 2.0f;
    const float dc = static_cast<float>(minD + maxD) / 2.0f;
    // Solves s = x + z and d = x - z for x and z. Platforms at (0,0), (2,0) and (2,1) span d from
    // 0 to 2 and s from 0 to 3, so dc is 1, sc is 1.5, and the pivot goes to x 1.25, z 0.25.
    const float cx = (sc + dc) / 2.0f;
    const float cz = sc - cx;
    transform().SetPosition({cx, 0.0f, cz});
    minXMinusZ = minD;
    maxXMinusZ = maxD;
}

void CameraPositioner::SetCameraDistance(int minXMinusZ, int maxXMinusZ) {
    // Both end cells count, hence the 1: x - z from 0 to 2 is three cells wide, which with the
    // default spans is the near end, 10.8.
    const float width = static_cast<float>(maxXMinusZ - minXMinusZ + 1);
    const float p = Tolvik::Calculations::Maths::GetProgressWithinSpan(width, levelWidthSpan.from,
                                                                       levelWidthSpan.to);
    const float d = cameraZSpan.from + (cameraZSpan.to - cameraZSpan.from) * p;
    RequireCamera().transform().SetLocalPosition(
        {0.0f, 0.0f, -d * CalculateAspectRatioZMultiplier()});
}

float CameraPositioner::CalculateAspectRatioZMultiplier() const {
    if (Engine::Screen::Width() <= 0 || Engine::Screen::Height() <= 0) {
        return 1.0f;  // a minimised window has no shape to correct for
    }
    const float a = Tolvik::Device::ViewportTracker::GetAspectRatio();
    if (a < standardAspect) {
        // With the defaults, an aspect of 0.5 lies about 0.47 of the way to the tall extreme and
        // moves the camera back by a factor of about 1.15. Beyond the extreme the clamp holds the
        // factor at its end value.
        const float t =
            std::clamp((standardAspect - a) / (standardAspect - tallExtremeAspect), 0.0f, 1.0f);
        return 1.0f + (tallExtremeZMultiplier - 1.0f) * t;
    }
    if (a > standardAspect) {
        // A square screen, aspect 1, lies 0.36 of the way to the wide extreme, so the factor is
        // about 0.86.
        const float t =
            std::clamp((a - standardAspect) / (wideExtremeAspect - standardAspect), 0.0f, 1.0f);
        return 1.0f + (wideExtremeZMultiplier - 1.0f) * t;
    }
    return 1.0f;
}

// The remembered level is kept, so the next change of the screen frames it again.
void CameraPositioner::Reset() {
    transform().SetPosition({0.0f, 0.0f, 0.0f});
    RequireCamera().transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void CameraPositioner::Update(float /*dt*/) {
    // Ask the tracker first, so it keeps up with the screen even before a level is framed.
    if (viewportTracker.HasChanged() && level) {
        PositionForLevel(*level);
    }
}

Engine::Camera& CameraPositioner::RequireCamera() const {
    Engine::Camera* camera = theCamera.Get();
    if (camera == nullptr) {
        throw std::logic_error("CameraPositioner has no camera: " + gameObject()->Name());
    }
    return *camera;
}

}  // namespace Game::Cameras
