// The language table: its order, its maps, its errors, and how system languages land on it.
#include "localization/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "localization/LanguageEnum.h"

namespace {

using Engine::KeyCode;
using Engine::SystemLanguage;
using Tolvik::Utilities::Core::Language;

// Position in the table is the common key: the expected row, the named accessor, the enum value
// and the entry in ALL() must agree for each index. Inserting or moving a language therefore means
// changing all of them together, and the enum too.
TEST(Language, TheTableInItsOrder) {
    const struct {
        const char* isoCode;
        KeyCode key;
        std::vector<SystemLanguage> systemLanguages;
    } table[] = {
        {"en", KeyCode::ALPHA1, {SystemLanguage::ENGLISH}},
        {"sv", KeyCode::ALPHA2, {SystemLanguage::SWEDISH}},
        {"de", KeyCode::ALPHA3, {SystemLanguage::GERMAN}},
        {"fr", KeyCode::ALPHA4, {SystemLanguage::FRENCH}},
        {"es", KeyCode::ALPHA5, {SystemLanguage::SPANISH}},
        {"pt", KeyCode::ALPHA6, {SystemLanguage::PORTUGUESE}},
        {"it", KeyCode::ALPHA7, {SystemLanguage::ITALIAN}},
        {"ru", KeyCode::ALPHA8, {SystemLanguage::RUSSIAN}},
        {"th", KeyCode::ALPHA9, {SystemLanguage::THAI}},
        {"id", KeyCode::ALPHA0, {SystemLanguage::INDONESIAN}},
        {"zh",
         KeyCode::Q,
         {SystemLanguage::CHINESE, SystemLanguage::CHINESE_SIMPLIFIED,
          SystemLanguage::CHINESE_TRADITIONAL}},
        {"ja", KeyCode::W, {SystemLanguage::JAPANESE}},
        {"ko", KeyCode::E, {SystemLanguage::KOREAN}},
    };
    const auto& all = Language::ALL();
    // An assertion rather than an expectation, because the loop indexes table and fields by the
    // size of ALL() and would otherwise read past their ends.
    ASSERT_EQ(all.size(), std::size(table));
    const Language* fields[] = {&Language::EN(), &Language::SV(), &Language::DE(), &Language::FR(),
                                &Language::ES(), &Language::PT(), &Language::IT(), &Language::RU(),
                                &Language::TH(), &Language::ID(), &Language::ZH(), &Language::JA(),
                                &Language::KO()};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Language& language = *all[i];
        EXPECT_EQ(&language, fields[i]);
        EXPECT_EQ(language.isoCode, table[i].isoCode);
        // The enum's number is the position, so "ja" in twelfth place has the value 11.
        EXPECT_EQ(static_cast<int>(language.enumValue), static_cast<int>(i));
        // The enumerators are named after the ISO codes, which ties the two spellings together.
        EXPECT_EQ(LanguageEnumName(language.enumValue), table[i].isoCode);
        EXPECT_EQ(language.toggleKeyCode, table[i].key) << language.isoCode;
        EXPECT_EQ(language.systemLanguages, table[i].systemLanguages) << language.isoCode;
        EXPECT_EQ(&Language::ForEnum(language.enumValue), &language);
        EXPECT_EQ(Language::ForIsoCode(language.isoCode), &language);
        // Each system language must lead back to the entry that lists it. For "zh" that is three
        // lookups with one result.
        for (const SystemLanguage system : language.systemLanguages) {
            EXPECT_EQ(&Language::ForSystemLanguage(system), &language);
        }
    }
    EXPECT_EQ(Language::PER_ENUM().size(), 13u);
    EXPECT_EQ(Language::ForIsoCode("xx"), nullptr);
    // The lookup is case-sensitive and answers an unknown code with null, whereas ForEnum throws.
    EXPECT_EQ(Language::ForIsoCode("EN"), nullptr);
    EXPECT_EQ(Language::IsoCodeList(), "en, sv, de, fr, es, pt, it, ru, th, id, zh, ja, ko");
    // 13 is the first value past the end, as "ko" is 12.
    EXPECT_THROW(Language::ForEnum(static_cast<LanguageEnum>(13)), std::invalid_argument);
}

// The lookup itself adds the missing entry: the map has no Icelandic before the call and maps it
// to English afterwards. The order of the checks matters, since the entry then stays for the rest
// of the process.
TEST(Language, ASystemLanguageWithoutAnEntryIsEnglishAndIsRemembered) {
    // The table is process-wide: no other test of this program looks up Icelandic.
    ASSERT_EQ(Language::PER_SYSTEM_LANGUAGE().count(SystemLanguage::ICELANDIC), 0u);
    EXPECT_EQ(&Language::ForSystemLanguage(SystemLanguage::ICELANDIC), &Language::EN());
    // Stops the test if the entry is absent, because at() on the next line would throw.
    ASSERT_EQ(Language::PER_SYSTEM_LANGUAGE().count(SystemLanguage::ICELANDIC), 1u);
    EXPECT_EQ(Language::PER_SYSTEM_LANGUAGE().at(SystemLanguage::ICELANDIC), &Language::EN());
    EXPECT_EQ(&Language::ForSystemLanguage(SystemLanguage::UNKNOWN), &Language::EN());
}

// Two stages are covered: the constructor checks a single language by itself, and BuildMaps checks
// languages against each other.
TEST(Language, AWrongTableFailsWithItsMessage) {
    try {
        Language("xx", LanguageEnum::en, KeyCode::X, {});
        ADD_FAILURE() << "accepted no system language";
    } catch (const std::invalid_argument& error) {
        // what() returns a C string, so the contents are compared; EXPECT_EQ would compare
        // pointers.
        EXPECT_STREQ(error.what(), "At least one SystemLanguage needs to be specified");
    }

    // These three are built so that each pair has just one clash. a and b share the enum value sv
    // but no system language; a and c share Dutch but no enum value.
    const Language a("aa", LanguageEnum::sv, KeyCode::A, {SystemLanguage::DUTCH});
    const Language b("bb", LanguageEnum::sv, KeyCode::B, {SystemLanguage::POLISH});
    // Dutch comes second in the list, so the clash is found only if every system language of an
    // entry is checked, not just the first.
    const Language c("cc", LanguageEnum::de, KeyCode::C,
                     {SystemLanguage::GREEK, SystemLanguage::DUTCH});
    const struct {
        std::vector<const Language*> table;
        const char* message;
    } cases[] = {
        {{&a, &b}, "Several languages mapping to same enum value: sv"},
        {{&a, &c}, "Several languages mapping to same system language: Dutch"},
    };
    for (const auto& test : cases) {
        // New maps for each case: entries left from the first table would cause a clash in the
        // second. The process-wide maps are not touched.
        std::map<LanguageEnum, const Language*> perEnum;
        std::map<SystemLanguage, const Language*> perSystem;
        try {
            Language::BuildMaps(test.table, perEnum, perSystem);
            ADD_FAILURE() << "accepted: " << test.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), test.message);
        }
    }
}

}  // namespace
