// `burrow` itself, offscreen: which levels --level may open in a game that saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "app/window/WindowGame.h"
#include "localization/Language.h"
#include "localization/LanguageCache.h"
#include "platform/Application.h"
#include "platform/FilePreferenceStore.h"
#include "support/TestServices.h"

namespace {

// A player's fresh install: their data and settings live in a folder of their own.
class WindowGame : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (home.Path() / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home.Path() / "config").c_str(), 1);
        options.dataDir = BURROW_SOURCE_ASSETS;
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        Engine::Application::Reset();
        Tolvik::Assets::Texts::Core::LanguageCache::Reset();
    }

    // Runs the game for one frame: the quit is asked for before it starts.
    int RunOneFrame(const std::vector<std::string>& args) {
        Engine::Application::Quit();
        try {
            return App::RunWindowGame(args, options);
        } catch (const std::runtime_error& error) {
            if (std::string(error.what()).find("Cannot") == 0) {
                throw SkippedWindow{error.what()};
            }
            throw;
        }
    }
    struct SkippedWindow {
        std::string reason;
    };

    Burrow::Testing::TempDirectory home{"burrow-window-game-test"};
    App::GlobalOptions options;
};

// A level not reached yet would be recorded as completed with the levels before it, and
// what follows it would not open: the game would stand on a finished board.
TEST_F(WindowGame, ALevelNotOpenYetIsRefusedInAGameThatSavesButShownInACountedRun) {
    try {
        EXPECT_EQ(RunOneFrame({"--level", "1-1"}), 0);
        EXPECT_THROW(RunOneFrame({"--level", "1-3"}), App::UsageError);
        EXPECT_EQ(RunOneFrame({"--level", "1-3", "--frames", "1"}), 0);
    } catch (const SkippedWindow& skipped) {
        GTEST_SKIP() << "no offscreen video here: " << skipped.reason;
    }
}

// A counted run is a tool: a level completed in it is in no log of the player's.
TEST_F(WindowGame, ACountedRunKeepsNoEventLog) {
    // Ninety frames: the move plays out and the level is completed.
    try {
        EXPECT_EQ(
            App::RunWindowGame({"--level", "1-1", "--moves", "1,1,E", "--frames", "90"}, options),
            0);
    } catch (const std::runtime_error& error) {
        if (std::string(error.what()).find("Cannot") == 0) {
            GTEST_SKIP() << "no offscreen video here: " << error.what();
        }
        throw;
    }
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "data" / "burrow" / "events.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "data" / "burrow"));
}

}  // namespace

// The desktop's locale sets the language; --lang changes it for one run and stores nothing.
TEST_F(WindowGame, TheLocaleOrLangSetsTheLanguageAndNothingIsStored) {
    using Tolvik::Assets::Texts::Core::LanguageCache;
    using Tolvik::Utilities::Core::Language;
    struct Locale {
        Locale() {
            for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
                const char* value = std::getenv(name);
                saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
                unsetenv(name);
            }
            setenv("LANG", "sv_SE.UTF-8", 1);
        }
        ~Locale() {
            for (const auto& [name, value] : saved) {
                value ? setenv(name, value->c_str(), 1) : unsetenv(name);
            }
        }
        std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    } locale;
    try {
        EXPECT_EQ(RunOneFrame({}), 0);
        EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::SV());
        EXPECT_EQ(RunOneFrame({"--lang", "ja"}), 0);
        EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::JA());
    } catch (const SkippedWindow& skipped) {
        GTEST_SKIP() << "no offscreen video here: " << skipped.reason;
    }
    const auto preferences =
        home.Path() / "config" / "burrow" / Engine::FilePreferenceStore::FILE_NAME;
    if (std::filesystem::exists(preferences)) {
        std::ifstream in(preferences);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find("tolvik_language"), std::string::npos) << text;
    }
}
