// The level themes as the game uses them: cell, wall and ambient templates built from the
// themes record, and the theme selector's configuration.
#pragma once

#include <vector>

#include "app/ThemeLooks.h"
#include "platform/Template.h"
#include "board/Theme.h"
#include "presentation/ThemeSelector.h"

namespace Engine {
class ResourceFolder;
}

namespace App {

namespace Templates {

// A cell as CellTemplate builds it, in the theme's colours, its tile wearing the texture; the
// goal face, burrow and rim come only when the cell becomes a goal.
Engine::Template ThemedCellTemplate(const TileLook& look);
// A wall in one of the styles; its body rests half a wall high, as the crawl expects, and
// everything that shows hangs from it.
Engine::Template ThemedWallTemplate(const WallLook& look);
// The ambient effect: drifting particles around the board.
Engine::Template AmbientParticlesTemplate(const ParticlesLook& look);

}  // namespace Templates

// Everything the scene needs of the themes.
struct Themes {
    Game::Assets::Theme defaultTheme;
    std::vector<Game::Levels::PackThemeConfiguration> packThemeConfigurations;
    BackgroundLook background;
};

// The background shows the sheet's first picture as authored: u from 0 to 1/uCount, v from
// 1 - 1/vCount to 1 (v runs up; the first row is the top one).
Game::Assets::Theme BuildTheme(const ThemeLook& look, const BackgroundLook& background);
Themes BuildThemes(const ThemeLooks& looks);
// Reads THEMES_RECORD; throws AssetFormatError when it is missing or broken.
Themes LoadThemes(const Engine::ResourceFolder& resources);

}  // namespace App
