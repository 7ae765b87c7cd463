// The root of the user interface: scales a reference layout to the screen and routes the
// pointer to its widgets before the scene sees it.
#pragma once

#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/Component.h"

namespace Engine {

class UiPointerRouter;

// Scales like a phone engine's canvas scaler set to "scale with screen size": the layout is
// made for referenceResolution, and the scale factor blends between fitting the width and
// fitting the height, in log space, by matchWidthOrHeight (0: width, 1: height). Canvas units
// map to screen pixels by that factor, so a 200% screen gives the same layout, sharper.
// EXPAND instead turns the reference to the window's orientation and fits it inside the
// window, so that the canvas is never smaller than the reference on either axis: a layout made
// for the reference fits windows of any shape, and the spare room goes to the longer side.
//
// The canvas's rectangle is centred on its object with the canvas size; children lay out in
// it. The canvas takes the scene's UI pointer routing when it wakes (one canvas per scene).
class Canvas : public Component {
  public:
    enum class ScreenMatchMode { MATCH_WIDTH_OR_HEIGHT, EXPAND };

    Canvas();
    ~Canvas() override;

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT;
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas in its own units.
    glm::vec2 Size() const;
    // Canvas units (origin at the centre) to screen pixels (origin at the bottom left).
    glm::mat4 RootMatrix() const;

    // The scale factor for a screen size, and the canvas size that results.
    static float ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match,
                                ScreenMatchMode mode = ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT);

    void Awake() override;
    void OnDestroy() override;

    UiPointerRouter& Router() { return *router; }
    const UiPointerRouter& Router() const { return *router; }

    // The canvas above an object, or nullptr.
    static Canvas* Of(const GameObject& object);

  private:
    std::unique_ptr<UiPointerRouter> router;
};

}  // namespace Engine
