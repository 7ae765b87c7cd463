// `burrow` itself, offscreen: which levels --level may open in a game that saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "app/window/WindowGame.h"
#include "platform/Application.h"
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

}  // namespace
