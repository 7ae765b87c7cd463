// The phone platform's system-language values, and the service that tells the one in use.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The languages a phone can be set to, as the platform names them. A locale the platform does
// not know is UNKNOWN.
enum class SystemLanguage {
    AFRIKAANS,
    ARABIC,
    BASQUE,
    BELARUSIAN,
    BULGARIAN,
    CATALAN,
    CHINESE,
    CZECH,
    DANISH,
    DUTCH,
    ENGLISH,
    ESTONIAN,
    FAROESE,
    FINNISH,
    FRENCH,
    GERMAN,
    GREEK,
    HEBREW,
    HUNGARIAN,
    ICELANDIC,
    INDONESIAN,
    ITALIAN,
    JAPANESE,
    KOREAN,
    LATVIAN,
    LITHUANIAN,
    NORWEGIAN,
    POLISH,
    PORTUGUESE,
    ROMANIAN,
    RUSSIAN,
    SERBO_CROATIAN,
    SLOVAK,
    SLOVENIAN,
    SPANISH,
    SWEDISH,
    THAI,
    TURKISH,
    UKRAINIAN,
    VIETNAMESE,
    CHINESE_SIMPLIFIED,
    CHINESE_TRADITIONAL,
    UNKNOWN,
};

// "English", "Chinese (simplified)", ...: the name used in messages.
std::string SystemLanguageName(SystemLanguage language);

// The system language of a POSIX locale name (language[_TERRITORY][.codeset][@modifier]; a
// hyphen and a script subtag such as zh-Hant-TW are read too). "C", "POSIX" and their codeset
// forms (C.UTF-8) are ENGLISH; a language the platform has no value for is UNKNOWN.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// The system language the app runs under; read once at start by the language cache.
class SystemLanguageSource {
  public:
    virtual ~SystemLanguageSource() = default;
    virtual SystemLanguage GetSystemLanguage() const = 0;
};

// Always the same language: tools, tests, and the default of the services.
class FixedSystemLanguage : public SystemLanguageSource {
  public:
    explicit FixedSystemLanguage(SystemLanguage language) : language(language) {}
    SystemLanguage GetSystemLanguage() const override { return language; }

  private:
    SystemLanguage language;
};

// The desktop's system language: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty, as POSIX orders them; none set is the POSIX locale, English.
class EnvironmentSystemLanguage : public SystemLanguageSource {
  public:
    // A variable's value, or nullopt when it is not set.
    using Lookup = std::function<std::optional<std::string>(const std::string& name)>;

    // Reads the process environment.
    EnvironmentSystemLanguage();
    // Reads through `lookup` (tests pass an environment of their own).
    explicit EnvironmentSystemLanguage(Lookup lookup);

    SystemLanguage GetSystemLanguage() const override;
    // The locale name that decides, empty when no variable is set.
    std::string LocaleName() const;

  private:
    Lookup lookup;
};

}  // namespace Engine
