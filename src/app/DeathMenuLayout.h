// The death menu's scene description.
#pragma once

namespace App::Layouts {

class MenuContext;

// "Whoops, it fell!": undo (the main way on) or restart.
void DeathMenuLayout(MenuContext& context);

}  // namespace App::Layouts
