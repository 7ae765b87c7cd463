#pragma once

#include <optional>

#include "board/LevelBlueprint.h"
#include "foundation/Span.h"
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "foundation/ViewportTracker.h"

namespace Game::Cameras {

// Frames the level on a two-part rig: this component's object is the pivot, put on the
// level's centre; the camera is its child and only slides back along the pivot's local z.
// The rig's orientation is set in the scene and never changes here. The level is
// measured along the grid's diagonals, and its width along x - z sets the distance.
class CameraPositioner : public Engine::Component {
  public:
    Engine::Ref<Engine::Camera> theCamera;
    // Level widths (cells along x - z) over which the distance grows ...
    Tolvik::Data::Core::Span levelWidthSpan{3.0f, 16.0f};
    // ... and the distances at the two ends of that range: for a 30 degree lens on a
    // 9:16 screen, the level's width across the screen with a margin on each side.
    Tolvik::Data::Core::Span cameraZSpan{10.8f, 45.9f};
    // Screen width over height for which the distance needs no correction.
    float standardAspect = 9.0f / 16.0f;
    float tallExtremeAspect = 9.0f / 21.0f;
    float tallExtremeZMultiplier = 21.0f / 16.0f;
    // Wider screens have room to spare across, so the camera comes closer, but no closer
    // than a landscape screen lets the board's depth fit its height.
    float wideExtremeAspect = 16.0f / 9.0f;
    float wideExtremeZMultiplier = 0.62f;
    // The level last framed.
    std::optional<Levels::LevelBlueprint> level;
    Tolvik::Device::ViewportTracker viewportTracker;

    void PositionForLevel(const Levels::LevelBlueprint& level);
    // Puts the pivot on the centre of the level's diagonal bounding box and gives the
    // smallest and largest x - z of its platforms. Throws std::invalid_argument for a
    // level without platforms.
    void PositionCameraLookAt(const Levels::LevelBlueprint& level, int& minXMinusZ,
                              int& maxXMinusZ);
    void SetCameraDistance(int minXMinusZ, int maxXMinusZ);
    // The distance factor for the screen's shape; 1 for a screen without area.
    float CalculateAspectRatioZMultiplier() const;
    // Pivot to the world origin and camera onto the pivot (for level-editing aids).
    void Reset();

    // Reframes the level after the screen changed size.
    void Update(float dt) override;

  private:
    Engine::Camera& RequireCamera() const;
};

}  // namespace Game::Cameras
