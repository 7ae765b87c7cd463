// Marks an object whose motion, and its children's, plays on its own in a loop (drifting
// particles, a hovering pointer): the window counts it as an idle animation, drawn at the idle
// frame rate, like the creatures' breathing.
#pragma once

#include "platform/Component.h"

namespace Engine {

class IdleAnimation : public Component {};

}  // namespace Engine
