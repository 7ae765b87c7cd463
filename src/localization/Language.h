// The table of the thirteen languages, and how system languages map to them.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LanguageEnum.h"
#include "platform/Input.h"
#include "platform/SystemLanguage.h"

namespace Tolvik::Utilities::Core {

// One language. Exactly thirteen exist, reached through EN() ... KO(); they are neither copied
// nor moved, so a language is passed as `const Language&` and compared by address.
class Language {
  public:
    using SystemLanguage = Engine::SystemLanguage;
    static constexpr std::size_t COUNT = 13;

    const std::string isoCode;
    const LanguageEnum enumValue;
    // A development hotkey; the game never reads it.
    const Engine::KeyCode toggleKeyCode;
    const std::vector<SystemLanguage> systemLanguages;

    // Throws std::invalid_argument "At least one SystemLanguage needs to be specified" when
    // `systemLanguages` is empty.
    Language(std::string isoCode, LanguageEnum enumValue, Engine::KeyCode toggleKeyCode,
             std::vector<SystemLanguage> systemLanguages);
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    static const Language& EN();
    static const Language& SV();
    static const Language& DE();
    static const Language& FR();
    static const Language& ES();
    static const Language& PT();
    static const Language& IT();
    static const Language& RU();
    static const Language& TH();
    static const Language& ID();
    static const Language& ZH();
    static const Language& JA();
    static const Language& KO();
    // The thirteen, in table order.
    static const std::array<const Language*, COUNT>& ALL();
    static const std::map<SystemLanguage, const Language*>& PER_SYSTEM_LANGUAGE();
    static const std::map<LanguageEnum, const Language*>& PER_ENUM();

    // The language of a system language; one with no entry is EN, and that mapping is added so
    // that later lookups find it directly.
    static const Language& ForSystemLanguage(SystemLanguage systemLanguage);
    // Throws std::invalid_argument "No language for enum value: " for a value outside the table.
    static const Language& ForEnum(LanguageEnum langEnum);
    // The first language of ALL with that ISO code, or nullptr.
    static const Language* ForIsoCode(std::string_view isoCode);
    // "en, sv, de, ...": the codes of ALL, for messages.
    static std::string IsoCodeList();

    // Fills the two maps from `all` in order. Throws std::invalid_argument "Several languages
    // mapping to same enum value: " or "Several languages mapping to same system language: "
    // followed by the value's name.
    static void BuildMaps(const std::vector<const Language*>& all,
                          std::map<LanguageEnum, const Language*>& perEnum,
                          std::map<SystemLanguage, const Language*>& perSystemLanguage);

    friend bool operator==(const Language& a, const Language& b) { return &a == &b; }
};

}  // namespace Tolvik::Utilities::Core
