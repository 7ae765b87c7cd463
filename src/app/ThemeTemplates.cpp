// The themes' templates, read like a scene file: one builder per cell, wall style and ambient
// particle shape, every colour and number from the themes record.
#include "app/ThemeTemplates.h"

#include <array>
#include <string>
#include <utility>

#include "board/Slot.h"
#include "board/Wall.h"
#include "foundation/DriftingParticles.h"
#include "platform/GameObject.h"
#include "platform/IdleAnimation.h"
#include "platform/MeshRenderer.h"
#include "platform/Services.h"
#include "board/AssetFormatError.h"

namespace App {

namespace Templates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshKind;
using Engine::MeshRenderer;

// Gives an object its local pose and one mesh of one colour, maybe textured.
void Shape(GameObject& part, MeshKind mesh, Color color, glm::vec3 position, glm::vec3 scale,
           glm::vec3 eulerDegrees, const std::string& texture = {}) {
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalScale(scale);
    part.transform().SetLocalEulerAngles(eulerDegrees);
    Engine::Material material;
    material.color = color;
    material.texture = texture;
    part.AddComponent<MeshRenderer>(mesh, std::move(material));
}

// Adds a drawn child under the parent, posed in the parent's space. The child is returned so that
// a caller can still change its components, as the particle pieces do to set unlit. Names may
// repeat among siblings, as with the posts of a fence.
GameObject& Part(GameObject& parent, const char* name, MeshKind mesh, Color color,
                 glm::vec3 position, glm::vec3 scale, glm::vec3 eulerDegrees = glm::vec3(0.0f),
                 const std::string& texture = {}) {
    GameObject& part = *parent.CreateChild(name);
    Shape(part, mesh, color, position, scale, eulerDegrees, texture);
    return part;
}

// Scales the colour channels and keeps alpha. A factor above 1 lightens and nothing is clamped:
// 0.9 at 1.15 becomes 1.035.
Color Shade(const Color& c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// The body of a wall: what the crawl lowers into the board and raises again. It rests half a
// wall high; its parts stand from -0.25 to 0.25 about it.
GameObject& WallBody(GameObject& root) {
    GameObject& body = *root.CreateChild("Body");
    body.transform().SetLocalPosition({0.0f, 0.25f, 0.0f});
    // The component sits on the root but points at the body, so a part has to hang from the body
    // to move with it.
    root.AddComponent<Game::Slots::Wall>()->mainWallObject = &body;
    return body;
}

// Posts are 0.46 high about -0.02, so they run from the floor at -0.25 up to 0.21. The rails are
// 0.035 deep against the posts' 0.07 and so pass through the middle of them.
void Fence(GameObject& body, const WallLook& look) {
    for (const float x : {-0.44f, 0.0f, 0.44f}) {
        Part(body, "Post", MeshKind::BOX, look.color, {x, -0.02f, 0}, {0.07f, 0.46f, 0.07f});
    }
    for (const float y : {0.08f, -0.1f}) {
        Part(body, "Rail", MeshKind::BOX, look.accentColor, {0, y, 0}, {1.0f, 0.06f, 0.035f});
    }
}

// Clipped square and tall, darker at the foot, blossoms on its faces: a maze's hedge.
void Hedge(GameObject& body, const WallLook& look) {
    // The foot spans -0.25 to -0.15 and the hedge starts at -0.22, so they overlap and leave no
    // gap. The foot is slightly smaller in length and depth, which keeps its sides from lying in
    // the same plane as the hedge's.
    Part(body, "Foot", MeshKind::BOX, Shade(look.color, 0.7f), {0, -0.2f, 0}, {0.98f, 0.1f, 0.2f});
    Part(body, "Hedge", MeshKind::ROUNDED_BOX, look.color, {0, 0.01f, 0}, {1.0f, 0.46f, 0.22f},
         {0, 0, 0}, look.texture);
    // The hedge is 0.22 deep, so its faces lie at 0.11 and -0.11; blossoms at 0.112 sit just
    // outside them. The last one sits on top, at 0.241 over a top of 0.24. Changing the hedge's
    // size means moving these too.
    const std::array<glm::vec3, 7> blossoms = {
        glm::vec3{-0.38f, 0.1f, 0.112f}, {-0.05f, -0.06f, 0.112f}, {0.3f, 0.12f, 0.112f},
        {-0.22f, 0.04f, -0.112f},        {0.16f, -0.08f, -0.112f}, {0.42f, 0.0f, -0.112f},
        {0.08f, 0.241f, 0.02f}};
    for (const glm::vec3& at : blossoms) {
        Part(body, "Blossom", MeshKind::SPHERE, look.accentColor, at, {0.07f, 0.07f, 0.03f});
    }
}

void Reeds(GameObject& body, const WallLook& look) {
    Part(body, "Clump", MeshKind::ROUNDED_BOX, Shade(look.color, 0.8f), {0, -0.21f, 0},
         {1.0f, 0.08f, 0.16f});
    const std::array<float, 9> heights = {0.42f, 0.5f,  0.36f, 0.47f, 0.4f,
                                          0.49f, 0.38f, 0.45f, 0.41f};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // Nine reeds 0.11 apart run from -0.44 to 0.44. Depth alternates every reed and tilt
        // repeats every three, so the row looks uneven yet comes out the same on every wall.
        const float x = -0.44f + 0.11f * static_cast<float>(i);
        const float z = i % 2 == 0 ? 0.025f : -0.025f;
        const float tilt = i % 3 == 0 ? 5.0f : (i % 3 == 1 ? -4.0f : 0.0f);
        const float h = heights[i];
        // The centre is raised by half the height so that each reed, before its tilt, stands on
        // -0.25: the tallest, 0.5, is centred at 0 and ends at 0.25.
        Part(body, "Reed", MeshKind::CYLINDER, i % 2 == 0 ? look.color : Shade(look.color, 1.15f),
             {x, -0.25f + h * 0.5f, z}, {0.035f, h, 0.035f}, {0, 0, tilt});
        // Reeds 1, 4 and 7 carry a cattail, centred 0.07 below the tip. Being 0.11 high, it leaves
        // 0.015 of the reed showing above it.
        if (i % 3 == 1) {
            Part(body, "Cattail", MeshKind::CYLINDER, look.accentColor, {x, -0.25f + h - 0.07f, z},
                 {0.065f, 0.11f, 0.065f}, {0, 0, tilt});
        }
    }
}

void Stone(GameObject& body, const WallLook& look) {
    // Three stones 0.32 wide at steps of 0.33 leave joints of 0.01 and fill -0.49 to 0.49. The
    // course ends at -0.015.
    const std::array<float, 3> low = {-0.33f, 0.0f, 0.33f};
    for (std::size_t i = 0; i < low.size(); ++i) {
        Part(body, "Stone", MeshKind::ROUNDED_BOX, i == 1 ? look.accentColor : look.color,
             {low[i], -0.13f, 0}, {0.32f, 0.23f, 0.19f}, {0, 0, 0}, look.texture);
    }
    // The upper two are centred near the lower joints at -0.165 and 0.165, so the courses are
    // staggered as in real masonry. They begin at -0.005, just clear of the course below, before
    // their slight tilts.
    const std::array<float, 2> high = {-0.17f, 0.17f};
    for (std::size_t i = 0; i < high.size(); ++i) {
        Part(body, "Stone", MeshKind::ROUNDED_BOX,
             i == 0 ? Shade(look.color, 1.08f) : look.accentColor, {high[i], 0.105f, 0},
             {0.31f, 0.22f, 0.17f}, {0, 0, i == 0 ? 2.0f : -2.0f}, look.texture);
    }
}

void Log(GameObject& body, const WallLook& look) {
    // Lying along x: a cylinder turned a quarter about z.
    Part(body, "Log", MeshKind::CYLINDER, look.color, {0, -0.09f, 0}, {0.32f, 1.0f, 0.32f},
         {0, 0, 90});
    // The log is 1.0 long, so its ends lie at -0.5 and 0.5. Each ring is a thin disc centred on an
    // end, standing out by 0.006, and its 0.27 against the log's 0.32 leaves a rim of bark around
    // it.
    for (const float x : {-0.5f, 0.5f}) {
        Part(body, "Ring", MeshKind::CYLINDER, look.accentColor, {x, -0.09f, 0},
             {0.27f, 0.012f, 0.27f}, {0, 0, 90});
    }
    Part(body, "Twig", MeshKind::CYLINDER, Shade(look.color, 0.85f), {0.18f, 0.1f, 0.03f},
         {0.05f, 0.18f, 0.05f}, {25, 0, -30});
}

// One long drift, heaped higher in the middle.
void Snowbank(GameObject& body, const WallLook& look) {
    // The drift reaches up to 0.05, exactly where the crest is centred, so the crest's lower half
    // is buried and its top rises to 0.2.
    Part(body, "Drift", MeshKind::ROUNDED_BOX, look.color, {0, -0.1f, 0}, {1.0f, 0.3f, 0.24f});
    Part(body, "Crest", MeshKind::SPHERE, look.accentColor, {0.03f, 0.05f, 0},
         {1.04f, 0.3f, 0.22f});
}

}  // namespace

// The builders capture the look by value, because LoadThemes drops the record it was read from
// while the templates live on.
Engine::Template ThemedCellTemplate(const TileLook& look) {
    // Built once per theme: every cell of a board shares it.
    Engine::Template goalFace("GoalFace", [look](GameObject& goal) {
        Shape(goal, MeshKind::QUAD, look.goalColor, {0, -0.0543f, 0}, {0.8f, 0.1064f, 0.8f},
              {180, 0, 0});
        // Children inherit the goal face's scale and half turn. A height of 0.05 is scaled by
        // 0.1064 to about 0.0053 and points down, so burrow and rim lie on the underside; across,
        // 0.68 becomes 0.544.
        Part(goal, "Burrow", MeshKind::CYLINDER, look.burrowColor, {0, 0.05f, 0},
             {0.68f, 0.02f, 0.68f});
        Part(goal, "Rim", MeshKind::TORUS, look.rimColor, {0, 0.06f, 0}, {0.8f, 0.3f, 0.8f});
    });
    return Engine::Template("Slot", [look, goalFace](GameObject& root) {
        root.AddComponent<Game::Slots::Slot>()->goalFaceTemplate = goalFace;
        // The same tile as CellTemplate's, scaled alike on every axis.
        Part(root, "Platform", MeshKind::SLAB, look.color, {0, -0.05f, 0}, glm::vec3(0.94f),
             {0, 0, 0}, look.texture);
    });
}

Engine::Template ThemedWallTemplate(const WallLook& look) {
    return Engine::Template("Wall", [look](GameObject& root) {
        GameObject& body = WallBody(root);
        // There is no default case: a style without one would give a wall with an empty body and
        // no error.
        switch (look.style) {
            case WallStyle::FENCE:
                Fence(body, look);
                break;
            case WallStyle::HEDGE:
                Hedge(body, look);
                break;
            case WallStyle::REEDS:
                Reeds(body, look);
                break;
            case WallStyle::STONE:
                Stone(body, look);
                break;
            case WallStyle::LOG:
                Log(body, look);
                break;
            case WallStyle::SNOWBANK:
                Snowbank(body, look);
                break;
        }
    });
}

Engine::Template AmbientParticlesTemplate(const ParticlesLook& look) {
    const float size = look.sizeUnits;
    const bool unlit = look.unlit;
    const ParticleShape shape = look.shape;
    // White parts: the effect tints every particle with one of the look's colours.
    const Engine::Template particle("Particle", [size, unlit, shape](GameObject& root) {
        // Draws one sphere, stretched by its scale, and then sets unlit on the renderer that Part
        // has just added. Material settings that Part does not take have to be set this way, after
        // the part exists.
        const auto piece = [&](const char* name, glm::vec3 at, glm::vec3 scale, float alpha) {
            Part(root, name, MeshKind::SPHERE, {1, 1, 1, alpha}, at, scale)
                .GetComponent<MeshRenderer>()
                ->material.unlit = unlit;
        };
        switch (shape) {
            case ParticleShape::DOT:
                piece("Dot", {}, glm::vec3(size), 1.0f);
                break;
            case ParticleShape::SEED:
                // For a size of 0.1 the tuft is 0.1 wide and 0.03 high at 0.05, and the seed is a
                // ball 0.022 across at -0.035.
                piece("Tuft", {0, size * 0.5f, 0}, {size, size * 0.3f, size}, 0.85f);
                piece("Seed", {0, -size * 0.35f, 0}, glm::vec3(size * 0.22f), 1.0f);
                break;
            case ParticleShape::FLAKE:
                piece("Flake", {}, {size, size * 0.12f, size * 0.6f}, 1.0f);
                break;
            case ParticleShape::GLOW:
                // The light lies inside the halo: at a size of 0.1 they are 0.055 and 0.18 across.
                // The halo's low alpha lets the light show through.
                piece("Halo", {}, glm::vec3(size * 1.8f), 0.22f);
                piece("Light", {}, glm::vec3(size * 0.55f), 1.0f);
                break;
        }
    });
    return Engine::Template("Environment Particles", [look, particle](GameObject& root) {
        // Their drift loops on its own: the window draws it at the idle rate.
        root.AddComponent<Engine::IdleAnimation>();
        auto* drift = root.AddComponent<Tolvik::Particles::DriftingParticles>();
        drift->particleTemplate = particle;
        drift->count = look.count;
        drift->areaCentre = look.areaCentreUnits;
        drift->areaHalfSizeUnits = look.areaHalfSizeUnits;
        drift->velocityUnitsPerSecond = look.velocityUnitsPerSecond;
        drift->swayUnits = look.swayUnits;
        drift->swayHertz = look.swayHertz;
        drift->spinDegreesPerSecond = look.spinDegreesPerSecond;
        drift->twinkleHertz = look.twinkleHertz;
        drift->colors = look.colors;
        drift->seed = look.seed;
    });
}

}  // namespace Templates

Game::Assets::Theme BuildTheme(const ThemeLook& look, const BackgroundLook& background) {
    Game::Assets::Theme theme;
    theme.slotTemplate = Templates::ThemedCellTemplate(look.tile);
    theme.wallTemplate = Templates::ThemedWallTemplate(look.wall);
    // With no particles the theme's environmentParticles is left as it was constructed.
    if (look.particles.count > 0) {
        theme.environmentParticles = Templates::AmbientParticlesTemplate(look.particles);
    }
    theme.levelButtonColor = look.levelButtonColor;
    Engine::Material& sheet = theme.backgroundMaterial;
    sheet.texture = look.backgroundSheet;
    sheet.unlit = true;
    // A grid of 4 by 2 gives a scale of 0.25 and 0.5 and an offset of 0 and 0.5, which shows the
    // top left picture. A grid of 1 by 1 gives scale 1 and offset 0, the whole sheet.
    sheet.textureScale = {1.0f / static_cast<float>(background.uCount),
                          1.0f / static_cast<float>(background.vCount)};
    sheet.textureOffset = {0.0f, 1.0f - 1.0f / static_cast<float>(background.vCount)};
    return theme;
}

// Find's result is used without a null check, so each name in the looks must exist, as
// ReadThemeLooks makes sure. A theme named by several ranges is built anew for each of them, and
// the ranges keep their order.
Themes BuildThemes(const ThemeLooks& looks) {
    Themes themes;
    themes.background = looks.background;
    themes.defaultTheme = BuildTheme(*looks.Find(looks.defaultTheme), looks.background);
    for (const PackThemesLook& pack : looks.packs) {
        Game::Levels::PackThemeConfiguration configuration;
        configuration.packNo = pack.packNo;
        for (const ThemeRangeLook& range : pack.ranges) {
            configuration.ranges.push_back(
                {range.levelNo, BuildTheme(*looks.Find(range.theme), looks.background)});
        }
        themes.packThemeConfigurations.push_back(std::move(configuration));
    }
    return themes;
}

Themes LoadThemes(const Engine::ResourceFolder& resources) {
    const auto text = resources.ReadText(THEMES_RECORD);
    if (!text) {
        throw Game::Assets::AssetFormatError(std::string(THEMES_RECORD) + ": not found in " +
                                             resources.Describe());
    }
    // The record's name is passed along so that errors from the reader name the same record as the
    // one above.
    return BuildThemes(ReadThemeLooks(*text, THEMES_RECORD));
}

}  // namespace App
