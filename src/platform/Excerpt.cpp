// Cutting long values in messages.
#include "platform/Excerpt.h"

namespace Engine {

namespace {

// UTF-8 continuation bytes have 10 as their top two bits: in "é" (C3 A9), A9 masks to 80 and C3 to
// C0, so only C3 counts as a character.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string Excerpt(std::string_view value, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (IsContinuationByte(value[i])) {
            continue;
        }
        // Cuts only when a character beyond the limit begins: with limit 3, "abc" comes back
        // whole, and "abcd" stops at i = 3.
        if (characters == limit) {
            return std::string(value.substr(0, i)) + "…";
        }
        ++characters;
    }
    return std::string(value);
}

std::string ExcerptQuoted(std::string_view message, std::size_t limit) {
    std::string result;
    std::size_t i = 0;
    while (i < message.size()) {
        const char c = message[i];
        if (c != '\'' && c != '"') {
            result += c;
            ++i;
            continue;
        }
        // Only the same kind of quote closes a run, so double quotes inside single ones are cut
        // with it.
        const std::size_t close = message.find(c, i + 1);
        if (close == std::string_view::npos) {
            // An unclosed quote runs to the end of the message.
            result += c;
            result += Excerpt(message.substr(i + 1), limit);
            break;
        }
        result += c;
        result += Excerpt(message.substr(i + 1, close - i - 1), limit);
        result += c;
        i = close + 1;
    }
    return result;
}

}  // namespace Engine
