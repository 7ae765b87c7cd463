/*
 * Turns a level's two numbers into an analytics number, a display text, a hash and JSON. The
 * overloads for the plain and the ordered JSON type forward to one pair of templates, so both
 * share one form and one set of checks.
 */
#include "board/LevelId.h"

#include <nlohmann/json.hpp>

namespace Tolvik::Levels::Core {

std::int32_t LevelId::AnalyticsIndex() const {
    // 2-15 gives 2015. Numbers stay distinct between packs only while levelNo is below 1000:
    // 2-1015 would give 3015, the same as 3-15.
    return packNo == 1 ? levelNo : packNo * 1000 + levelNo;
}

std::string LevelId::DebugOutput() const {
    return std::to_string(packNo) + "-" + std::to_string(levelNo);
}

std::int32_t LevelId::GetHashCode() const {
    // Unsigned, because signed overflow is undefined. 2-15 gives 794 XOR 15 = 789.
    const auto product = static_cast<std::uint32_t>(packNo) * 397u;
    return static_cast<std::int32_t>(product ^ static_cast<std::uint32_t>(levelNo));
}

namespace {

template <class Json>
void WriteLevelId(Json& json, const LevelId& id) {
    json = Json::object();
    json["packNo"] = id.packNo;
    json["levelNo"] = id.levelNo;
}

template <class Json>
std::int32_t ReadInt(const Json& json, const char* key) {
    const Json& value = json.at(key);
    // Without this check get would silently cut 1.5 down to 1.
    if (!value.is_number_integer()) {
        throw nlohmann::json::type_error::create(
            302, std::string("LevelId.") + key + " is not an integer", &value);
    }
    return value.template get<std::int32_t>();
}

template <class Json>
void ReadLevelId(const Json& json, LevelId& id) {
    id = LevelId(ReadInt(json, "packNo"), ReadInt(json, "levelNo"));
}

}  // namespace

void to_json(nlohmann::json& json, const LevelId& id) {
    WriteLevelId(json, id);
}
void from_json(const nlohmann::json& json, LevelId& id) {
    ReadLevelId(json, id);
}
void to_json(nlohmann::ordered_json& json, const LevelId& id) {
    WriteLevelId(json, id);
}
void from_json(const nlohmann::ordered_json& json, LevelId& id) {
    ReadLevelId(json, id);
}

}  // namespace Tolvik::Levels::Core
