// The pack-unlocked menu's scene description.
#pragma once

namespace App::Layouts {

class MenuContext;

// "New pack unlocked!": the pack's badge and name, the main menu or the next level.
void PackUnlockedMenuLayout(MenuContext& context);

}  // namespace App::Layouts
