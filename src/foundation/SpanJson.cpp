/*
 * Converts float and integer spans to and from JSON objects, for both the plain and the
 * order-keeping JSON type. The public overloads are thin; templates hold the logic once for both
 * types, the readers checking one end at a time and the writers building the whole object. Both
 * ends are read before the span is assigned, so a bad record throws and leaves the target as it
 * was.
 */
#include "foundation/SpanJson.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "foundation/FormatFloat.h"

namespace Tolvik::Data::Core {

namespace {

template <typename Json>
float ReadEnd(const Json& json, const char* name) {
    // Anything but an object counts as lacking the member and ends in the same error as a missing
    // key.
    auto it = json.is_object() ? json.find(name) : json.end();
    if (it == json.end() || !it->is_number()) {
        throw std::invalid_argument("Invalid span: " + json.dump());
    }
    double value = it->template get<double>();
    // Tested as a double, before narrowing: 1e39 is finite here but lies beyond the largest float,
    // about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        throw std::invalid_argument("Invalid span: " + json.dump());
    }
    return static_cast<float>(value);
}

template <typename Json>
int ReadIntEnd(const Json& json, const char* name) {
    // Integers only: the parser stores 2.0 as a floating-point number, so it is refused. The
    // 64-bit value is compared before narrowing, since 4294967297 cut to an int would read as 1.
    auto it = json.is_object() ? json.find(name) : json.end();
    if (it == json.end() || !it->is_number_integer() ||
        it->template get<std::int64_t>() < std::numeric_limits<int>::min() ||
        it->template get<std::int64_t>() > std::numeric_limits<int>::max()) {
        throw std::invalid_argument("Invalid span: " + json.dump());
    }
    return it->template get<int>();
}

// The float's shortest decimal form, so 0.3f is written as 0.3.
template <typename Json>
Json WriteEnd(float value) {
    // JSON has no infinity or NaN; the library would dump them as null, which ReadEnd refuses.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("Not representable in JSON: " + FormatFloat(value));
    }
    // Whole values are written as integers, 2 rather than 2.0; the bound keeps the cast well
    // within 64 bits.
    if (value == std::trunc(value) && std::fabs(value) < 1e15f) {
        return Json(static_cast<std::int64_t>(value));
    }
    // Widening 0.3f directly would give 0.30000001192092896; going through the text gives the
    // double nearest to 0.3.
    return Json(std::strtod(FormatFloat(value).c_str(), nullptr));
}

template <typename Json>
Json WriteSpan(const Span& span) {
    Json json = Json::object();
    // An ordered_json keeps insertion order, so "from" has to be set first to be written first.
    json["from"] = WriteEnd<Json>(span.from);
    json["to"] = WriteEnd<Json>(span.to);
    return json;
}

template <typename Json>
Json WriteIntSpan(const IntSpan& span) {
    Json json = Json::object();
    json["from"] = span.from;
    json["to"] = span.to;
    return json;
}

}  // namespace

void from_json(const nlohmann::json& json, Span& span) {
    span = Span(ReadEnd(json, "from"), ReadEnd(json, "to"));
}
void from_json(const nlohmann::ordered_json& json, Span& span) {
    span = Span(ReadEnd(json, "from"), ReadEnd(json, "to"));
}
void to_json(nlohmann::json& json, const Span& span) {
    json = WriteSpan<nlohmann::json>(span);
}
void to_json(nlohmann::ordered_json& json, const Span& span) {
    json = WriteSpan<nlohmann::ordered_json>(span);
}

void from_json(const nlohmann::json& json, IntSpan& span) {
    span = IntSpan(ReadIntEnd(json, "from"), ReadIntEnd(json, "to"));
}
void from_json(const nlohmann::ordered_json& json, IntSpan& span) {
    span = IntSpan(ReadIntEnd(json, "from"), ReadIntEnd(json, "to"));
}
void to_json(nlohmann::json& json, const IntSpan& span) {
    json = WriteIntSpan<nlohmann::json>(span);
}
void to_json(nlohmann::ordered_json& json, const IntSpan& span) {
    json = WriteIntSpan<nlohmann::ordered_json>(span);
}

}  // namespace Tolvik::Data::Core
