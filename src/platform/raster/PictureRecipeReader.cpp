// The picture record's reader: unknown keys are refused, so that a misspelt element does not
// pass unnoticed, and every number is checked against its range.
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <set>

#include "platform/BoundedJson.h"
#include "platform/JsonKeys.h"
#include "platform/raster/PictureRecipe.h"

namespace Engine::Raster {

namespace {

using Json = nlohmann::ordered_json;

// to_chars without a precision writes the shortest text that reads back as the same double, so a
// limit appears in a message as 0.6 or 1024 and not as 0.600000. It adds no terminating zero, so
// the string is built up to the returned end.
std::string Shortest(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Turns JSON values into recipes, or throws at the first fault. Each method gets a `where` path
// and lengthens it on the way down, so a message leads straight to the value, as in
// `pictures/pictures.json: sheets[0] "lake".columns: out of range 1 to 16: 20`. Methods that read
// an object call OnlyKeys first, so the lookups after it can rely on having an object.
class Reader {
  public:
    explicit Reader(std::string asset) : asset(std::move(asset)) {}

    // Because it never returns, callers need no return or else after it; Pattern and the parse
    // handler in ReadPictureBook depend on that.
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw PictureAssetError(asset, where + ": " + problem);
    }

    // The key lists passed here must grow with the fields: a key that is read but not listed makes
    // every record that uses it fail.
    void OnlyKeys(const Json& object, const std::string& where,
                  std::initializer_list<const char*> keys) const {
        if (!object.is_object()) {
            Fail(where, "not an object");
        }
        if (const auto key = Engine::UnknownKey(object, keys)) {
            Fail(where, "unknown key \"" + *key + "\"");
        }
    }

    // The reference points into `object` and is good only as long as that JSON value lives.
    const Json& Required(const Json& object, const char* key, const std::string& where) const {
        if (!object.contains(key)) {
            Fail(where, "missing \"" + std::string(key) + "\"");
        }
        return object.at(key);
    }

    // The fallback applies only when the key is absent and is not checked against the range, so
    // callers must pass one within it. A key that is present with null, true or a string is a
    // fault, not a request for the default.
    double Number(const Json& object, const char* key, const std::string& where, double fallback,
                  double min, double max) const {
        if (!object.contains(key)) {
            return fallback;
        }
        const Json& value = object.at(key);
        if (!value.is_number()) {
            Fail(where + "." + key, "not a number");
        }
        const double v = value.get<double>();
        // The limits themselves are allowed. NaN would pass both comparisons, hence the separate
        // finite test.
        if (!std::isfinite(v) || v < min || v > max) {
            Fail(where + "." + key,
                 "out of range " + Shortest(min) + " to " + Shortest(max) + ": " + value.dump());
        }
        return v;
    }

    // Goes through Number, so 3.0 is accepted as 3 while 2.5 is refused. The limits are ints, so
    // the final cast cannot overflow, and a double holds every int exactly.
    int Whole(const Json& object, const char* key, const std::string& where, int fallback, int min,
              int max) const {
        const double v = Number(object, key, where, fallback, min, max);
        if (v != std::floor(v)) {
            // at() finds the key here: the fallback is an int, so a fraction can only have come
            // from the record.
            Fail(where + "." + key, "not a whole number: " + object.at(key).dump());
        }
        return static_cast<int>(v);
    }

    std::string Name(const Json& object, const std::string& where) const {
        const Json& name = Required(object, "name", where);
        if (!name.is_string() || name.get<std::string>().empty()) {
            Fail(where + ".name", "not a non-empty string");
        }
        return name.get<std::string>();
    }

    // "#rrggbb".
    Rgb Colour(const Json& value, const std::string& where) const {
        // The order of the tests matters: the type comes before get, and the length before the
        // first character. With exactly six hex digits left, stoul can neither throw nor accept a
        // sign, a space or an 0x prefix.
        static const std::string digits = "0123456789abcdefABCDEF";
        if (!value.is_string() || value.get<std::string>().size() != 7 ||
            value.get<std::string>()[0] != '#' ||
            value.get<std::string>().find_first_not_of(digits, 1) != std::string::npos) {
            Fail(where, "not a colour written #rrggbb: " + value.dump());
        }
        // "#ff8000" gives 0xff8000, whose bytes 255, 128 and 0 become 1.0, about 0.502 and 0.0.
        const unsigned long rgb = std::stoul(value.get<std::string>().substr(1), nullptr, 16);
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f};
    }

    // `least` also decides whether the key may be missing: with 0 an absent key or an empty list
    // gives no colours, with more it is a fault. Longer lists are kept whole.
    std::vector<Rgb> Colours(const Json& object, const char* key, const std::string& where,
                             std::size_t least) const {
        std::vector<Rgb> colours;
        if (!object.contains(key)) {
            if (least > 0) {
                Fail(where, "missing \"" + std::string(key) + "\"");
            }
            return colours;
        }
        const Json& list = object.at(key);
        const std::string at = where + "." + key;
        if (!list.is_array() || list.size() < least) {
            Fail(at, "not a list of at least " + std::to_string(least) + " colours");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            colours.push_back(Colour(list[i], at + "[" + std::to_string(i) + "]"));
        }
        return colours;
    }

    Rgb OneColour(const Json& object, const char* key, const std::string& where,
                  Rgb fallback) const {
        return object.contains(key) ? Colour(object.at(key), where + "." + key) : fallback;
    }

    PicturePalette Palette(const Json& object, const std::string& where) const {
        OnlyKeys(object, where,
                 {"groundColors", "grassColors", "leafColors", "stoneColors", "waterColors",
                  "flowerColors", "duskColor", "glowColor", "hazeColor"});
        PicturePalette palette;
        palette.ground = Colours(object, "groundColors", where, 2);
        palette.grass = Colours(object, "grassColors", where, 1);
        palette.leaves = Colours(object, "leafColors", where, 1);
        palette.stones = Colours(object, "stoneColors", where, 1);
        palette.water = Colours(object, "waterColors", where, 2);
        // May be empty at this point, as a palette alone does not tell whether flowers are shown;
        // Sheet checks that against each picture.
        palette.flowers = Colours(object, "flowerColors", where, 0);
        // The palette still holds its defaults from the struct here, so passing the field itself
        // as the fallback keeps them.
        palette.dusk = OneColour(object, "duskColor", where, palette.dusk);
        palette.glow = OneColour(object, "glowColor", where, palette.glow);
        palette.haze = OneColour(object, "hazeColor", where, palette.haze);
        return palette;
    }

    PictureRecipe Picture(const Json& object, const std::string& where) const {
        OnlyKeys(object, where,
                 {"seed", "grass", "leaves", "stones", "water", "pads", "flowers", "dusk"});
        PictureRecipe picture;
        // The upper limit of 2^30 fits the int that Whole returns, and with no negative values the
        // conversion to unsigned changes nothing.
        picture.seed = static_cast<std::uint32_t>(Whole(object, "seed", where, 1, 0, 1 << 30));
        picture.grass = static_cast<float>(Number(object, "grass", where, 0, 0, 1));
        picture.leaves = static_cast<float>(Number(object, "leaves", where, 0, 0, 1));
        picture.stones = static_cast<float>(Number(object, "stones", where, 0, 0, 1));
        picture.water = static_cast<float>(Number(object, "water", where, 0, 0, 1));
        picture.pads = static_cast<float>(Number(object, "pads", where, 0, 0, 1));
        picture.flowers = static_cast<float>(Number(object, "flowers", where, 0, 0, 1));
        picture.dusk = static_cast<float>(Number(object, "dusk", where, 0, 0, 1));
        return picture;
    }

    SheetRecipe Sheet(const Json& object, const std::string& where) const {
        OnlyKeys(object, where,
                 {"name", "columns", "rows", "pictureSizePixels", "contrast", "softnessPixels",
                  "palette", "pictures"});
        SheetRecipe sheet;
        sheet.name = Name(object, where);
        // The name is read first, under the index alone; later faults then carry both, as in
        // `sheets[1] "lake"`.
        const std::string at = where + " \"" + sheet.name + "\"";
        sheet.columns = Whole(object, "columns", at, 1, 1, 16);
        sheet.rows = Whole(object, "rows", at, 1, 1, 16);
        sheet.pictureSizePixels = Whole(object, "pictureSizePixels", at, 256, 16, 1024);
        sheet.contrast = static_cast<float>(Number(object, "contrast", at, 0.6, 0, 1));
        sheet.softnessPixels = Whole(object, "softnessPixels", at, 0, 0, 16);
        sheet.palette = Palette(Required(object, "palette", at), at + ".palette");
        const Json& pictures = Required(object, "pictures", at);
        // 4 columns and 2 rows need exactly 8 pictures; neither missing nor surplus ones are
        // accepted, so every cell of the grid has its recipe.
        const std::size_t count = static_cast<std::size_t>(sheet.columns) * sheet.rows;
        if (!pictures.is_array() || pictures.size() != count) {
            Fail(at + ".pictures",
                 "not a list of columns x rows = " + std::to_string(count) + " pictures");
        }
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const std::string item = at + ".pictures[" + std::to_string(i) + "]";
            sheet.pictures.push_back(Picture(pictures[i], item));
            // Needs the palette to have been read already. An amount of 0 is fine without flower
            // colours.
            if (sheet.pictures.back().flowers > 0.0f && sheet.palette.flowers.empty()) {
                Fail(item + ".flowers", "the palette has no flowerColors");
            }
        }
        return sheet;
    }

    TilePattern Pattern(const Json& object, const std::string& where) const {
        static const std::pair<const char*, TilePattern> patterns[] = {
            {"speckle", TilePattern::SPECKLE}, {"grain", TilePattern::GRAIN},
            {"planks", TilePattern::PLANKS},   {"cobble", TilePattern::COBBLE},
            {"frost", TilePattern::FROST},     {"moss", TilePattern::MOSS}};
        const Json& value = Required(object, "pattern", where);
        for (const auto& [name, pattern] : patterns) {
            // The comparison is exact and case-sensitive. A value that is not a string equals none
            // of the names and ends in the same fault, so it needs no type check.
            if (value == name) {
                return pattern;
            }
        }
        // The names are written out here a second time, so a new pattern must be added to both the
        // table and this text.
        Fail(where + ".pattern",
             "not one of speckle, grain, planks, cobble, frost, moss: " + value.dump());
    }

    TileRecipe Tile(const Json& object, const std::string& where) const {
        OnlyKeys(object, where, {"name", "sizePixels", "pattern", "colors", "strength", "seed"});
        TileRecipe tile;
        tile.name = Name(object, where);
        const std::string at = where + " \"" + tile.name + "\"";
        tile.sizePixels = Whole(object, "sizePixels", at, 128, 8, 1024);
        tile.pattern = Pattern(object, at);
        // Three are required because the painter's base, darker and lighter colours are told apart
        // by position alone; their actual brightness is not compared.
        tile.colors = Colours(object, "colors", at, 3);
        tile.strength = static_cast<float>(Number(object, "strength", at, 0.5, 0, 1));
        tile.seed = static_cast<std::uint32_t>(Whole(object, "seed", at, 1, 0, 1 << 30));
        return tile;
    }

  private:
    std::string asset;
};

}  // namespace

// Returns nullptr for an unknown name. The pointer refers to an element of `sheets`, so it is lost
// when the book is destroyed or the vector reallocates.
const SheetRecipe* PictureBook::FindSheet(const std::string& name) const {
    for (const SheetRecipe& sheet : sheets) {
        if (sheet.name == name) {
            return &sheet;
        }
    }
    return nullptr;
}

const TileRecipe* PictureBook::FindTile(const std::string& name) const {
    for (const TileRecipe& tile : tiles) {
        if (tile.name == name) {
            return &tile;
        }
    }
    return nullptr;
}

// All or nothing: the book is local until the end, so a fault anywhere throws and the caller gets
// no partly filled book.
PictureBook ReadPictureBook(const std::string& jsonText, const std::string& assetName) {
    const Reader reader(assetName);
    Json root;
    try {
        root = ParseBoundedJson<Json>(jsonText, DuplicateKeys::REFUSED);
    } catch (const std::exception& error) {
        reader.Fail("the record", std::string("not valid JSON: ") + error.what());
    }
    reader.OnlyKeys(root, "the record", {"sheets", "tiles"});
    PictureBook book;
    // One set serves both sections, so a tile may not take the name of a sheet either. As sheets
    // are read first, such a clash is reported at the tile.
    std::set<std::string> names;
    const auto unique = [&](const std::string& name, const std::string& where) {
        if (!names.insert(name).second) {
            reader.Fail(where, "the name \"" + name + "\" is taken twice");
        }
    };
    for (const char* section : {"sheets", "tiles"}) {
        // An absent section is allowed and leaves its vector empty.
        if (!root.contains(section)) {
            continue;
        }
        const Json& list = root.at(section);
        if (!list.is_array()) {
            reader.Fail(section, "not a list");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = std::string(section) + "[" + std::to_string(i) + "]";
            // Wrapped in a std::string because comparing two char pointers would compare
            // addresses, not text.
            if (std::string(section) == "sheets") {
                book.sheets.push_back(reader.Sheet(list[i], where));
                unique(book.sheets.back().name, where);
            } else {
                book.tiles.push_back(reader.Tile(list[i], where));
                unique(book.tiles.back().name, where);
            }
        }
    }
    return book;
}

}  // namespace Engine::Raster
