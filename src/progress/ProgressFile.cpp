/*
 * Converts the player's record to compact JSON and back, and makes the copies from which saves are
 * written. FromJson accepts a text only if each expected key is there with the right type and
 * range, and reports a rejection as ProgressFormatError, on which ProgressFileIo moves on to its
 * next file. The constructor, Copy, ToJson and FromJson each list the fields by hand, so a new
 * field has to be added to all four.
 */
#include "progress/ProgressFile.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"
#include "progress/Duplicable.h"

namespace Game::Persistence {

static_assert(Tolvik::Data::Core::Duplicable<ProgressFile>);
static_assert(Tolvik::Data::Core::Duplicable<LevelId>);
static_assert(Tolvik::Data::Core::Duplicable<RegeneratingItemStatus>);

namespace {

using Json = nlohmann::ordered_json;

// A key read through here is mandatory: once a new one is added, files written before it no longer
// load.
const Json& Member(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        throw ProgressFormatError(std::string("Missing key: ") + key);
    }
    return *found;
}

template <class Int>
Int ReadInteger(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    bool inRange = false;
    // The parser stores non-negative numbers as unsigned, so they are tested as such first:
    // 18446744073709551615 taken as signed would become -1 and pass. For a 32-bit field 2147483648
    // is out of range, and 3.0 is not an integer at all.
    if (value.is_number_unsigned()) {
        inRange = value.get<std::uint64_t>() <=
                  static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        inRange =
            number >= std::numeric_limits<Int>::min() && number <= std::numeric_limits<Int>::max();
    } else {
        throw ProgressFormatError(std::string("Not an integer: ") + key);
    }
    if (!inRange) {
        throw ProgressFormatError(std::string("Integer out of range: ") + key);
    }
    return static_cast<Int>(value.get<std::int64_t>());
}

bool ReadBoolean(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    if (!value.is_boolean()) {
        throw ProgressFormatError(std::string("Not a boolean: ") + key);
    }
    return value.get<bool>();
}

const Json& ReadObject(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    if (!value.is_object()) {
        throw ProgressFormatError(std::string("Not an object: ") + key);
    }
    return value;
}

LevelId ReadLevelId(const Json& object) {
    return {ReadInteger<std::int32_t>(object, "packNo"),
            ReadInteger<std::int32_t>(object, "levelNo")};
}

}  // namespace

ProgressFile::ProgressFile(LevelId currentLevel, std::vector<LevelId> completedLevels,
                           std::int32_t coins, RegeneratingItemStatus videoHints, bool ratedGame,
                           bool visitedFacebookPage)
    : currentLevel(currentLevel),
      completedLevels(std::move(completedLevels)),
      coins(coins),
      videoHints(videoHints),
      ratedGame(ratedGame),
      visitedFacebookPage(visitedFacebookPage) {}

// ProgressFileIo writes such copies, not the live record, so a field that is not passed on here
// would be saved with its default value.
ProgressFile ProgressFile::Copy() const {
    return {currentLevel.Copy(),
            Tolvik::Data::Core::ListExtensions::Copy(completedLevels),
            coins,
            videoHints.Copy(),
            ratedGame,
            visitedFacebookPage};
}

std::string ProgressFile::ToJson() const {
    // Starts as an array so that a record without completed levels writes []; an untouched Json
    // value would write null, which FromJson rejects.
    Json completed = Json::array();
    for (const LevelId& level : completedLevels) {
        // Uses the JSON conversion of LevelId, which has to write the keys packNo and levelNo that
        // ReadLevelId looks up.
        completed.push_back(level);
    }
    Json json = Json::object();
    json["currentLevel"] = currentLevel;
    json["completedLevels"] = std::move(completed);
    json["coins"] = coins;
    json["videoHints"] = Json::object();
    json["videoHints"]["remaining"] = videoHints.Remaining();
    json["videoHints"]["depletionTime"] = videoHints.DepletionTime();
    json["ratedGame"] = ratedGame;
    json["visitedFacebookPage"] = visitedFacebookPage;
    return json.dump();
}

ProgressFile ProgressFile::FromJson(std::string_view text) {
    Json json;
    try {
        json = Engine::ParseBoundedJson<Json>(text);
    } catch (const Json::exception&) {
        throw ProgressFormatError("Not JSON");
    } catch (const Engine::JsonLimitError&) {
        throw ProgressFormatError("Not JSON");
    }
    if (!json.is_object()) {
        throw ProgressFormatError("Not a JSON object");
    }
    const Json& completed = Member(json, "completedLevels");
    if (!completed.is_array()) {
        throw ProgressFormatError("Not an array: completedLevels");
    }
    std::vector<LevelId> completedLevels;
    for (const Json& entry : completed) {
        if (!entry.is_object()) {
            throw ProgressFormatError("Not an object: completedLevels entry");
        }
        completedLevels.push_back(ReadLevelId(entry));
    }
    const Json& videoHints = ReadObject(json, "videoHints");
    // Values reach the constructor by position, so swapping the two booleans would still compile.
    // The braces evaluate from left to right, and the first bad field decides the message.
    return {ReadLevelId(ReadObject(json, "currentLevel")),
            std::move(completedLevels),
            ReadInteger<std::int32_t>(json, "coins"),
            {ReadInteger<std::int32_t>(videoHints, "remaining"),
             ReadInteger<std::int64_t>(videoHints, "depletionTime")},
            ReadBoolean(json, "ratedGame"),
            ReadBoolean(json, "visitedFacebookPage")};
}

}  // namespace Game::Persistence
