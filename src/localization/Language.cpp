// The language table, built once when a language is first used.
#include "localization/Language.h"

#include <memory>
#include <stdexcept>

namespace Tolvik::Utilities::Core {

namespace {

using Engine::KeyCode;
using SL = Engine::SystemLanguage;

// Builds the thirteen Language objects once and answers lookups by enum value, system language or
// ISO code from them. The first accessor call runs the Table constructor, which creates the
// objects, collects their addresses in an array and lets BuildMaps index them by enum value and by
// system language. Later calls read that same table, so the pointers handed out stay valid and can
// be compared by address. After construction only the system language map still changes:
// ForSystemLanguage adds the fallbacks it has used.
struct Table {
    std::array<std::unique_ptr<Language>, Language::COUNT> owned;
    std::array<const Language*, Language::COUNT> all{};
    std::map<LanguageEnum, const Language*> perEnum;
    std::map<SL, const Language*> perSystemLanguage;

    Table() {
        // The order of this list is relied on elsewhere: EN() to KO() read fixed positions,
        // LocalizedTextAsset::Field matches its strings to the same positions, and text files must
        // list their languages in this order.
        owned = {
            std::make_unique<Language>("en", LanguageEnum::en, KeyCode::ALPHA1,
                                       std::vector<SL>{SL::ENGLISH}),
            std::make_unique<Language>("sv", LanguageEnum::sv, KeyCode::ALPHA2,
                                       std::vector<SL>{SL::SWEDISH}),
            std::make_unique<Language>("de", LanguageEnum::de, KeyCode::ALPHA3,
                                       std::vector<SL>{SL::GERMAN}),
            std::make_unique<Language>("fr", LanguageEnum::fr, KeyCode::ALPHA4,
                                       std::vector<SL>{SL::FRENCH}),
            std::make_unique<Language>("es", LanguageEnum::es, KeyCode::ALPHA5,
                                       std::vector<SL>{SL::SPANISH}),
            std::make_unique<Language>("pt", LanguageEnum::pt, KeyCode::ALPHA6,
                                       std::vector<SL>{SL::PORTUGUESE}),
            std::make_unique<Language>("it", LanguageEnum::it, KeyCode::ALPHA7,
                                       std::vector<SL>{SL::ITALIAN}),
            std::make_unique<Language>("ru", LanguageEnum::ru, KeyCode::ALPHA8,
                                       std::vector<SL>{SL::RUSSIAN}),
            std::make_unique<Language>("th", LanguageEnum::th, KeyCode::ALPHA9,
                                       std::vector<SL>{SL::THAI}),
            std::make_unique<Language>("id", LanguageEnum::id, KeyCode::ALPHA0,
                                       std::vector<SL>{SL::INDONESIAN}),
            std::make_unique<Language>(
                "zh", LanguageEnum::zh, KeyCode::Q,
                std::vector<SL>{SL::CHINESE, SL::CHINESE_SIMPLIFIED, SL::CHINESE_TRADITIONAL}),
            std::make_unique<Language>("ja", LanguageEnum::ja, KeyCode::W,
                                       std::vector<SL>{SL::JAPANESE}),
            std::make_unique<Language>("ko", LanguageEnum::ko, KeyCode::E,
                                       std::vector<SL>{SL::KOREAN}),
        };
        std::vector<const Language*> ordered;
        for (std::size_t i = 0; i < owned.size(); ++i) {
            all[i] = owned[i].get();
            ordered.push_back(all[i]);
        }
        // Throws when two entries share an enum value or a system language; the static table then
        // counts as not built, and the next accessor call tries again.
        Language::BuildMaps(ordered, perEnum, perSystemLanguage);
    }
};

Table& TheTable() {
    // A function-local static is built on first use, and the language makes concurrent first calls
    // wait for it. Nothing the constructor runs may come back here, for example through EN(),
    // because the table would still be under construction.
    static Table table;
    return table;
}

}  // namespace

Language::Language(std::string isoCode, LanguageEnum enumValue, Engine::KeyCode toggleKeyCode,
                   std::vector<SystemLanguage> systemLanguages)
    : isoCode(std::move(isoCode)),
      enumValue(enumValue),
      toggleKeyCode(toggleKeyCode),
      systemLanguages(std::move(systemLanguages)) {
    // Needs `this->`, because the parameter of the same name has already been moved from and no
    // longer tells whether any system languages were given.
    if (this->systemLanguages.empty()) {
        throw std::invalid_argument("At least one SystemLanguage needs to be specified");
    }
}

void Language::BuildMaps(const std::vector<const Language*>& all,
                         std::map<LanguageEnum, const Language*>& perEnum,
                         std::map<SystemLanguage, const Language*>& perSystemLanguage) {
    for (const Language* language : all) {
        // emplace keeps an existing entry and reports false, so a duplicate is noticed here
        // instead of silently replacing the earlier language.
        if (!perEnum.emplace(language->enumValue, language).second) {
            throw std::invalid_argument("Several languages mapping to same enum value: " +
                                        LanguageEnumName(language->enumValue));
        }
        // A language may claim several system languages: "zh" claims three, so the table starts
        // with 15 entries in this map against 13 in the other.
        for (const SystemLanguage systemLanguage : language->systemLanguages) {
            if (!perSystemLanguage.emplace(systemLanguage, language).second) {
                throw std::invalid_argument("Several languages mapping to same system language: " +
                                            Engine::SystemLanguageName(systemLanguage));
            }
        }
    }
}

// The accessors from here to KO() use fixed positions 0 to 12. Moving a language in the table's
// list without moving its index here would make an accessor return a different language.
const Language& Language::EN() {
    return *TheTable().all[0];
}
const Language& Language::SV() {
    return *TheTable().all[1];
}
const Language& Language::DE() {
    return *TheTable().all[2];
}
const Language& Language::FR() {
    return *TheTable().all[3];
}
const Language& Language::ES() {
    return *TheTable().all[4];
}
const Language& Language::PT() {
    return *TheTable().all[5];
}
const Language& Language::IT() {
    return *TheTable().all[6];
}
const Language& Language::RU() {
    return *TheTable().all[7];
}
const Language& Language::TH() {
    return *TheTable().all[8];
}
const Language& Language::ID() {
    return *TheTable().all[9];
}
const Language& Language::ZH() {
    return *TheTable().all[10];
}
const Language& Language::JA() {
    return *TheTable().all[11];
}
const Language& Language::KO() {
    return *TheTable().all[12];
}

const std::array<const Language*, Language::COUNT>& Language::ALL() {
    return TheTable().all;
}

// Returns the live map, so after a fallback in ForSystemLanguage it also holds system languages
// that no Language lists in its own systemLanguages.
const std::map<Engine::SystemLanguage, const Language*>& Language::PER_SYSTEM_LANGUAGE() {
    return TheTable().perSystemLanguage;
}

const std::map<LanguageEnum, const Language*>& Language::PER_ENUM() {
    return TheTable().perEnum;
}

const Language& Language::ForSystemLanguage(SystemLanguage systemLanguage) {
    auto& map = TheTable().perSystemLanguage;
    const auto found = map.find(systemLanguage);
    if (found != map.end()) {
        return *found->second;
    }
    const Language& fallback = EN();
    // The first call for an unlisted system language misses and stores EN under it; the second
    // call for the same value returns from the branch above.
    map.emplace(systemLanguage, &fallback);
    return fallback;
}

const Language& Language::ForEnum(LanguageEnum langEnum) {
    const auto& map = TheTable().perEnum;
    const auto found = map.find(langEnum);
    // An enum variable can hold a number outside the named values, such as 13 cast from stored
    // data, so a miss is possible even though each named value has an entry.
    if (found == map.end()) {
        throw std::invalid_argument("No language for enum value: " + LanguageEnumName(langEnum));
    }
    return *found->second;
}

const Language* Language::ForIsoCode(std::string_view isoCode) {
    for (const Language* language : ALL()) {
        // The comparison is exact: "sv" finds Swedish, while "SV" and an empty code give nullptr.
        if (language->isoCode == isoCode) {
            return language;
        }
    }
    return nullptr;
}

std::string Language::IsoCodeList() {
    std::string list;
    for (const Language* language : ALL()) {
        // The separator goes in front of each code but the first, so the list grows from "en" to
        // "en, sv" with no trailing comma.
        list += (list.empty() ? "" : ", ") + language->isoCode;
    }
    return list;
}

}  // namespace Tolvik::Utilities::Core
