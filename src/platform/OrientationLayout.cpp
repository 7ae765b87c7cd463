// Picks the wide or the tall layout from the canvas's shape.
#include "platform/OrientationLayout.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Engine {

bool OrientationLayout::IsLandscape() const {
    const Canvas* canvas = Canvas::Of(*gameObject());
    // Without a canvas there is no shape to judge, so Apply falls back to the portrait layout.
    if (canvas == nullptr) {
        return false;
    }
    const glm::vec2 size = canvas->Size();
    // The height is tested first to avoid dividing by zero; a ratio equal to the threshold, such
    // as 800 by 800 with 1.0, counts as landscape.
    return size.y > 0.0f && size.x / size.y >= landscapeFromRatio;
}

void OrientationLayout::Apply() {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Layout& layout = IsLandscape() ? landscape : portrait;
    rect->anchorMin = layout.anchorMin;
    rect->anchorMax = layout.anchorMax;
    rect->pivot = layout.pivot;
    rect->anchoredPosition = layout.anchoredPosition;
    rect->sizeDelta = layout.sizeDelta;
}

}  // namespace Engine
