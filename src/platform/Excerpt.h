// Offending values in messages, cut to a readable length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr std::size_t EXCERPT_LENGTH = 80;

// `value` as it stands when it has at most `limit` characters, else its first `limit`
// characters and "…". Characters are UTF-8 code points, so none is cut in half.
std::string Excerpt(std::string_view value, std::size_t limit = EXCERPT_LENGTH);

// `message` with every run between a pair of single or double quotes cut as Excerpt cuts it:
// for messages of libraries that quote the text they choked on in full.
std::string ExcerptQuoted(std::string_view message, std::size_t limit = EXCERPT_LENGTH);

}  // namespace Engine
