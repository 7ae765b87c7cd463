// Canvas scaling and the hand-over of pointer events to the UI router.
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/UiPointerRouter.h"

namespace Engine {

Canvas::Canvas() : router(std::make_unique<UiPointerRouter>(*this)) {}

// Defined here, where UiPointerRouter is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
Canvas::~Canvas() = default;

float Canvas::ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match,
                             ScreenMatchMode mode) {
    // A missing size would break the divisions and logarithms below; 1 also keeps Size() from
    // dividing by zero.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    if (mode == ScreenMatchMode::EXPAND) {
        // A window of 1920 x 1080 with a reference of 1080 x 1920 is turned: the reference becomes
        // 1920 x 1080 and the factor 1, where the unturned one would give 0.5625. A square counts
        // as landscape.
        const bool turned = (screen.x >= screen.y) != (reference.x >= reference.y);
        const glm::vec2 upright = turned ? glm::vec2(reference.y, reference.x) : reference;
        return std::min(screen.x / upright.x, screen.y / upright.y);
    }
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel: twice the width and half the height give 1
    // and -1, which at a match of 0.5 meet at 0, a factor of 1. A plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor(
        {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
        referenceResolution, matchWidthOrHeight, screenMatchMode);
}

glm::vec2 Canvas::Size() const {
    const float scale = ScaleFactor();
    return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) /
           scale;
}

glm::mat4 Canvas::RootMatrix() const {
    const float scale = ScaleFactor();
    const glm::mat4 centre = glm::translate(
        glm::mat4(1.0f), glm::vec3(static_cast<float>(Screen::Width()) * 0.5f,
                                   static_cast<float>(Screen::Height()) * 0.5f, 0.0f));
    // Points are scaled first and then moved, so the shift to the screen's middle stays in pixels.
    return glm::scale(centre, glm::vec3(scale, scale, 1.0f));
}

void Canvas::Awake() {
    // Holds a handle, not `this`, and looks the canvas up at each event. A canvas that is gone or
    // inactive answers false, so the event is not taken by the UI.
    GetInput().SetUiRouter([self = Self<Canvas>()](const PointerEvent& event) {
        Canvas* canvas = self.Get();
        return canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->router->Route(event);
    });
}

void Canvas::OnDestroy() {
    GetInput().SetUiRouter(nullptr);
}

Canvas* Canvas::Of(const GameObject& object) {
    // Starts at the object itself, so a canvas finds its own component, and the nearest canvas
    // wins.
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (auto* canvas = o->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace Engine
