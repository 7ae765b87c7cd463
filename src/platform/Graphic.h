// The base of everything the canvas draws: a colour, a tint and whether it takes the pointer.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

namespace Engine {

class RectTransform;

// Drawn over the rectangle of its object, in hierarchy order. The drawn colour is `color`
// times `tint`; the game sets the colour, a button's tint block sets the tint.
class Graphic : public Component {
  public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Takes presses: the topmost raycast target under the pointer takes them, and the board
    // below does not see them.
    bool raycastTarget = true;
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};

    Color DrawnColor() const { return color * tint; }
    RectTransform* Rect() const;
};

}  // namespace Engine
