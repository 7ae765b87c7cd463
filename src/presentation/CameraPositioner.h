#pragma once

#include <optional>

#include "board/LevelBlueprint.h"
#include "foundation/Span.h"
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "presentation/ViewportTracker.h"

namespace Game::Cameras {

// Frames the level on a two-part rig: this component's object is the pivot, put on the
// level's centre; the camera is its child and only slides back along the pivot's local z.
// The rig's orientation is set in the scene and never changes here. The level is
// measured along the grid's diagonals, and its width along x - z sets the distance.
class CameraPositioner : public Engine::Component {
  public:
    Engine::Ref<Engine::Camera> theCamera;
    // Level widths (cells along x - z) over which the distance grows ...
    Tolvik::Data::Core::Span levelWidthSpan{1.0f, 16.0f};
    // ... and the distances at the two ends of that range.
    Tolvik::Data::Core::Span cameraZSpan{6.0f, 40.0f};
    // Screen width over height for which the distance needs no correction.
    float standardAspect = 9.0f / 16.0f;
    float tallExtremeAspect = 9.0f / 21.0f;
    float tallExtremeZMultiplier = 21.0f / 16.0f;
    float wideExtremeAspect = 3.0f / 4.0f;
    float wideExtremeZMultiplier = 1.0f;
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
