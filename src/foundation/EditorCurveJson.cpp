/*
 * Converts curves and the two curve definitions to and from JSON. The templates in the unnamed
 * namespace hold the logic once for both nlohmann::json and ordered_json, and the functions after
 * them only choose the type. Reading a definition passes its curve through CurveOrNone to
 * CurveFromJson, which takes each key's numbers through AsFloat. Writing runs the other way, with
 * floats going through WriteFloat. The readers build a complete result before assigning it, so a
 * failed read leaves the target as it was.
 */
#include "foundation/EditorCurveJson.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/FormatFloat.h"

namespace Tolvik::Data::Curves {

namespace {

// A JSON number that fits a float, or none.
template <typename Json>
std::optional<float> AsFloat(const Json& json) {
    if (!json.is_number()) {
        return std::nullopt;
    }
    double value = json.template get<double>();
    // The range is tested before the cast, because converting a double beyond the float range is
    // undefined. For example, 1e39 is a finite double but yields none.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// A key needs all four numbers; the message shows the whole key.
template <typename Json>
float ReadKeyFloat(const Json& key, const char* name) {
    auto it = key.find(name);
    // A missing number and one of the wrong type end in the same exception.
    std::optional<float> value = it != key.end() ? AsFloat(*it) : std::nullopt;
    if (!value) {
        throw std::invalid_argument("Invalid curve key: " + key.dump());
    }
    return *value;
}

// A definition's numbers may be left out; the message names the field and shows its value.
template <typename Json>
float ReadFieldOr(const Json& json, const char* name, float fallback) {
    auto it = json.find(name);
    // Only an absent field takes the fallback. One that is present but null fails in AsFloat and
    // throws.
    if (it == json.end()) {
        return fallback;
    }
    std::optional<float> value = AsFloat(*it);
    if (!value) {
        throw std::invalid_argument(std::string("Invalid curve definition ") + name + ": " +
                                    it->dump());
    }
    return *value;
}

// Stores the float's shortest decimal form, so 0.3f is written as 0.3 and not as the double
// nearest to it; whole numbers are written without a fraction.
template <typename Json>
Json WriteFloat(float value) {
    // The library would print NaN or infinity as null, which AsFloat rejects on reading, so the
    // write fails instead.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("Not representable in JSON: " + FormatFloat(value));
    }
    // The bound keeps the cast well inside the int64 range; 2.0f is stored as the integer 2.
    if (value == std::trunc(value) && std::fabs(value) < 1e15f) {
        return Json(static_cast<std::int64_t>(value));
    }
    // The text is parsed back so that the record holds a JSON number and not a string.
    return Json(std::strtod(FormatFloat(value).c_str(), nullptr));
}

template <typename Json>
Core::EditorCurve CurveFromJson(const Json& json) {
    // The order matters: at() is reached only once the object is known to have "keys", so a
    // malformed curve gives this message and not one of the library's own exceptions. An empty
    // array passes and makes a curve without keys.
    if (!json.is_object() || !json.contains("keys") || !json.at("keys").is_array()) {
        throw std::invalid_argument("Invalid curve: " + json.dump());
    }
    std::vector<Core::Keyframe> keys;
    keys.reserve(json.at("keys").size());
    for (const Json& key : json.at("keys")) {
        if (!key.is_object()) {
            throw std::invalid_argument("Invalid curve key: " + key.dump());
        }
        keys.push_back({ReadKeyFloat(key, "time"), ReadKeyFloat(key, "value"),
                        ReadKeyFloat(key, "inTangent"), ReadKeyFloat(key, "outTangent")});
    }
    // The constructor sorts, so keys may stand in any order in the record.
    return Core::EditorCurve(std::move(keys));
}

// Keys come out in time order, whatever order they were read in. A curve without keys gives an
// empty array, which CurveFromJson accepts.
template <typename Json>
Json CurveToJson(const Core::EditorCurve& curve) {
    Json keys = Json::array();
    for (const Core::Keyframe& key : curve.GetKeys()) {
        // An ordered_json keeps the fields in the order they are set here, while a plain json
        // sorts them by name.
        Json k = Json::object();
        k["time"] = WriteFloat<Json>(key.time);
        k["value"] = WriteFloat<Json>(key.value);
        k["inTangent"] = WriteFloat<Json>(key.inTangent);
        k["outTangent"] = WriteFloat<Json>(key.outTangent);
        keys.push_back(std::move(k));
    }
    Json json = Json::object();
    json["keys"] = std::move(keys);
    return json;
}

// Only an absent "curve" means no keys; a null one reaches CurveFromJson and throws.
template <typename Json>
Core::EditorCurve CurveOrNone(const Json& json) {
    return json.contains("curve") ? CurveFromJson(json.at("curve")) : Core::EditorCurve();
}

template <typename Json>
void ReadProgress(const Json& json, Definition::ProgressCurveDefinition& d) {
    if (!json.is_object()) {
        throw std::invalid_argument("Invalid curve definition: " + json.dump());
    }
    // Starts from the struct's defaults, which serve as the fallbacks below. Values that d held
    // before are replaced, not merged, and d stays untouched if a field throws.
    Definition::ProgressCurveDefinition read;
    read.curve = CurveOrNone(json);
    read.delay = ReadFieldOr(json, "delay", read.delay);
    read.duration = ReadFieldOr(json, "duration", read.duration);
    read.linger = ReadFieldOr(json, "linger", read.linger);
    d = std::move(read);
}

// Writes each field even when it equals its default, so the record keeps its meaning if the
// defaults change.
template <typename Json>
Json WriteProgress(const Definition::ProgressCurveDefinition& d) {
    Json json = Json::object();
    json["curve"] = CurveToJson<Json>(d.curve);
    json["delay"] = WriteFloat<Json>(d.delay);
    json["duration"] = WriteFloat<Json>(d.duration);
    json["linger"] = WriteFloat<Json>(d.linger);
    return json;
}

template <typename Json>
void ReadLoopable(const Json& json, Definition::LoopableCurveDefinition& d) {
    if (!json.is_object()) {
        throw std::invalid_argument("Invalid curve definition: " + json.dump());
    }
    Definition::LoopableCurveDefinition read;
    read.curve = CurveOrNone(json);
    if (json.contains("loops")) {
        const Json& loops = json.at("loops");
        // The integer test comes first because get would convert a fraction silently; even 2.0 is
        // refused. Unsigned values above the int64 range turn negative in the conversion and fail
        // the first bound. What passes, 0 to 2147483647, fits the int read below.
        if (!loops.is_number_integer() || loops.template get<std::int64_t>() < 0 ||
            loops.template get<std::int64_t>() > std::numeric_limits<int>::max()) {
            throw std::invalid_argument("Invalid curve definition loops: " + loops.dump());
        }
        read.loops = loops.template get<int>();
    }
    read.delay = ReadFieldOr(json, "delay", read.delay);
    read.loopDelay = ReadFieldOr(json, "loopDelay", read.loopDelay);
    read.duration = ReadFieldOr(json, "duration", read.duration);
    read.loopLinger = ReadFieldOr(json, "loopLinger", read.loopLinger);
    read.linger = ReadFieldOr(json, "linger", read.linger);
    d = std::move(read);
}

template <typename Json>
Json WriteLoopable(const Definition::LoopableCurveDefinition& d) {
    Json json = Json::object();
    json["curve"] = CurveToJson<Json>(d.curve);
    // An int needs no WriteFloat, and the reader insists on an integer here.
    json["loops"] = d.loops;
    json["delay"] = WriteFloat<Json>(d.delay);
    json["loopDelay"] = WriteFloat<Json>(d.loopDelay);
    json["duration"] = WriteFloat<Json>(d.duration);
    json["loopLinger"] = WriteFloat<Json>(d.loopLinger);
    json["linger"] = WriteFloat<Json>(d.linger);
    return json;
}

}  // namespace

namespace Core {

EditorCurve EditorCurveJson::FromJson(const nlohmann::json& json) {
    return CurveFromJson(json);
}
EditorCurve EditorCurveJson::FromJson(const nlohmann::ordered_json& json) {
    return CurveFromJson(json);
}
// The JSON type appears only in the return type of CurveToJson, so it cannot be deduced and must
// be named.
nlohmann::ordered_json EditorCurveJson::ToJson(const EditorCurve& curve) {
    return CurveToJson<nlohmann::ordered_json>(curve);
}

// The library finds these hooks by argument-dependent lookup, so they must stay in the namespace
// of EditorCurve.
void from_json(const nlohmann::json& json, EditorCurve& curve) {
    curve = CurveFromJson(json);
}
void from_json(const nlohmann::ordered_json& json, EditorCurve& curve) {
    curve = CurveFromJson(json);
}
void to_json(nlohmann::json& json, const EditorCurve& curve) {
    json = CurveToJson<nlohmann::json>(curve);
}
void to_json(nlohmann::ordered_json& json, const EditorCurve& curve) {
    json = CurveToJson<nlohmann::ordered_json>(curve);
}

}  // namespace Core

namespace Definition {

// These hooks live in Definition for the same reason: lookup follows the namespace of the
// definition types.
void from_json(const nlohmann::json& json, ProgressCurveDefinition& d) {
    ReadProgress(json, d);
}
void from_json(const nlohmann::ordered_json& json, ProgressCurveDefinition& d) {
    ReadProgress(json, d);
}
void to_json(nlohmann::json& json, const ProgressCurveDefinition& d) {
    json = WriteProgress<nlohmann::json>(d);
}
void to_json(nlohmann::ordered_json& json, const ProgressCurveDefinition& d) {
    json = WriteProgress<nlohmann::ordered_json>(d);
}

void from_json(const nlohmann::json& json, LoopableCurveDefinition& d) {
    ReadLoopable(json, d);
}
void from_json(const nlohmann::ordered_json& json, LoopableCurveDefinition& d) {
    ReadLoopable(json, d);
}
void to_json(nlohmann::json& json, const LoopableCurveDefinition& d) {
    json = WriteLoopable<nlohmann::json>(d);
}
void to_json(nlohmann::ordered_json& json, const LoopableCurveDefinition& d) {
    json = WriteLoopable<nlohmann::ordered_json>(d);
}

}  // namespace Definition

}  // namespace Tolvik::Data::Curves
