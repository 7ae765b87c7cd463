// The desktop's system language: which variable decides, and what a locale name means.
#include "platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Engine::EnvironmentSystemLanguage;
using Engine::SystemLanguage;
using Engine::SystemLanguageFromLocale;

// Outside the Chinese rows the language code decides, whatever its letter case, and the codeset
// after the dot and the modifier after the @ are dropped. A name with nothing left after that,
// such as "@", counts as the POSIX locale, whereas "_" still holds a separator and is UNKNOWN.
TEST(SystemLanguage, LocaleNamesMapToThePlatformsValues) {
    const struct {
        const char* locale;
        SystemLanguage expected;
    } cases[] = {
        {"sv_SE.UTF-8", SystemLanguage::SWEDISH},
        {"de_AT", SystemLanguage::GERMAN},
        {"en_US.UTF-8", SystemLanguage::ENGLISH},
        {"EN_gb", SystemLanguage::ENGLISH},
        {"pt_BR.UTF-8", SystemLanguage::PORTUGUESE},
        {"pt_PT@euro", SystemLanguage::PORTUGUESE},
        {"ja_JP.eucJP", SystemLanguage::JAPANESE},
        {"th_TH", SystemLanguage::THAI},
        {"id_ID", SystemLanguage::INDONESIAN},
        {"in_ID", SystemLanguage::INDONESIAN},
        {"nb_NO.UTF-8", SystemLanguage::NORWEGIAN},
        {"sr_RS@latin", SystemLanguage::SERBO_CROATIAN},
        {"nl_NL", SystemLanguage::DUTCH},
        // Chinese by territory, by script (which wins), or neither.
        {"zh_CN.UTF-8", SystemLanguage::CHINESE_SIMPLIFIED},
        {"zh_SG", SystemLanguage::CHINESE_SIMPLIFIED},
        {"zh_TW.Big5", SystemLanguage::CHINESE_TRADITIONAL},
        {"zh_HK.UTF-8", SystemLanguage::CHINESE_TRADITIONAL},
        {"zh_MO", SystemLanguage::CHINESE_TRADITIONAL},
        {"zh", SystemLanguage::CHINESE},
        {"zh.UTF-8", SystemLanguage::CHINESE},
        {"zh-Hant", SystemLanguage::CHINESE_TRADITIONAL},
        {"zh_Hans_HK", SystemLanguage::CHINESE_SIMPLIFIED},
        // The POSIX locale is English.
        {"C", SystemLanguage::ENGLISH},
        {"POSIX", SystemLanguage::ENGLISH},
        {"C.UTF-8", SystemLanguage::ENGLISH},
        {"", SystemLanguage::ENGLISH},
        // Nothing the platform knows.
        {"xx_YY.UTF-8", SystemLanguage::UNKNOWN},
        {"_", SystemLanguage::UNKNOWN},
        {"@", SystemLanguage::ENGLISH},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.expected) << '"' << c.locale << '"';
    }
}

TEST(SystemLanguage, LcAllThenLcMessagesThenLangTheFirstSetAndNotEmpty) {
    using Environment = std::map<std::string, std::string>;
    // An empty variable is passed over like a missing one: with LC_ALL empty, de_DE from
    // LC_MESSAGES decides. LC_CTYPE has no say, so ru_RU beside a LANG of zh_TW changes nothing.
    const struct {
        Environment environment;
        SystemLanguage expected;
    } cases[] = {
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ja_JP"}},
         SystemLanguage::FRENCH},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ja_JP"}}, SystemLanguage::GERMAN},
        {{{"LC_MESSAGES", ""}, {"LANG", "ko_KR.UTF-8"}}, SystemLanguage::KOREAN},
        {{{"LANG", "zh_TW.UTF-8"}, {"LC_CTYPE", "ru_RU"}}, SystemLanguage::CHINESE_TRADITIONAL},
        {{{"LANG", "C.UTF-8"}}, SystemLanguage::ENGLISH},
        // Nothing set: the POSIX locale.
        {{}, SystemLanguage::ENGLISH},
        {{{"LC_ALL", ""}, {"LANG", ""}}, SystemLanguage::ENGLISH},
    };
    for (const auto& c : cases) {
        const Environment environment = c.environment;
        // The lookup is passed in as a function, so the test neither depends on the machine's own
        // locale settings nor changes them. The lambda holds its own copy of the map.
        const EnvironmentSystemLanguage source(
            [environment](const std::string& name) -> std::optional<std::string> {
                const auto found = environment.find(name);
                // A missing variable is nullopt and a set but empty one is an empty string; the
                // source has to skip both.
                if (found == environment.end()) {
                    return std::nullopt;
                }
                return found->second;
            });
        EXPECT_EQ(source.GetSystemLanguage(), c.expected) << testing::PrintToString(environment);
    }
}

TEST(SystemLanguage, EveryValueHasItsOwnName) {
    std::set<std::string> names;
    // The loop relies on the enumerators running without gaps from 0 to UNKNOWN as the last. A
    // language added after UNKNOWN would not be checked.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::UNKNOWN); ++i) {
        names.insert(Engine::SystemLanguageName(static_cast<SystemLanguage>(i)));
    }
    // The set drops duplicates, so two languages sharing a name make it too small. The extra one
    // counts UNKNOWN itself, since the loop includes both ends.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(SystemLanguage::UNKNOWN) + 1);
    EXPECT_EQ(Engine::SystemLanguageName(SystemLanguage::CHINESE_TRADITIONAL),
              "Chinese (traditional)");
}

}  // namespace
