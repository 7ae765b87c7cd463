/*
 * Turns the text of an environment setting into 16 key bytes, or falls back to the built-in ones.
 * Configured goes through FromEnvironment, which hands non-empty text to Parse, and holds the
 * result for the rest of the process.
 */
#include "progress/ProgressKey.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Tolvik::Progress {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Outside 0 to 15, so Parse can tell a bad character from a digit.
    return -1;
}

}  // namespace

ProgressKey::Bytes ProgressKey::Default() {
    // Fixed for good: every file ever written with the default key depends on it.
    return {0xb6, 0x73, 0xf4, 0x91, 0xca, 0xdb, 0xf1, 0x7e,
            0xb8, 0x4e, 0x82, 0x6e, 0x5a, 0xe1, 0x5d, 0x30};
}

ProgressKey::Bytes ProgressKey::Parse(std::string_view hexDigits) {
    const std::string problem =
        std::string(ENVIRONMENT_VARIABLE) + " must be exactly 32 hex digits (16 bytes)";
    Bytes key{};
    if (hexDigits.size() != key.size() * 2) {
        throw std::invalid_argument(problem);
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        const int high = HexValue(hexDigits[2 * i]);
        const int low = HexValue(hexDigits[2 * i + 1]);
        if (high < 0 || low < 0) {
            throw std::invalid_argument(problem);
        }
        // The first digit of a pair is the high half: "2f" gives 2 * 16 + 15 = 47.
        key[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return key;
}

ProgressKey::Bytes ProgressKey::FromEnvironment() {
    const char* value = std::getenv(ENVIRONMENT_VARIABLE);
    if (value == nullptr || *value == '\0') {
        return Default();
    }
    return Parse(value);
}

const ProgressKey::Bytes& ProgressKey::Configured() {
    // If Parse throws, the static stays uninitialised and the next call reads the setting again.
    static const Bytes key = FromEnvironment();
    return key;
}

}  // namespace Tolvik::Progress
