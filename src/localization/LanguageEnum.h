// The thirteen languages of the game as stored values.
#pragma once

#include <cstdint>
#include <string>

// Values are stored (preferences, editor data) and never change.
enum class LanguageEnum : std::int32_t {
    en = 0,
    sv = 1,
    de = 2,
    fr = 3,
    es = 4,
    pt = 5,
    it = 6,
    ru = 7,
    th = 8,
    id = 9,
    zh = 10,
    ja = 11,
    ko = 12,
};

// The value's name ("en", "sv", ...); the number in decimal for a value outside the thirteen.
std::string LanguageEnumName(LanguageEnum value);
