// The coin counter's scene description, and what the coin actions spend through.
#pragma once

namespace App::Layouts {

class MenuContext;

// The counter stands in the top right corner over every menu; when the balance changes it drops
// a little, counts, and goes back.
void CoinCounterLayout(MenuContext& context);

}  // namespace App::Layouts
