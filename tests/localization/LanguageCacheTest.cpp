// The current language: the player's choice, --lang, the system language, and the override.
#include "localization/LanguageCache.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/PrefConstants.h"
#include "localization/Language.h"
#include "localization/LanguageOverride.h"
#include "platform/GameObject.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Scene.h"
#include "support/TestServices.h"

namespace {

using Engine::SystemLanguage;
using Tolvik::Assets::Texts::Core::LanguageCache;
using Tolvik::Constants::PrefConstants;
using Tolvik::Utilities::Core::Language;

// A fresh process: its own preferences and system language, and a cache that has read nothing.
class LanguageCacheTest : public testing::Test {
  protected:
    // Can be called several times in one test, each call standing for a new run. Without a stored
    // code the language key is left absent, which differs from a key holding an unknown code.
    void Start(SystemLanguage system, const std::string& storedCode = "") {
        // The cache is static and outlives both a Start call and a test. Without this, the second
        // row of a table would still see the language found for the first.
        LanguageCache::Reset();
        Burrow::Testing::TestServices test;
        preferences = std::make_shared<Engine::MemoryPreferenceStore>();
        if (!storedCode.empty()) {
            // Writes to the store directly and doesn't count as a save, so tests can expect a
            // SaveCount of 0 after a start with a stored code.
            preferences->SetString(PrefConstants::KEY_LANGUAGE, storedCode);
        }
        test.services.preferences = preferences;
        test.services.systemLanguage = std::make_shared<Engine::FixedSystemLanguage>(system);
        scoped.reset();  // the previous run's services go first, so they restore the original
        // Assignment alone would build the new object before destroying the old one, whose
        // destructor would then put back services over the new ones.
        scoped = std::make_unique<Engine::ScopedServices>(test.services);
    }

    // Both the cache and developmentBuild are static, so a value left behind would leak into the
    // next test.
    void TearDown() override {
        LanguageCache::Reset();
        Tolvik::Debugging::LanguageOverride::developmentBuild = false;
    }

    // The fallback "(none)" tells an absent key from a stored code. Start must have run, since
    // preferences is null until then.
    std::string Stored() const {
        return preferences->GetString(PrefConstants::KEY_LANGUAGE, "(none)");
    }

    // Shared with the installed services, so a test sees exactly what the cache wrote.
    std::shared_ptr<Engine::MemoryPreferenceStore> preferences;
    std::unique_ptr<Engine::ScopedServices> scoped;
};

// A language derived from the system is not a choice: neither a key nor a save may result. Dutch
// and the unknown language have no entry and end at English, while both Chinese variants share
// one.
TEST_F(LanguageCacheTest, FirstStartFollowsTheSystemAndStoresNothing) {
    const struct {
        SystemLanguage system;
        const Language& expected;
    } cases[] = {
        {SystemLanguage::SWEDISH, Language::SV()},
        {SystemLanguage::CHINESE_TRADITIONAL, Language::ZH()},
        {SystemLanguage::CHINESE_SIMPLIFIED, Language::ZH()},
        {SystemLanguage::PORTUGUESE, Language::PT()},
        {SystemLanguage::DUTCH, Language::EN()},
        {SystemLanguage::UNKNOWN, Language::EN()},
    };
    for (const auto& c : cases) {
        Start(c.system);
        // Languages are compared by address, because each table entry is a single object.
        EXPECT_EQ(&LanguageCache::GetLanguage(), &c.expected) << SystemLanguageName(c.system);
        EXPECT_EQ(Stored(), "(none)");
        EXPECT_EQ(preferences->SaveCount(), 0);
    }
}

TEST_F(LanguageCacheTest, TheSystemLanguageIsReadOncePerRun) {
    Start(SystemLanguage::GERMAN);
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::DE());
    // The phone's language changes while the game runs: it takes effect at the next start.
    Burrow::Testing::TestServices other;
    other.services.systemLanguage =
        std::make_shared<Engine::FixedSystemLanguage>(SystemLanguage::FRENCH);
    // Installed on top of the fixture's services and destroyed at the end of the test body, before
    // the fixture's own, so the two are undone in reverse order.
    Engine::ScopedServices changed(other.services);
    // A second read of the system language would give French here.
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::DE());
}

// One choice means one write of the ISO code and one save. The second half then proves that the
// value comes from the store and not from memory.
TEST_F(LanguageCacheTest, AChoiceIsStoredAndOutlivesARestart) {
    Start(SystemLanguage::SWEDISH);
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::SV());
    LanguageCache::ChangeSelectedLanguage(Language::JA());
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::JA());
    EXPECT_EQ(Stored(), "ja");
    EXPECT_EQ(preferences->SaveCount(), 1);

    // The app starts again on the same preferences, whatever the system language.
    const auto kept = preferences;
    // Makes the static cache forget Japanese; without it the last check would pass even if nothing
    // had been stored.
    LanguageCache::Reset();
    Burrow::Testing::TestServices next;
    next.services.preferences = kept;
    next.services.systemLanguage =
        std::make_shared<Engine::FixedSystemLanguage>(SystemLanguage::KOREAN);
    Engine::ScopedServices restarted(next.services);
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::JA());
}

// Codes must match exactly: upper case, a leading space or an extra letter all fall through to the
// system language. The unusable code stays in the store untouched.
TEST_F(LanguageCacheTest, AStoredCodeNoLanguageHasIsIgnored) {
    for (const char* code : {"xx", "EN", " ja", "jap"}) {
        Start(SystemLanguage::ITALIAN, code);
        EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::IT()) << code;
        EXPECT_EQ(Stored(), code);
    }
    // The counterpart: a valid code beats the system language.
    Start(SystemLanguage::ITALIAN, "ko");
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::KO());
}

// Precedence from high to low: the language selected last, whether for the run or by the player,
// then the stored code, then the system language. Only the player's choice reaches the store.
TEST_F(LanguageCacheTest, TheRunsLanguageWinsUntilThePlayerChoosesAndIsNeverStored) {
    Start(SystemLanguage::SPANISH, "ja");
    LanguageCache::SelectForThisRun(Language::TH());
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::TH());
    EXPECT_EQ(Stored(), "ja");
    EXPECT_EQ(preferences->SaveCount(), 0);

    // Replaces the Thai selected for the run as well as the stored "ja".
    LanguageCache::ChangeSelectedLanguage(Language::FR());
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::FR());
    EXPECT_EQ(Stored(), "fr");

    // Chosen for the run after the cache has been read, too.
    LanguageCache::SelectForThisRun(Language::RU());
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::RU());
    EXPECT_EQ(Stored(), "fr");
}

// The override is consulted on each GetLanguage call rather than cached, so turning
// developmentBuild or isEnabled on and off changes the answer at once, with no Reset in between.
TEST_F(LanguageCacheTest, TheOverrideAppliesOnlyInADevelopmentBuild) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject& object = *scene.CreateObject("Override");
    object.SetTag(Tolvik::Constants::TolvikTags::LANGUAGE_OVERRIDE);
    auto* forced = object.AddComponent<Tolvik::Debugging::LanguageOverride>();
    forced->isEnabled = true;
    forced->languageEnum = LanguageEnum::ru;

    Start(SystemLanguage::ENGLISH, "de");
    // Get finds the component even outside a development build; it is GetLanguage that leaves it
    // unused.
    EXPECT_EQ(Tolvik::Debugging::LanguageOverride::Get(), forced);
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::DE());  // the game never applies it

    Tolvik::Debugging::LanguageOverride::developmentBuild = true;
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::RU());
    forced->isEnabled = false;
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::DE());
}

}  // namespace
