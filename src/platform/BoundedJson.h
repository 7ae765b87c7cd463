// JSON parsing of outside text with limits checked while parsing: a nesting depth, and on
// request no key twice in one object.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Excerpt.h"

namespace Engine {

// No record of ours nests this deep; deeper text is refused before it is built.
inline constexpr int MAX_JSON_DEPTH = 64;

// Text that breaks a limit. The message says which.
class JsonLimitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class DuplicateKeys { ALLOWED, REFUSED };

// Parses `text` like Json::parse, but refuses arrays and objects nested deeper than
// MAX_JSON_DEPTH and, with DuplicateKeys::REFUSED, an object that holds a key twice. Both are
// refused as the parser meets them, so a huge nesting costs nothing. Malformed JSON throws the
// parser's own exception; a broken limit throws JsonLimitError.
template <class Json = nlohmann::json>
Json ParseBoundedJson(std::string_view text, DuplicateKeys duplicates = DuplicateKeys::ALLOWED) {
    // The keys seen so far in each object being read, innermost last.
    std::vector<std::set<std::string>> keys;
    const auto callback = [&](int depth, typename Json::parse_event_t event, Json& parsed) {
        using Event = typename Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // `depth` counts the containers around this one.
                if (depth >= MAX_JSON_DEPTH) {
                    throw JsonLimitError("nested deeper than " + std::to_string(MAX_JSON_DEPTH) +
                                         " levels");
                }
                if (event == Event::object_start && duplicates == DuplicateKeys::REFUSED) {
                    keys.emplace_back();
                }
                break;
            case Event::object_end:
                if (duplicates == DuplicateKeys::REFUSED && !keys.empty()) {
                    keys.pop_back();
                }
                break;
            case Event::key:
                if (duplicates == DuplicateKeys::REFUSED && !keys.empty() &&
                    !keys.back().insert(parsed.template get<std::string>()).second) {
                    throw JsonLimitError("key \"" + Excerpt(parsed.template get<std::string>()) +
                                         "\" appears twice in one object");
                }
                break;
            default:
                break;
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), callback);
}

}  // namespace Engine
