#pragma once

#include "ui/Menu.h"

namespace Game::UI::PackCompleted {

// Opens after the last level of a pack was completed.
class PackCompletedMenu : public Tolvik::UI::Core::Menu {};

}  // namespace Game::UI::PackCompleted
