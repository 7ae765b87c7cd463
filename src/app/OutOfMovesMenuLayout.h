// The out-of-moves menu's scene description.
#pragma once

namespace App::Layouts {

class MenuContext;

// "Out of moves": undo (the main way on), restart, or one more move for coins.
void OutOfMovesMenuLayout(MenuContext& context);

}  // namespace App::Layouts
