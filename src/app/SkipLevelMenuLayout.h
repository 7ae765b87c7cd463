// The skip offer's scene description.
#pragma once

namespace App::Layouts {

class MenuContext;

// "Skip this level?": restart (the main way on) or skip it for coins.
void SkipLevelMenuLayout(MenuContext& context);

}  // namespace App::Layouts
