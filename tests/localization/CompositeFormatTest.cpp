// Composite formatting: placeholders, alignment, number formats, brace escapes, bad templates.
#include "localization/CompositeFormat.h"

#include <gtest/gtest.h>

namespace {

using Tolvik::Assets::Texts::Core::CompositeFormat;
using Tolvik::Assets::Texts::Core::FormatArgument;
using Tolvik::Assets::Texts::Core::FormatError;

// Format resolves a template from left to right. In "{{{0}}}" with 7, the first two braces give
// "{", then {0} gives 7, then "}}" gives "}". The number format is applied before the alignment:
// "{0,5:D3}" with 4 becomes "004" and is then padded to "  004". D counts digits without the sign,
// so -7 under D3 is "-007". Width counts characters, not bytes: "日本" is six bytes long but still
// gets two spaces to reach 4.
TEST(CompositeFormat, FillsPlaceholdersAsThePlatformDoes) {
    const struct {
        const char* format;
        // Surplus values are ignored, as "unused values" shows; a missing value is an error,
        // covered by the next test.
        std::vector<FormatArgument> args;
        const char* expected;
    } cases[] = {
        {"{0} / {1}", {12, 20}, "12 / 20"},
        {"Level {0}-{1}", {2, 7}, "Level 2-7"},
        {"{1}は{0}", {"a", "b"}, "bはa"},
        {"{0}{0}{0}", {-5}, "-5-5-5"},
        {"no placeholders", {}, "no placeholders"},
        {"unused values", {1, 2}, "unused values"},
        {"", {}, ""},
        // Doubled braces are the braces themselves.
        {"{{0}}", {9}, "{0}"},
        {"{{{0}}}", {7}, "{7}"},
        {"}}{{", {}, "}{"},
        // Alignment pads with spaces to a width in characters.
        {"[{0,4}]", {"ab"}, "[  ab]"},
        {"[{0,-4}]", {"ab"}, "[ab  ]"},
        {"[{0,2}]", {"abcd"}, "[abcd]"},
        {"[{0,4}]", {"日本"}, "[  日本]"},
        {"[{0 , -3 }]", {1}, "[1  ]"},
        // D and Dn pad integers with zeros; a format on a text is ignored.
        {"{0:D2}:{1:d2}", {5, 42}, "05:42"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:D}", {123}, "123"},
        {"{0,5:D3}", {4}, "  004"},
        {"{0:D2}", {"x"}, "x"},
        {"{0}", {std::int64_t{1} << 40}, "1099511627776"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompositeFormat::Format(c.format, c.args), c.expected) << c.format;
    }
}

TEST(CompositeFormat, ABadTemplateSaysWhatIsWrong) {
    const struct {
        const char* format;
        std::vector<FormatArgument> args;
        // A fragment that must occur somewhere in the message. Positions count from zero: in
        // "Level {0" the brace is at 6.
        const char* mentions;
    } cases[] = {
        {"Level {0", {1}, "unclosed '{' at position 6"},
        {"{", {}, "unclosed '{'"},
        {"a } b", {}, "unmatched '}' at position 2"},
        {"{}", {}, "needs a number"},
        {"{ 0}", {1}, "needs a number"},
        {"{x}", {}, "needs a number"},
        {"{-1}", {1}, "needs a number"},
        {"{0,}", {1}, "alignment needs a number"},
        {"{0;1}", {1}, "unexpected ';'"},
        {"{0:{}", {1}, "'{' inside the placeholder"},
        {"{1}", {"only one"}, "placeholder {1} has no value (1 value given)"},
        {"{0}", {}, "placeholder {0} has no value (0 values given)"},
        {"{1000000}", {}, "number too large"},
        {"{0,1000000}", {1}, "number too large"},
        {"{0:X4}", {255}, "unsupported number format \"X4\" in {0}"},
        {"{0:D200}", {1}, "unsupported number format"},
    };
    for (const auto& c : cases) {
        try {
            const std::string result = CompositeFormat::Format(c.format, c.args);
            // Reached only when nothing was thrown. The failure is recorded without ending the
            // test, so the remaining rows still run.
            ADD_FAILURE() << c.format << " gave " << result;
        } catch (const FormatError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
            // rfind with start 0 can match only at the very beginning, which makes this a prefix
            // check.
            EXPECT_EQ(message.rfind("Invalid template: ", 0), 0u) << message;
            EXPECT_NE(message.find(std::string("\"") + c.format + "\""), std::string::npos)
                << message;
        }
    }
}

// Placeholders needs no values. An index used twice is listed once, alignment and format are left
// out, and lower indexes that don't occur are not filled in: "{3}" gives just 3.
TEST(CompositeFormat, PlaceholdersListsTheIndexesUsed) {
    EXPECT_EQ(CompositeFormat::Placeholders("{1} then {0} and {1,3:D2}"), (std::set<int>{0, 1}));
    EXPECT_EQ(CompositeFormat::Placeholders("{{0}} is no placeholder"), std::set<int>{});
    EXPECT_EQ(CompositeFormat::Placeholders("{3}"), std::set<int>{3});
    // Listing the indexes still parses the template, so broken braces throw here just as they do
    // in Format.
    EXPECT_THROW(CompositeFormat::Placeholders("{0"), FormatError);
    EXPECT_THROW(CompositeFormat::Placeholders("}"), FormatError);
}

}  // namespace
