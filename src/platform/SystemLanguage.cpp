// Maps POSIX locale names to the platform's system-language values.
#include "platform/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// One row of NAMES. SystemLanguageName finds a row by the enumerator's numeric value, so a
// language added to the enumeration needs its row at the same position, or later names shift by
// one.
struct Entry {
    SystemLanguage language;
    const char* name;
};

// In the order of the enumeration.
constexpr std::array<Entry, 43> NAMES = {{
    {SystemLanguage::AFRIKAANS, "Afrikaans"},
    {SystemLanguage::ARABIC, "Arabic"},
    {SystemLanguage::BASQUE, "Basque"},
    {SystemLanguage::BELARUSIAN, "Belarusian"},
    {SystemLanguage::BULGARIAN, "Bulgarian"},
    {SystemLanguage::CATALAN, "Catalan"},
    {SystemLanguage::CHINESE, "Chinese"},
    {SystemLanguage::CZECH, "Czech"},
    {SystemLanguage::DANISH, "Danish"},
    {SystemLanguage::DUTCH, "Dutch"},
    {SystemLanguage::ENGLISH, "English"},
    {SystemLanguage::ESTONIAN, "Estonian"},
    {SystemLanguage::FAROESE, "Faroese"},
    {SystemLanguage::FINNISH, "Finnish"},
    {SystemLanguage::FRENCH, "French"},
    {SystemLanguage::GERMAN, "German"},
    {SystemLanguage::GREEK, "Greek"},
    {SystemLanguage::HEBREW, "Hebrew"},
    {SystemLanguage::HUNGARIAN, "Hungarian"},
    {SystemLanguage::ICELANDIC, "Icelandic"},
    {SystemLanguage::INDONESIAN, "Indonesian"},
    {SystemLanguage::ITALIAN, "Italian"},
    {SystemLanguage::JAPANESE, "Japanese"},
    {SystemLanguage::KOREAN, "Korean"},
    {SystemLanguage::LATVIAN, "Latvian"},
    {SystemLanguage::LITHUANIAN, "Lithuanian"},
    {SystemLanguage::NORWEGIAN, "Norwegian"},
    {SystemLanguage::POLISH, "Polish"},
    {SystemLanguage::PORTUGUESE, "Portuguese"},
    {SystemLanguage::ROMANIAN, "Romanian"},
    {SystemLanguage::RUSSIAN, "Russian"},
    {SystemLanguage::SERBO_CROATIAN, "Serbo-Croatian"},
    {SystemLanguage::SLOVAK, "Slovak"},
    {SystemLanguage::SLOVENIAN, "Slovenian"},
    {SystemLanguage::SPANISH, "Spanish"},
    {SystemLanguage::SWEDISH, "Swedish"},
    {SystemLanguage::THAI, "Thai"},
    {SystemLanguage::TURKISH, "Turkish"},
    {SystemLanguage::UKRAINIAN, "Ukrainian"},
    {SystemLanguage::VIETNAMESE, "Vietnamese"},
    {SystemLanguage::CHINESE_SIMPLIFIED, "Chinese (simplified)"},
    {SystemLanguage::CHINESE_TRADITIONAL, "Chinese (traditional)"},
    {SystemLanguage::UNKNOWN, "Unknown"},
}};

// ISO 639 language codes as locales spell them, with the old codes glibc still accepts.
constexpr std::pair<const char*, SystemLanguage> CODES[] = {
    {"af", SystemLanguage::AFRIKAANS},      {"ar", SystemLanguage::ARABIC},
    {"eu", SystemLanguage::BASQUE},         {"be", SystemLanguage::BELARUSIAN},
    {"bg", SystemLanguage::BULGARIAN},      {"ca", SystemLanguage::CATALAN},
    {"zh", SystemLanguage::CHINESE},        {"cs", SystemLanguage::CZECH},
    {"da", SystemLanguage::DANISH},         {"nl", SystemLanguage::DUTCH},
    {"en", SystemLanguage::ENGLISH},        {"et", SystemLanguage::ESTONIAN},
    {"fo", SystemLanguage::FAROESE},        {"fi", SystemLanguage::FINNISH},
    {"fr", SystemLanguage::FRENCH},         {"de", SystemLanguage::GERMAN},
    {"el", SystemLanguage::GREEK},          {"he", SystemLanguage::HEBREW},
    {"iw", SystemLanguage::HEBREW},         {"hu", SystemLanguage::HUNGARIAN},
    {"is", SystemLanguage::ICELANDIC},      {"id", SystemLanguage::INDONESIAN},
    {"in", SystemLanguage::INDONESIAN},     {"it", SystemLanguage::ITALIAN},
    {"ja", SystemLanguage::JAPANESE},       {"ko", SystemLanguage::KOREAN},
    {"lv", SystemLanguage::LATVIAN},        {"lt", SystemLanguage::LITHUANIAN},
    {"nb", SystemLanguage::NORWEGIAN},      {"nn", SystemLanguage::NORWEGIAN},
    {"no", SystemLanguage::NORWEGIAN},      {"pl", SystemLanguage::POLISH},
    {"pt", SystemLanguage::PORTUGUESE},     {"ro", SystemLanguage::ROMANIAN},
    {"ru", SystemLanguage::RUSSIAN},        {"sh", SystemLanguage::SERBO_CROATIAN},
    {"sr", SystemLanguage::SERBO_CROATIAN}, {"hr", SystemLanguage::SERBO_CROATIAN},
    {"bs", SystemLanguage::SERBO_CROATIAN}, {"sk", SystemLanguage::SLOVAK},
    {"sl", SystemLanguage::SLOVENIAN},      {"es", SystemLanguage::SPANISH},
    {"sv", SystemLanguage::SWEDISH},        {"th", SystemLanguage::THAI},
    {"tr", SystemLanguage::TURKISH},        {"uk", SystemLanguage::UKRAINIAN},
    {"vi", SystemLanguage::VIETNAMESE},
};

// Changes ASCII letters only and leaves other bytes alone, so the result does not depend on the C
// locale in force. The code table and ChineseVariant compare in lower case, so "zh_TW" and "ZH-tw"
// read alike.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Chinese by script first (Hans, Hant), then by territory; neither gives plain Chinese.
SystemLanguage ChineseVariant(const std::vector<std::string>& subtags) {
    // The scripts get a full pass of their own so that they win wherever they stand: "zh-Hant-CN"
    // is traditional although its territory alone would give simplified.
    for (const std::string& tag : subtags) {
        if (tag == "hans") {
            return SystemLanguage::CHINESE_SIMPLIFIED;
        }
        if (tag == "hant") {
            return SystemLanguage::CHINESE_TRADITIONAL;
        }
    }
    // Reached only when no script was named. "zh_SG" gives simplified and "zh_HK" traditional,
    // while a territory outside these lists falls through to plain Chinese.
    for (const std::string& tag : subtags) {
        if (tag == "cn" || tag == "sg") {
            return SystemLanguage::CHINESE_SIMPLIFIED;
        }
        if (tag == "tw" || tag == "hk" || tag == "mo") {
            return SystemLanguage::CHINESE_TRADITIONAL;
        }
    }
    return SystemLanguage::CHINESE;
}

}  // namespace

std::string SystemLanguageName(SystemLanguage language) {
    // A negative value turns into a very large index in this cast, so the single upper bound check
    // below catches values out of range on both sides and gives "Unknown".
    const auto index = static_cast<std::size_t>(language);
    return index < NAMES.size() ? NAMES[index].name : "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // The modifier and the codeset say nothing about the language.
    locale = locale.substr(0, locale.find('@'));
    // When the character is absent, find returns npos and substr keeps the whole text.
    // "ca_ES.UTF-8@valencia" becomes "ca_ES.UTF-8" and then "ca_ES".
    locale = locale.substr(0, locale.find('.'));
    // Tested after the cuts, so that "C.UTF-8" arrives here as "C". The comparison is
    // case-sensitive. The empty string is also what LocaleName returns when no variable decides.
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return SystemLanguage::ENGLISH;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop runs at least once because the locale is not empty here, which is what makes
    // parts.front() below valid. Allowing start to equal the size lets a trailing separator end in
    // an empty part: "en_" gives "en" and "".
    while (start <= locale.size()) {
        const std::size_t end = locale.find_first_of("_-", start);
        // For the last part end is npos, and the oversized count is clamped by substr to the rest
        // of the text.
        parts.push_back(Lower(locale.substr(start, end - start)));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    const std::string& code = parts.front();
    // The code must match a table entry in full, so a three-letter code such as "eng" is not taken
    // for "en" and ends as UNKNOWN.
    for (const auto& [iso, language] : CODES) {
        if (code == iso) {
            if (language == SystemLanguage::CHINESE) {
                // Passes on the parts after the code: "zh_TW.UTF-8" hands over {"tw"}, and a bare
                // "zh" an empty list, which gives plain Chinese.
                return ChineseVariant({parts.begin() + 1, parts.end()});
            }
            return language;
        }
    }
    return SystemLanguage::UNKNOWN;
}

// Delegates to the other constructor with a lookup over getenv, so both ways of construction share
// the same selection logic in LocaleName.
EnvironmentSystemLanguage::EnvironmentSystemLanguage()
    : EnvironmentSystemLanguage([](const std::string& name) -> std::optional<std::string> {
          // getenv returns null for an unset variable, and a std::string must not be built from
          // null. A set value is copied because later changes to the environment may overwrite the
          // storage behind the pointer.
          const char* value = std::getenv(name.c_str());
          if (value == nullptr) {
              return std::nullopt;
          }
          return std::string(value);
      }) {}

// Inside the parentheses `lookup` is the parameter, not the member. It must hold a callable:
// calling an empty std::function throws, and that would surface only in LocaleName.
EnvironmentSystemLanguage::EnvironmentSystemLanguage(Lookup lookup) : lookup(std::move(lookup)) {}

std::string EnvironmentSystemLanguage::LocaleName() const {
    // An empty value counts as not set and the search goes on: with LC_ALL="" and
    // LANG="de_DE.UTF-8" the result is "de_DE.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::optional<std::string> value = lookup(name); value && !value->empty()) {
            return *value;
        }
    }
    return "";
}

// Nothing is kept between calls: each one asks the lookup again and so sees a changed environment.
SystemLanguage EnvironmentSystemLanguage::GetSystemLanguage() const {
    return SystemLanguageFromLocale(LocaleName());
}

}  // namespace Engine
