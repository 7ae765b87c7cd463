// Composite formatting: "{0}", "{1,5}", "{2:D2}" replaced by values, "{{" and "}}" as braces.
#pragma once

#include <concepts>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvik::Assets::Texts::Core {

// A template that cannot be formatted: a stray brace, a placeholder that is not a number, or a
// placeholder with no value.
class FormatError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// One value for a placeholder: a text, or an integer written in plain decimal.
class FormatArgument {
  public:
    FormatArgument(std::string text) : text(std::move(text)) {}
    FormatArgument(const char* text) : text(text) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArgument(T number)
        : text(std::to_string(number)), integer(true), number(static_cast<std::int64_t>(number)) {}

    const std::string& Text() const { return text; }
    bool IsInteger() const { return integer; }
    std::int64_t Number() const { return number; }

  private:
    std::string text;
    bool integer = false;
    std::int64_t number = 0;
};

// The format items work as the platform's composite formatting defines them:
//   {index[,alignment][:format]}
// index and alignment are decimal numbers below 1,000,000; a positive alignment pads on the left,
// a negative one on the right, counting characters (code points). The only format is D or Dn for
// integers (at least n digits, zero-padded); a format given for a text is ignored.
struct CompositeFormat {
    static constexpr int MAX_NUMBER = 1'000'000;

    // Throws FormatError "Invalid template: " followed by the problem and the template.
    static std::string Format(std::string_view format, const std::vector<FormatArgument>& args);
    // The indexes that the template's placeholders use. Throws FormatError as Format does, except
    // that no values are needed.
    static std::set<int> Placeholders(std::string_view format);
};

}  // namespace Tolvik::Assets::Texts::Core
