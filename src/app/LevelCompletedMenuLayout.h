// The level-completed menu's scene description.
#pragma once

namespace App::Layouts {

class MenuContext;

// "Level complete!", a compliment, the coins a first completion earned, and the next level.
void LevelCompletedMenuLayout(MenuContext& context);

}  // namespace App::Layouts
