// The in-game menu's scene description.
#pragma once

namespace App::Layouts {

class MenuContext;

// The level's title and the moves left at the top, the main-menu button beside them; undo and
// restart at the bottom left, the hint button and its choices at the bottom right.
void GameMenuLayout(MenuContext& context);

}  // namespace App::Layouts
