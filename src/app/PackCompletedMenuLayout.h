// The pack-completed menu's scene description.
#pragma once

namespace App::Layouts {

class MenuContext;

// "Pack complete!": the pack's badge with its ring and stars, the coins its last level earned,
// and the way to the main menu.
void PackCompletedMenuLayout(MenuContext& context);

}  // namespace App::Layouts
