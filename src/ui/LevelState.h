// The four looks of a level button: played, next to play, open for coins, and closed.
#pragma once

namespace Tolvik::Levels::Core {

enum class LevelState { COMPLETED = 0, UNLOCKED = 1, UNLOCKABLE = 2, LOCKED = 3 };

}  // namespace Tolvik::Levels::Core
