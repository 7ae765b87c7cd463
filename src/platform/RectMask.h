// Clips the drawing and the pointer of everything below it to its own rectangle (a scroll
// view's visible area).
#pragma once

#include "platform/Component.h"

namespace Engine {

// The clip is the screen box around the rectangle; nested masks intersect.
class RectMask : public Component {};

}  // namespace Engine
