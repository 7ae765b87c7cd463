// The save notices' scene description.
#pragma once

namespace App::Layouts {

class MenuContext;

// Small notices near the top, over every menu: the saves that could not be read were kept
// aside, or a save failed. Each shows once; a tap puts it away.
void NoticesLayout(MenuContext& context);

}  // namespace App::Layouts
