// What the strict record readers check first in every object: that it holds no key they do not
// know, so a misspelt field is an error instead of a silent default.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

namespace Engine {

// The first key of `object` (a JSON object) that is not among `keys`, if there is one.
template <class Json>
std::optional<std::string> UnknownKey(const Json& object, std::initializer_list<const char*> keys) {
    for (const auto& item : object.items()) {
        if (std::none_of(keys.begin(), keys.end(),
                         [&](const char* key) { return item.key() == key; })) {
            return item.key();
        }
    }
    return std::nullopt;
}

}  // namespace Engine
