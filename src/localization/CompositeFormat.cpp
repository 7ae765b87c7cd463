// Parses and fills composite-format templates.
#include "localization/CompositeFormat.h"

#include <functional>

namespace Tolvik::Assets::Texts::Core {

namespace {

// One placeholder of a template: "{0,-5:D3}" gives index 0, alignment -5 and format "D3". A
// negative alignment puts the text at the left of its width. The format is a view into the
// template, so an Item must not outlive the template's text.
struct Item {
    int index = 0;
    int alignment = 0;
    std::string_view format;
    std::size_t position = 0;  // of the opening brace
};

[[noreturn]] void Fail(std::string_view format, const std::string& problem) {
    throw FormatError("Invalid template: " + problem + " in \"" + std::string(format) + "\"");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads digits at `i`; fails past MAX_NUMBER.
int ReadNumber(std::string_view format, std::size_t& i) {
    // Without a digit at `i` the result is 0 and `i` does not move, so callers check for a digit
    // first.
    int value = 0;
    while (i < format.size() && IsDigit(format[i])) {
        value = value * 10 + (format[i] - '0');
        // A value equal to MAX_NUMBER already fails. Testing after each digit ends a long run
        // early instead of letting the value keep growing.
        if (value >= CompositeFormat::MAX_NUMBER) {
            Fail(format, "number too large at position " + std::to_string(i));
        }
        ++i;
    }
    return value;
}

void SkipSpaces(std::string_view format, std::size_t& i) {
    while (i < format.size() && format[i] == ' ') {
        ++i;
    }
}

// Walks the template: literal runs (with the brace escapes resolved) and format items.
void Parse(std::string_view format, const std::function<void(std::string_view)>& literal,
           const std::function<void(const Item&)>& item) {
    std::size_t i = 0;
    // Start of the literal text not yet handed over; it moves past each escape and placeholder as
    // they are dealt with.
    std::size_t runStart = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            ++i;
            continue;
        }
        // The run can be empty, as between the two items of "{0}{1}".
        literal(format.substr(runStart, i - runStart));
        // Escapes are resolved before placeholders, from left to right: "{{{0}}}" gives a literal
        // "{", then item 0, then a literal "}".
        if (i + 1 < format.size() && format[i + 1] == c) {
            literal(format.substr(i, 1));  // a doubled brace is the brace itself
            i += 2;
            runStart = i;
            continue;
        }
        if (c == '}') {
            Fail(format, "unmatched '}' at position " + std::to_string(i));
        }
        Item parsed;
        parsed.position = i;
        ++i;
        if (i >= format.size()) {
            Fail(format, "unclosed '{' at position " + std::to_string(parsed.position));
        }
        if (!IsDigit(format[i])) {
            Fail(format, "a placeholder needs a number after '{' at position " +
                             std::to_string(parsed.position));
        }
        parsed.index = ReadNumber(format, i);
        // Spaces are accepted after the index and around the alignment, but not before the index:
        // "{0 , 5}" parses and "{ 0}" fails.
        SkipSpaces(format, i);
        if (i < format.size() && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            const bool left = i < format.size() && format[i] == '-';
            if (left) {
                ++i;
            }
            if (i >= format.size() || !IsDigit(format[i])) {
                Fail(format, "an alignment needs a number at position " + std::to_string(i));
            }
            parsed.alignment = ReadNumber(format, i) * (left ? -1 : 1);
            SkipSpaces(format, i);
        }
        if (i < format.size() && format[i] == ':') {
            // The format is taken as it stands, spaces included, up to the first '}'. A doubled
            // brace is no escape here: in "{0:D2}}" the first one closes the item and the second
            // fails as unmatched.
            const std::size_t start = ++i;
            while (i < format.size() && format[i] != '}') {
                if (format[i] == '{') {
                    Fail(format, "'{' inside the placeholder at position " +
                                     std::to_string(parsed.position));
                }
                ++i;
            }
            parsed.format = format.substr(start, i - start);
        }
        if (i >= format.size()) {
            Fail(format, "unclosed '{' at position " + std::to_string(parsed.position));
        }
        if (format[i] != '}') {
            Fail(format, "unexpected '" + std::string(1, format[i]) + "' in the placeholder at " +
                             "position " + std::to_string(parsed.position));
        }
        ++i;
        runStart = i;
        item(parsed);
    }
    literal(format.substr(runStart));
}

// Characters in UTF-8 text: bytes that do not continue a sequence.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have the form 10xxxxxx. The two bytes of "é", C3 A9, count as one
        // because A9 is skipped.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

std::string Apply(std::string_view format, const Item& item, const FormatArgument& arg) {
    std::string text = arg.Text();
    // A format on an argument that is not an integer is ignored, not refused.
    if (!item.format.empty() && arg.IsInteger()) {
        const std::string_view pattern = item.format;
        std::size_t i = 1;
        // "D", "d3" and "D12" pass, while "X2" and "D100" fail.
        if ((pattern[0] != 'D' && pattern[0] != 'd') ||
            (pattern.size() > 1 && !IsDigit(pattern[1])) || pattern.size() > 3) {
            Fail(format, "unsupported number format \"" + std::string(pattern) + "\" in {" +
                             std::to_string(item.index) + "}");
        }
        const std::size_t digits =
            pattern.size() > 1 ? static_cast<std::size_t>(ReadNumber(pattern, i)) : 0;
        const bool negative = arg.Number() < 0;
        // The sign is taken off so that the zeros go behind it and do not count it: -5 with "D3"
        // becomes "-005". A number with more digits than asked for keeps them all.
        std::string magnitude = negative ? text.substr(1) : text;
        if (magnitude.size() < digits) {
            magnitude.insert(0, digits - magnitude.size(), '0');
        }
        text = (negative ? "-" : "") + magnitude;
    }
    // Measured after the zeros are added, so they count towards the width. "42" with alignment 5
    // gets three spaces in front, with -5 three behind; without an alignment the width is 0 and
    // nothing is added. Longer text is never cut.
    const std::size_t width =
        static_cast<std::size_t>(item.alignment < 0 ? -item.alignment : item.alignment);
    const std::size_t length = CodePoints(text);
    if (length < width) {
        const std::string padding(width - length, ' ');
        text = item.alignment < 0 ? text + padding : padding + text;
    }
    return text;
}

}  // namespace

std::string CompositeFormat::Format(std::string_view format,
                                    const std::vector<FormatArgument>& args) {
    std::string result;
    Parse(
        format, [&](std::string_view run) { result += run; },
        [&](const Item& item) {
            // Only placeholders in use are checked, so surplus arguments go unnoticed. The index
            // is never negative, as it is read from digits alone, which makes the cast sound.
            if (static_cast<std::size_t>(item.index) >= args.size()) {
                Fail(format, "placeholder {" + std::to_string(item.index) + "} has no value (" +
                                 std::to_string(args.size()) +
                                 (args.size() == 1 ? " value" : " values") + " given)");
            }
            result += Apply(format, item, args[static_cast<std::size_t>(item.index)]);
        });
    return result;
}

std::set<int> CompositeFormat::Placeholders(std::string_view format) {
    std::set<int> indexes;
    // Goes through the same Parse as Format, so a malformed template throws here too. No arguments
    // are needed, and an index used twice appears once in the set.
    Parse(
        format, [](std::string_view) {}, [&](const Item& item) { indexes.insert(item.index); });
    return indexes;
}

}  // namespace Tolvik::Assets::Texts::Core
