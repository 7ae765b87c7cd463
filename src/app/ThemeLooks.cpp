// Reading the themes record: every key checked, so a misspelt one does not pass unnoticed.
#include "app/ThemeLooks.h"

#include <cmath>
#include <initializer_list>
#include <set>

#include "app/UiStyle.h"
#include "foundation/FormatFloat.h"
#include "platform/BoundedJson.h"
#include "board/AssetFormatError.h"
#include "platform/JsonKeys.h"

namespace App {

namespace {

using Json = nlohmann::ordered_json;

// Turns the themes record from JSON text into a checked ThemeLooks, stopping at the first bad
// field with an AssetFormatError that gives its path. ReadThemeLooks parses the text and walks the
// top level, while Reader holds the record's name and checks single values, then whole tiles,
// walls, particles and themes built from them. The path grows as a string passed down from call to
// call. Themes are read before the default theme and the packs, because both are checked by
// looking their names up among the themes already stored.
class Reader {
  public:
    explicit Reader(std::string record) : record(std::move(record)) {}

    // Marked noreturn because callers go on as if the checked value were good, and Colour has no
    // return after its catch. It must leave by throwing on every path.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw Game::Assets::AssetFormatError(record + ": " + field + ": " + problem);
    }

    // Run this before reading an object's fields: it also proves that the value is an object,
    // which the contains and at calls of the other readers count on.
    void OnlyKeys(const Json& object, const std::string& where,
                  std::initializer_list<const char*> keys) const {
        if (!object.is_object()) {
            Fail(where, "not an object");
        }
        if (const auto key = Engine::UnknownKey(object, keys)) {
            Fail(where, "unknown key \"" + *key + "\"");
        }
    }

    // Returns a reference into the parsed tree, not a copy, so it is good only while the root
    // object lives.
    const Json& Required(const Json& object, const char* key, const std::string& where) const {
        if (!object.contains(key)) {
            Fail(where + "." + key, "missing");
        }
        return object.at(key);
    }

    // An absent key gives the fallback as it stands, without a range check. A value of the wrong
    // type becomes NAN, so one test refuses it together with infinities and values out of range.
    // With limits 1 and 500, 500 passes and 500.5 fails.
    float Number(const Json& object, const char* key, const std::string& where, float fallback,
                 float min, float max) const {
        if (!object.contains(key)) {
            return fallback;
        }
        const Json& value = object.at(key);
        const double v = value.is_number() ? value.get<double>() : NAN;
        if (!std::isfinite(v) || v < min || v > max) {
            Fail(where + "." + key, "not a number from " + Tolvik::FormatFloat(min) + " to " +
                                        Tolvik::FormatFloat(max) + ": " + value.dump());
        }
        return static_cast<float>(v);
    }

    // Number checks type and range first, then the fraction is tested: with limits 1 and 16, 2.5
    // passes Number and fails here, while 2.0 is taken as 2. The fallback is an int and so has no
    // fraction, which means the error branch is reached only when the key exists and at(key) can
    // find it.
    int Whole(const Json& object, const char* key, const std::string& where, int fallback, int min,
              int max) const {
        const float v = Number(object, key, where, static_cast<float>(fallback),
                               static_cast<float>(min), static_cast<float>(max));
        if (v != std::floor(v)) {
            Fail(where + "." + key, "not a whole number: " + object.at(key).dump());
        }
        return static_cast<int>(v);
    }

    // A required text must be present and not empty. For an optional one, an absent key and an
    // explicit empty string give the same result, which the looks read as no texture. The type is
    // tested before get, so a number or null ends in Fail and not in a JSON type error.
    std::string Text(const Json& object, const char* key, const std::string& where,
                     bool required) const {
        if (!object.contains(key)) {
            if (required) {
                Fail(where + "." + key, "missing");
            }
            return {};
        }
        const Json& value = object.at(key);
        if (!value.is_string() || (required && value.get<std::string>().empty())) {
            Fail(where + "." + key, "not a non-empty string: " + value.dump());
        }
        return value.get<std::string>();
    }

    // ParseHexColor knows nothing of the record, so its invalid_argument is caught here and thrown
    // again with the field's path in front of its message.
    Engine::Color Colour(const Json& value, const std::string& where) const {
        if (!value.is_string()) {
            Fail(where, "not a colour string: " + value.dump());
        }
        try {
            return ParseHexColor(value.get<std::string>());
        } catch (const std::invalid_argument& error) {
            Fail(where, error.what());
        }
    }

    // The optional form: callers pass the field's current value as the fallback, so the defaults
    // stay in the look structs in the header and are not repeated here.
    Engine::Color Colour(const Json& object, const char* key, const std::string& where,
                         Engine::Color fallback) const {
        return object.contains(key) ? Colour(object.at(key), where + "." + key) : fallback;
    }

    glm::vec3 Vector(const Json& object, const char* key, const std::string& where,
                     glm::vec3 fallback, float min, float max) const {
        if (!object.contains(key)) {
            return fallback;
        }
        const Json& value = object.at(key);
        if (!value.is_array() || value.size() != 3) {
            Fail(where + "." + key, "not a list of three numbers: " + value.dump());
        }
        // Wraps the three items in an object so that Number can check each one and name the axis:
        // a bad second item of areaCentreUnits is reported as areaCentreUnits.y. All three keys
        // exist, so the fallback 0 passed below is not used. The same limits hold for each axis.
        const Json xyz = {{"x", value[0]}, {"y", value[1]}, {"z", value[2]}};
        const std::string at = where + "." + key;
        return {Number(xyz, "x", at, 0, min, max), Number(xyz, "y", at, 0, min, max),
                Number(xyz, "z", at, 0, min, max)};
    }

    // Every key is optional: an empty object gives the defaults of TileLook. A new key has to be
    // added to the OnlyKeys list as well as read below, or records that use it are refused.
    TileLook Tile(const Json& object, const std::string& where) const {
        OnlyKeys(object, where, {"color", "texture", "goalColor", "burrowColor", "rimColor"});
        TileLook tile;
        tile.color = Colour(object, "color", where, tile.color);
        tile.texture = Text(object, "texture", where, false);
        tile.goalColor = Colour(object, "goalColor", where, tile.goalColor);
        tile.burrowColor = Colour(object, "burrowColor", where, tile.burrowColor);
        tile.rimColor = Colour(object, "rimColor", where, tile.rimColor);
        return tile;
    }

    WallLook Wall(const Json& object, const std::string& where) const {
        OnlyKeys(object, where, {"style", "color", "accentColor", "texture"});
        // The names a record may use. A new style needs a row here, its name in the error text
        // below and a case in ThemedWallTemplate.
        static const std::pair<const char*, WallStyle> styles[] = {
            {"fence", WallStyle::FENCE}, {"hedge", WallStyle::HEDGE},
            {"reeds", WallStyle::REEDS}, {"stone", WallStyle::STONE},
            {"log", WallStyle::LOG},     {"snowbank", WallStyle::SNOWBANK}};
        WallLook wall;
        // Style is required, so the FENCE default of WallLook does not stand in for a missing or
        // misspelt name.
        const std::string style = Text(object, "style", where, true);
        bool found = false;
        for (const auto& [name, value] : styles) {
            if (style == name) {
                wall.style = value;
                found = true;
            }
        }
        if (!found) {
            Fail(where + ".style",
                 "not one of fence, hedge, reeds, stone, log, snowbank: \"" + style + "\"");
        }
        wall.color = Colour(object, "color", where, wall.color);
        wall.accentColor = Colour(object, "accentColor", where, wall.accentColor);
        wall.texture = Text(object, "texture", where, false);
        return wall;
    }

    // Only shape and colors must be given, colors even when count is 0. The other fields fall back
    // to the defaults of ParticlesLook, so a record may list just what differs.
    ParticlesLook Particles(const Json& object, const std::string& where) const {
        OnlyKeys(object, where,
                 {"shape", "count", "sizeUnits", "colors", "unlit", "areaCentreUnits",
                  "areaHalfSizeUnits", "velocityUnitsPerSecond", "swayUnits", "swayHertz",
                  "spinDegreesPerSecond", "twinkleHertz", "seed"});
        static const std::pair<const char*, ParticleShape> shapes[] = {
            {"dot", ParticleShape::DOT},
            {"seed", ParticleShape::SEED},
            {"flake", ParticleShape::FLAKE},
            {"glow", ParticleShape::GLOW}};
        ParticlesLook particles;
        const std::string shape = Text(object, "shape", where, true);
        bool found = false;
        for (const auto& [name, value] : shapes) {
            if (shape == name) {
                particles.shape = value;
                found = true;
            }
        }
        if (!found) {
            Fail(where + ".shape", "not one of dot, seed, flake, glow: \"" + shape + "\"");
        }
        // The default count of 0 means no effect: BuildTheme then makes no particle template.
        particles.count = Whole(object, "count", where, 0, 0, 200);
        particles.sizeUnits = Number(object, "sizeUnits", where, particles.sizeUnits, 0.001f, 1);
        const Json& colours = Required(object, "colors", where);
        if (!colours.is_array() || colours.empty()) {
            Fail(where + ".colors", "not a list of colours");
        }
        // The index goes into the path, so a bad second colour is reported as colors[1].
        for (std::size_t i = 0; i < colours.size(); ++i) {
            particles.colors.push_back(
                Colour(colours[i], where + ".colors[" + std::to_string(i) + "]"));
        }
        if (object.contains("unlit")) {
            if (!object.at("unlit").is_boolean()) {
                Fail(where + ".unlit", "not true or false");
            }
            particles.unlit = object.at("unlit").get<bool>();
        }
        particles.areaCentreUnits =
            Vector(object, "areaCentreUnits", where, particles.areaCentreUnits, -50, 50);
        // Half sizes start at 0, unlike the centre above, which may lie on either side of the
        // origin. A 0 makes the area flat on that axis.
        particles.areaHalfSizeUnits =
            Vector(object, "areaHalfSizeUnits", where, particles.areaHalfSizeUnits, 0, 50);
        particles.velocityUnitsPerSecond = Vector(object, "velocityUnitsPerSecond", where,
                                                  particles.velocityUnitsPerSecond, -10, 10);
        particles.swayUnits = Number(object, "swayUnits", where, particles.swayUnits, 0, 5);
        particles.swayHertz = Number(object, "swayHertz", where, particles.swayHertz, 0, 10);
        particles.spinDegreesPerSecond = Number(object, "spinDegreesPerSecond", where,
                                                particles.spinDegreesPerSecond, -1000, 1000);
        particles.twinkleHertz = Number(object, "twinkleHertz", where, 0, 0, 10);
        // The lower limit of 0 keeps the cast to unsigned from wrapping a negative number, and 1
        // << 30 still fits in an int.
        particles.seed = static_cast<std::uint32_t>(Whole(object, "seed", where, 1, 0, 1 << 30));
        return particles;
    }

    // The name is read first because every later path quotes it beside the index, which makes an
    // error easier to find in a long list. A fault in the name itself can be reported by index
    // alone.
    ThemeLook Theme(const Json& object, const std::string& where) const {
        OnlyKeys(object, where,
                 {"name", "levelButtonColor", "backgroundSheet", "tile", "wall", "particles"});
        ThemeLook theme;
        theme.name = Text(object, "name", where, true);
        const std::string at = where + " \"" + theme.name + "\"";
        theme.levelButtonColor =
            Colour(Required(object, "levelButtonColor", at), at + ".levelButtonColor");
        theme.backgroundSheet = Text(object, "backgroundSheet", at, true);
        theme.tile = Tile(Required(object, "tile", at), at + ".tile");
        theme.wall = Wall(Required(object, "wall", at), at + ".wall");
        // Without this key the particles keep their default count of 0, so the theme has no
        // ambient effect.
        if (object.contains("particles")) {
            theme.particles = Particles(object.at("particles"), at + ".particles");
        }
        return theme;
    }

  private:
    std::string record;
};

}  // namespace

// Compares names exactly, letter case included, and gives null when none matches. The pointer
// leads into the themes vector, so adding a theme afterwards may leave it dangling.
const ThemeLook* ThemeLooks::Find(const std::string& name) const {
    for (const ThemeLook& theme : themes) {
        if (theme.name == name) {
            return &theme;
        }
    }
    return nullptr;
}

// The result keeps a promise that BuildThemes needs: defaultTheme and every range name a theme in
// the list. Keep the order of the steps, since each name is checked against the themes read so
// far.
ThemeLooks ReadThemeLooks(const std::string& jsonText, const std::string& recordName) {
    const Reader reader(recordName);
    Json root;
    // A parser's exception knows no record name, so any standard exception is turned into the same
    // error type as a bad field. Asking for duplicate keys to be refused stops a second entry from
    // quietly replacing the first.
    try {
        root = Engine::ParseBoundedJson<Json>(jsonText, Engine::DuplicateKeys::REFUSED);
    } catch (const std::exception& error) {
        reader.Fail("the record", std::string("not valid JSON: ") + error.what());
    }
    reader.OnlyKeys(root, "the record", {"background", "defaultTheme", "themes", "packs"});
    ThemeLooks looks;

    const Json& background = reader.Required(root, "background", "the record");
    reader.OnlyKeys(background, "background", {"uCount", "vCount", "distanceUnits"});
    // The counts start at 1 because BuildTheme divides by them.
    looks.background.uCount = reader.Whole(background, "uCount", "background", 1, 1, 16);
    looks.background.vCount = reader.Whole(background, "vCount", "background", 1, 1, 16);
    looks.background.distanceUnits =
        reader.Number(background, "distanceUnits", "background", 40, 1, 500);

    const Json& themes = reader.Required(root, "themes", "the record");
    // An empty list is refused here, as there would be no theme for defaultTheme to name.
    if (!themes.is_array() || themes.empty()) {
        reader.Fail("themes", "not a list of themes");
    }
    for (std::size_t i = 0; i < themes.size(); ++i) {
        ThemeLook theme = reader.Theme(themes[i], "themes[" + std::to_string(i) + "]");
        // Looked up before the theme is stored, otherwise it would find itself. If themes[2]
        // repeats the name of themes[0], the error points at themes[2].
        if (looks.Find(theme.name) != nullptr) {
            reader.Fail("themes[" + std::to_string(i) + "]",
                        "the name \"" + theme.name + "\" is taken twice");
        }
        looks.themes.push_back(std::move(theme));
    }
    looks.defaultTheme = reader.Text(root, "defaultTheme", "the record", true);
    if (looks.Find(looks.defaultTheme) == nullptr) {
        reader.Fail("defaultTheme", "no theme named \"" + looks.defaultTheme + "\"");
    }

    // Packs are optional; without them the list stays empty and just the default theme is built.
    if (root.contains("packs")) {
        const Json& packs = root.at("packs");
        if (!packs.is_array()) {
            reader.Fail("packs", "not a list");
        }
        for (std::size_t i = 0; i < packs.size(); ++i) {
            const std::string where = "packs[" + std::to_string(i) + "]";
            reader.OnlyKeys(packs[i], where, {"packNo", "ranges"});
            PackThemesLook pack;
            pack.packNo = reader.Whole(packs[i], "packNo", where, 0, 0, 999);
            const Json& ranges = reader.Required(packs[i], "ranges", where);
            if (!ranges.is_array()) {
                reader.Fail(where + ".ranges", "not a list");
            }
            for (std::size_t r = 0; r < ranges.size(); ++r) {
                const std::string at = where + ".ranges[" + std::to_string(r) + "]";
                reader.OnlyKeys(ranges[r], at, {"levelNo", "theme"});
                ThemeRangeLook range;
                range.levelNo = reader.Whole(ranges[r], "levelNo", at, 0, 1, 9999);
                range.theme = reader.Text(ranges[r], "theme", at, true);
                if (looks.Find(range.theme) == nullptr) {
                    reader.Fail(at + ".theme", "no theme named \"" + range.theme + "\"");
                }
                // Levels must rise strictly: 1, 21, 41 passes, while 1, 21, 21 fails at ranges[2].
                // The test for an empty list comes first because back() needs an element.
                if (!pack.ranges.empty() && range.levelNo <= pack.ranges.back().levelNo) {
                    reader.Fail(at + ".levelNo", "ranges must go up in levelNo");
                }
                pack.ranges.push_back(range);
            }
            looks.packs.push_back(std::move(pack));
        }
    }
    return looks;
}

}  // namespace App
