/*
 * Turns level text into a checked LevelBlueprint or throws LevelFormatError with the name of the
 * source. The text comes from the game's resources or from a path on disk, and both routes meet in
 * Parse: JsonLevelReader checks the shape and types of the JSON, then Validate checks the rules of
 * the board. Validate can also be called alone, as the board builder does with the blueprint it is
 * handed. Its order matters, because the coordinate checks protect the table lookups that follow
 * them.
 */
#include "board/LevelReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/LevelFormatError.h"
#include "board/SolutionNotation.h"
#include "platform/BoundedFile.h"
#include "platform/BoundedJson.h"
#include "platform/Excerpt.h"
#include "platform/Services.h"

namespace Game::Levels {

namespace {

using Json = nlohmann::json;

std::string Cell(std::int64_t x, std::int64_t z) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
    std::string cell = "(";
    cell += std::to_string(x) + ", " + std::to_string(z) + ")";
    return cell;
}

std::string Indexed(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// Where a record stands ("walls[3]", "metadata"), spelt out only for a failure: a level reads
// without building a name for each of its records.
struct Where {
    // Borrowed and not copied; the callers pass string literals, which outlive every Where.
    const char* list;
    // Empty for "metadata", which is a single object and not a list.
    std::optional<std::size_t> index;

    std::string Text() const { return index ? Indexed(list, *index) : std::string(list); }
};

// Reads the level file format, naming the offending key in every failure.
class JsonLevelReader {
  public:
    explicit JsonLevelReader(const std::string& source) : source(source) {}

    // Stops at the first problem, so the caller gets either a complete blueprint or an exception.
    // Keys that are not asked for are ignored. Only shape, types and the 32-bit range are checked
    // here; whether the pieces fit together is left to Validate.
    LevelBlueprint Read(std::string_view text) const {
        Json root;
        try {
            // With duplicate keys let through, a key written twice would keep just one of its
            // values and the other would vanish without notice.
            root = Engine::ParseBoundedJson(text, Engine::DuplicateKeys::REFUSED);
        } catch (const Engine::JsonLimitError& e) {
            Fail(std::string("malformed JSON: ") + e.what());
        } catch (const Json::exception& e) {
            // Not only parse_error: a number beyond a double ("1e400") is out_of_range. The
            // library quotes the text it choked on in full.
            Fail("malformed JSON: " + Engine::ExcerptQuoted(WithoutLibraryPrefix(e.what())));
        }
        // Has to come before the search for keys: contains returns false for anything that is not
        // an object, so a top-level array would be reported as a missing key.
        if (!root.is_object()) {
            Fail(std::string("expected a JSON object at the top level, found ") + root.type_name());
        }
        // All five keys are required, even for a list with nothing in it, which is written as [].
        // After this loop the calls to root.at cannot fail.
        for (const char* key : {"platforms", "walls", "characters", "eggs", "metadata"}) {
            if (!root.contains(key)) {
                Fail(std::string("missing top-level key \"") + key + "\"");
            }
        }

        LevelBlueprint blueprint;
        ForEach(root, "platforms", [&](const Json& record, const Where& where) {
            blueprint.platforms.emplace_back(Int(record, "x", where), Int(record, "z", where),
                                             Bool(record, "goal", where));
        });
        ForEach(root, "walls", [&](const Json& record, const Where& where) {
            blueprint.walls.emplace_back(Int(record, "x1", where), Int(record, "z1", where),
                                         Int(record, "x2", where), Int(record, "z2", where));
        });
        ForEach(root, "characters", [&](const Json& record, const Where& where) {
            // The number is cast to the enum unchecked, here and for eggs below. Validate decides
            // whether it is a known creature type.
            blueprint.characters.emplace_back(
                Int(record, "x", where), Int(record, "z", where),
                static_cast<CharacterType>(Int(record, "type", where)));
        });
        ForEach(root, "eggs", [&](const Json& record, const Where& where) {
            blueprint.eggs.emplace_back(
                Int(record, "x", where), Int(record, "z", where),
                static_cast<CharacterType>(Int(record, "characterType", where)));
        });
        const Where inMetadata{"metadata", std::nullopt};
        const Json& metadata = Object(root.at("metadata"), inMetadata);
        blueprint.metadata.solutionString = String(metadata, "solutionString", inMetadata);
        blueprint.metadata.pointerCount = Int(metadata, "pointerCount", inMetadata);
        return blueprint;
    }

  private:
    // A reference, so the string must outlive the reader. Parse keeps to this by using the reader
    // within a single statement.
    const std::string& source;

    // Being noreturn, it lets the helpers below carry on after a failed check without an else
    // branch or a dummy return value.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw LevelFormatError(source, problem);
    }

    static std::string WithoutLibraryPrefix(const std::string& message) {
        // "[json.exception.parse_error.101] parse error at ..." reads better without the tag.
        const std::size_t end = message.find("] ");
        // The offset of 2 skips the "] " that ends the tag. A message that does not have this form
        // is passed on unchanged.
        return message.starts_with("[json.exception.") && end != std::string::npos
                   ? message.substr(end + 2)
                   : message;
    }

    // Calls visit for each element in file order, once the element is known to be an object,
    // together with its place for error messages. An empty array is accepted and leads to no
    // calls; of the four lists, Validate insists only on platforms having an entry.
    template <class Visit>
    void ForEach(const Json& root, const char* list, Visit visit) const {
        const Json& array = root.at(list);
        if (!array.is_array()) {
            Fail(std::string(list) + ": expected an array, found " + array.type_name());
        }
        for (std::size_t i = 0; i < array.size(); ++i) {
            const Where where{list, i};
            visit(Object(array[i], where), where);
        }
    }

    const Json& Object(const Json& value, const Where& where) const {
        if (!value.is_object()) {
            Fail(where.Text() + ": expected an object, found " + value.type_name());
        }
        return value;
    }

    // Returns a reference into the parsed document, so it is valid only as long as the document
    // is. Looking the key up here lets the failure name the record, which the library's own
    // exception would not do.
    const Json& Key(const Json& record, const char* key, const Where& where) const {
        const auto it = record.find(key);
        if (it == record.end()) {
            Fail(where.Text() + ": missing key \"" + key + "\"");
        }
        return *it;
    }

    std::int32_t Int(const Json& record, const char* key, const Where& where) const {
        const Json& value = Key(record, key, where);
        // The library stores 2.0, and also integers too long for 64 bits, as floating-point
        // numbers. They are refused here, where get would convert them without complaint.
        if (!value.is_number_integer()) {
            Fail(where.Text() + "." + key + ": expected an integer, found " + value.type_name());
        }
        constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
        constexpr auto highest = std::numeric_limits<std::int32_t>::max();
        // One bound per branch is enough. The parser stores an integer without a minus sign as
        // unsigned, which can only be too high, and one with a minus sign as signed, which can
        // only be too low. So 2147483648 fails in the first branch and -2147483649 in the second;
        // without the test get would wrap them into other numbers.
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                              : value.get<std::int64_t>() >= lowest;
        if (!fits) {
            Fail(where.Text() + "." + key + ": integer out of range: " + value.dump());
        }
        return value.get<std::int32_t>();
    }

    bool Bool(const Json& record, const char* key, const Where& where) const {
        const Json& value = Key(record, key, where);
        if (!value.is_boolean()) {
            Fail(where.Text() + "." + key + ": expected true or false, found " + value.type_name());
        }
        return value.get<bool>();
    }

    std::string String(const Json& record, const char* key, const Where& where) const {
        const Json& value = Key(record, key, where);
        if (!value.is_string()) {
            Fail(where.Text() + "." + key + ": expected a string, found " + value.type_name());
        }
        return value.get<std::string>();
    }
};

}  // namespace

// Level 2-15 becomes the levels directory followed by "2/15", with no file extension added.
std::string LevelReader::ResourcePath(const Tolvik::Levels::Core::LevelId& levelId) {
    return std::string(LEVELS_DIRECTORY) + std::to_string(levelId.packNo) + "/" +
           std::to_string(levelId.levelNo);
}

std::string LevelReader::SourceName(const Tolvik::Levels::Core::LevelId& levelId) {
    return "level " + levelId.DebugOutput();
}

// The id is taken from the caller, since none of the keys read from the JSON holds it.
Level LevelReader::ReadFromResources(const Tolvik::Levels::Core::LevelId& levelId) {
    return Level{levelId, Parse(ReadTextFromResources(levelId), SourceName(levelId))};
}

std::string LevelReader::ReadTextFromResources(const Tolvik::Levels::Core::LevelId& levelId) {
    const Engine::ResourceFolder& resources = *Engine::Services::Current().resources;
    const std::string path = ResourcePath(levelId);
    std::optional<std::string> text;
    // Two failures are told apart: a file that exists but cannot be read arrives as an exception,
    // a missing one as an empty optional. Both leave here as LevelFormatError under the level's
    // name.
    try {
        text = resources.ReadText(path);
    } catch (const std::runtime_error& error) {
        throw LevelFormatError(SourceName(levelId), error.what());
    }
    if (!text) {
        throw LevelFormatError(SourceName(levelId),
                               "no level file \"" + path + "\" in " + resources.Describe());
    }
    // The move is needed, because *text is not the name of a local variable and a plain return
    // would copy the whole text.
    return std::move(*text);
}

LevelBlueprint LevelReader::ReadFromFileSystem(const std::string& path) {
    using Engine::BoundedFileError;
    std::string text;
    try {
        text = Engine::ReadBoundedText(path, Engine::ASSET_FILE_CAP);
    } catch (const BoundedFileError& error) {
        // Every case throws except UNREADABLE, which breaks out to the general message below the
        // switch. A reason without a case of its own would end up there too.
        switch (error.GetReason()) {
            case BoundedFileError::Reason::MISSING:
                throw LevelFormatError(path, "no such file");
            case BoundedFileError::Reason::NOT_REGULAR:
                throw LevelFormatError(path, "not a regular file");
            case BoundedFileError::Reason::TOO_LARGE:
                throw LevelFormatError(path, error.Problem());
            case BoundedFileError::Reason::UNREADABLE:
                break;
        }
        throw LevelFormatError(path, "cannot be read: " + error.Problem());
    }
    return Parse(text, path);
}

// The source is used only in messages, by both stages, so a syntax error and a broken board rule
// name the level in the same way.
LevelBlueprint LevelReader::Parse(std::string_view text, const std::string& source) {
    LevelBlueprint blueprint = JsonLevelReader(source).Read(text);
    Validate(blueprint, source);
    return blueprint;
}

// Throws at the first broken rule and returns normally only if all of them hold. It assumes
// nothing that the JSON reader has checked, except that the fields have their types, because a
// blueprint may also arrive without having been read from JSON.
void LevelReader::Validate(const LevelBlueprint& blueprint, const std::string& source) {
    const auto fail = [&](const std::string& problem) { throw LevelFormatError(source, problem); };

    // The size of the board is derived from the platforms, so there must be at least one before
    // their maximum coordinates are used.
    if (blueprint.platforms.empty()) {
        fail("no platforms");
    }
    // Counts first: everything after is linear in them, and the board is built from them.
    if (blueprint.platforms.size() > MAX_PLATFORMS) {
        fail(std::to_string(blueprint.platforms.size()) + " platforms, more than the " +
             std::to_string(MAX_PLATFORMS) + " a board can hold");
    }
    // Characters and eggs count together: on 10 platforms, 6 characters and 5 eggs are refused.
    const std::size_t pieces = blueprint.characters.size() + blueprint.eggs.size();
    if (pieces > blueprint.platforms.size()) {
        fail(std::to_string(blueprint.characters.size()) + " characters and " +
             std::to_string(blueprint.eggs.size()) + " eggs, more than the " +
             std::to_string(blueprint.platforms.size()) + " platforms");
    }
    // Which platform, if any, stands on each cell (index + 1; 0 for none).
    constexpr int side = MAX_COORDINATE + 1;
    // Cell (x, z) is stored at x * side + z, which is unique while both lie in 0..MAX_COORDINATE.
    // An entry holds the index + 1, so MAX_PLATFORMS must not exceed 65535, the most a uint16_t
    // can hold.
    std::vector<std::uint16_t> platformOn(static_cast<std::size_t>(side * side), 0);
    for (std::size_t i = 0; i < blueprint.platforms.size(); ++i) {
        const PlatformBlueprint& p = blueprint.platforms[i];
        // A lambda, so that the text is put together only when a check fails.
        const auto where = [&] { return Indexed("platforms", i) + " at " + Cell(p.x, p.z); };
        // This check and the next must both come before the table lookup: together they keep the
        // index inside platformOn, where a negative or large coordinate would read beyond it.
        if (p.x > MAX_COORDINATE || p.z > MAX_COORDINATE) {
            fail(where() + ": coordinates above " + std::to_string(MAX_COORDINATE) +
                 " are not supported");
        }
        if (p.x < 1 || p.z < 1) {
            fail(where() +
                 ": platform coordinates start at 1, to leave an empty ring of cells "
                 "around the board");
        }
        std::uint16_t& occupant = platformOn[static_cast<std::size_t>(p.x * side + p.z)];
        // A non-zero entry is the earlier platform's index + 1, so subtracting 1 names it in the
        // message. As occupant is a reference, the assignment below marks the cell in the table
        // itself.
        if (occupant != 0) {
            fail("two platforms on cell " + Cell(p.x, p.z) + ": " +
                 Indexed("platforms", occupant - 1) + " and " + Indexed("platforms", i));
        }
        occupant = static_cast<std::uint16_t>(i + 1);  // at most MAX_PLATFORMS
    }

    // The board has one empty column and row on each side of the platforms.
    const std::int64_t lastColumn = static_cast<std::int64_t>(blueprint.GetPlatformMaxX()) + 1;
    const std::int64_t lastRow = static_cast<std::int64_t>(blueprint.GetPlatformMaxZ()) + 1;
    // Has to agree with LevelPopulator::CreateEmptySlots: with a largest platform x of 5,
    // lastColumn is 6, the last of the 7 columns built there. The populator indexes its grid with
    // these coordinates and makes no check of its own.
    const auto onBoard = [&](std::int64_t x, std::int64_t z) {
        return x >= 0 && x <= lastColumn && z >= 0 && z <= lastRow;
    };
    const auto bounds = [&] {
        return " lies outside the board (columns 0.." + std::to_string(lastColumn) + ", rows 0.." +
               std::to_string(lastRow) + ")";
    };
    const auto checkKind = [&](CharacterType type, const char* list, std::size_t i,
                               const char* field) {
        const auto value = static_cast<std::int64_t>(type);
        if (!IsCharacterType(value)) {
            fail(Indexed(list, i) + "." + field + ": unknown creature type " +
                 std::to_string(value) + " (known: 0.." + std::to_string(CHARACTER_TYPE_COUNT - 1) +
                 ")");
        }
    };

    // Which cells of the board, the empty ring included, hold a character and an egg, and
    // which cells' east and north borders hold a wall. The earlier entry of a pair is looked
    // up only when there is one.
    constexpr int boardSide = MAX_COORDINATE + 2;
    // boardSide is one more than the side used for platforms, because the ring reaches
    // MAX_COORDINATE + 1. The index is unique, and inside the tables, only for coordinates that
    // have passed onBoard, so that check must come first.
    const auto cellIndex = [&](std::int64_t x, std::int64_t z) {
        return static_cast<std::size_t>(x * boardSide + z);
    };
    const std::size_t cells = static_cast<std::size_t>(boardSide * boardSide);
    // Marks the cell of entry i in the table of its list and fails if an earlier entry has marked
    // it already. Generic in pieces, because characters and eggs are different types that both
    // have x and z.
    const auto checkOneEach = [&](std::vector<bool>& taken, const auto& pieces, std::size_t i,
                                  const char* list) {
        const std::size_t cell = cellIndex(pieces[i].x, pieces[i].z);
        if (taken[cell]) {
            std::size_t first = 0;
            // Needs no end test: the cell was marked by an earlier entry of the same list, so the
            // search stops before it reaches i.
            while (cellIndex(pieces[first].x, pieces[first].z) != cell) {
                ++first;
            }
            fail(std::string("two ") + list + " on cell " + Cell(pieces[i].x, pieces[i].z) + ": " +
                 Indexed(list, first) + " and " + Indexed(list, i));
        }
        taken[cell] = true;
    };

    std::vector<bool> characterOn(cells, false);
    for (std::size_t i = 0; i < blueprint.characters.size(); ++i) {
        const CharacterBlueprint& c = blueprint.characters[i];
        checkKind(c.type, "characters", i, "type");
        if (!onBoard(c.x, c.z)) {
            fail(Indexed("characters", i) + " at " + Cell(c.x, c.z) + bounds());
        }
        checkOneEach(characterOn, blueprint.characters, i, "characters");
    }
    // A table of its own, so an egg and a character may share a cell while two eggs may not.
    std::vector<bool> eggOn(cells, false);
    for (std::size_t i = 0; i < blueprint.eggs.size(); ++i) {
        const EggBlueprint& e = blueprint.eggs[i];
        checkKind(e.characterType, "eggs", i, "characterType");
        if (!onBoard(e.x, e.z)) {
            fail(Indexed("eggs", i) + " at " + Cell(e.x, e.z) + bounds());
        }
        checkOneEach(eggOn, blueprint.eggs, i, "eggs");
    }
    // The same border whichever end is written first.
    const auto border = [&](const WallBlueprint& w) {
        // Each cell has two entries, an even one for its east border and an odd one for its north
        // border. The minima pick the western or southern cell: (2, 2) to (3, 2) and (3, 2) to (2,
        // 2) both give twice the index of (2, 2), while (2, 2) to (2, 3) gives that plus 1. This
        // names a border only for ends one step apart, so it is used after the check of steps.
        return 2 * cellIndex(std::min(w.x1, w.x2), std::min(w.z1, w.z2)) + (w.x1 != w.x2 ? 0 : 1);
    };
    std::vector<bool> wallOn(2 * cells, false);
    for (std::size_t i = 0; i < blueprint.walls.size(); ++i) {
        const WallBlueprint& w = blueprint.walls[i];
        const auto where = [&] {
            return Indexed("walls", i) + " from " + Cell(w.x1, w.z1) + " to " + Cell(w.x2, w.z2);
        };
        if (!onBoard(w.x1, w.z1) || !onBoard(w.x2, w.z2)) {
            fail(where() + bounds());
        }
        // The two distances add up to 1 only for cells that share a side: (2, 2) to (3, 3) gives
        // 2, and a cell paired with itself gives 0. CreateWalls depends on this when it turns the
        // difference into a direction.
        const std::int64_t steps = std::abs(static_cast<std::int64_t>(w.x2) - w.x1) +
                                   std::abs(static_cast<std::int64_t>(w.z2) - w.z1);
        if (steps != 1) {
            fail(where() + " does not stand between two neighbouring cells");
        }
        if (wallOn[border(w)]) {
            // As for the pieces, an earlier wall has marked this border, so the search ends before
            // i.
            std::size_t first = 0;
            while (border(blueprint.walls[first]) != border(w)) {
                ++first;
            }
            fail("two walls between " + Cell(w.x1, w.z1) + " and " + Cell(w.x2, w.z2) + ": " +
                 Indexed("walls", first) + " and " + Indexed("walls", i));
        }
        wallOn[border(w)] = true;
    }
    // Comes before the count is cast to size_t further down, where -1 would turn into a huge
    // number and give a misleading message.
    if (blueprint.metadata.pointerCount < 0) {
        fail("metadata.pointerCount is negative: " +
             std::to_string(blueprint.metadata.pointerCount));
    }

    // The solution gives the move budget and the pointers' moves: a string that does not
    // parse would fail at every level start, and pointers beyond its end would index past it.
    std::size_t solutionMoves = 0;
    // The parser reports bad notation as invalid_argument. It is rethrown as LevelFormatError, so
    // callers have one type to catch and see the name of the level.
    try {
        solutionMoves = SolutionNotation::Parse(blueprint.metadata.solutionString).size();
    } catch (const std::invalid_argument& error) {
        fail(std::string("metadata.solutionString: ") + error.what());
    }
    // With a solution of 12 moves, pointerCount may be 0 to 12. A solution that parses to no moves
    // sets no upper limit.
    if (solutionMoves > 0 &&
        static_cast<std::size_t>(blueprint.metadata.pointerCount) > solutionMoves) {
        fail("metadata.pointerCount " + std::to_string(blueprint.metadata.pointerCount) +
             " is larger than the solution, which has " + std::to_string(solutionMoves) + " moves");
    }
}

}  // namespace Game::Levels
