#pragma once

namespace Engine {

// When a removed object disappears: at the end of the current frame, or at once.
enum class DestroyStrategy { SAFE = 0, IMMEDIATE = 1 };

}  // namespace Engine
