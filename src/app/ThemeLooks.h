// The record of the level themes (config/themes.json): how each theme's tiles, walls, ambient
// particles, level buttons and background look, and which levels of which pack wear it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Color.h"

namespace App {

inline constexpr const char* THEMES_RECORD = "config/themes.json";

// A board cell: a tile with a texture over its colour, and the goal face with its burrow.
struct TileLook {
    Engine::Color color{1.0f};
    std::string texture;  // a tile of the picture record; empty: the plain colour
    Engine::Color goalColor{0.95f, 0.80f, 0.25f, 1.0f};
    Engine::Color burrowColor{0.2f, 0.12f, 0.06f, 1.0f};
    Engine::Color rimColor{0.78f, 0.55f, 0.18f, 1.0f};
};

enum class WallStyle { FENCE = 0, HEDGE, REEDS, STONE, LOG, SNOWBANK };

struct WallLook {
    WallStyle style = WallStyle::FENCE;
    Engine::Color color{0.35f, 0.30f, 0.28f, 1.0f};
    Engine::Color accentColor{0.45f, 0.40f, 0.36f, 1.0f};
    std::string texture;  // laid over the wall's main parts; empty: none
};

// The shape of one ambient particle.
enum class ParticleShape {
    DOT = 0,  // a small ball: pollen, snow, motes
    SEED,     // a dandelion seed: a dot under a flat tuft
    FLAKE,    // a thin flat piece that turns as it falls: leaves, petals
    GLOW,     // a bright dot in a faint halo: fireflies
};

struct ParticlesLook {
    ParticleShape shape = ParticleShape::DOT;
    int count = 0;  // 0: the theme has no ambient effect
    float sizeUnits = 0.05f;
    std::vector<Engine::Color> colors;
    bool unlit = true;
    glm::vec3 areaCentreUnits{0.0f, 1.0f, 0.0f};
    glm::vec3 areaHalfSizeUnits{6.0f, 3.0f, 6.0f};
    glm::vec3 velocityUnitsPerSecond{0.0f, -0.3f, 0.0f};
    float swayUnits = 0.3f;
    float swayHertz = 0.3f;
    float spinDegreesPerSecond = 60.0f;
    float twinkleHertz = 0.0f;
    std::uint32_t seed = 1;
};

struct ThemeLook {
    std::string name;
    Engine::Color levelButtonColor{1.0f};
    std::string backgroundSheet;  // a sheet of the picture record
    TileLook tile;
    WallLook wall;
    ParticlesLook particles;
};

struct ThemeRangeLook {
    int levelNo = 0;
    std::string theme;
};

struct PackThemesLook {
    int packNo = 0;
    std::vector<ThemeRangeLook> ranges;
};

// The background's picture grid, shared by every theme's sheet.
struct BackgroundLook {
    int uCount = 1;
    int vCount = 1;
    float distanceUnits = 40.0f;
};

struct ThemeLooks {
    BackgroundLook background;
    std::string defaultTheme;
    std::vector<ThemeLook> themes;
    std::vector<PackThemesLook> packs;

    const ThemeLook* Find(const std::string& name) const;
};

// Throws Game::Assets::AssetFormatError naming the record and the field: unknown keys, missing
// ones, values out of range, a theme named twice, a range naming no theme, ranges out of order.
ThemeLooks ReadThemeLooks(const std::string& jsonText, const std::string& recordName);

}  // namespace App
