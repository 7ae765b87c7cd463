#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/LevelId.h"
#include "foundation/CalendarDate.h"
#include "localization/Language.h"

namespace App {

// The options of `burrow` without a command: the desktop game in a window.
//   burrow [--windowed | --fullscreen] [--size WxH] [--level P-L] [--seed N] [--lang CODE]
//   burrow --screenshot FILE --frames N [--level P-L] [--moves "..."] [--size WxH] [--seed N]
//          [--screenshot-every K] [--theme-pack P]
//   burrow [--screenshot FILE --frames N] --screen NAME [--level P-L]   (a screen other than
//          play: a menu of the game, shown for the level, or a development screen)
//   burrow --daily [--daily-date YYYY-MM-DD] [...]       (straight into the daily puzzle)
struct WindowGameOptions {
    // The screens a window can open with; later screens add their names here.
    static constexpr const char* SCREENS[] = {
        "game", "gallery",
        // The in-game and outcome menus over a level in play (app/InGameScreens.h).
        "game-menu", "hints", "hints-empty", "death", "out-of-moves", "level-completed",
        "pack-unlocked", "pack-completed", "skip-level",
        // The screens around play (app/ScreenLayouts.h) and the loader.
        "welcome", "main-menu", "settings", "language", "rate", "loading",
        // The daily puzzle on the board, and solved (today's, or --daily-date's).
        "daily", "daily-completed"};

    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr int MIN_SIDE = 64;
    static constexpr int MAX_SIDE = 8192;
    static constexpr int MAX_FRAMES = 1000000;

    bool fullscreen = false;
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    // The level to start instead of the player's current one.
    std::optional<Tolvik::Levels::Core::LevelId> level;
    // Every level wears the theme it would wear in this pack: a look at a pack's theme before
    // its levels exist.
    std::optional<int> themePack;
    // A counted run: this many frames, then the program ends (after the screenshot, if any).
    int frames = 0;
    std::string screenshotPath;
    // Above 0: a frame sequence besides, every this many frames (see FrameSequencePath).
    int screenshotEvery = 0;
    // Swipes in the notation of the level solutions, played before the counted frames; the
    // last one starts as they begin, so a short count catches it under way.
    std::optional<std::string> moves;
    std::optional<std::uint64_t> seed;
    // The language of this run, over the player's choice and the system language; not stored.
    const Tolvik::Utilities::Core::Language* language = nullptr;
    // Start in the daily puzzle: today's in UTC, or the given date's (which implies --daily).
    bool daily = false;
    std::optional<Tolvik::Dates::CalendarDate> dailyDate;
    // What the window shows: the game, or a development screen such as the gallery.
    std::string screen = "game";

    // The game and its in-game menus play a level: --level and --moves are theirs.
    bool PlaysALevel() const;
    // The daily's screens, which imply --daily.
    bool ShowsTheDaily() const { return screen == "daily" || screen == "daily-completed"; }
    // Counted runs are tools: they never touch the player's saves or settings.
    bool IsCounted() const { return frames > 0; }
};

// Throws UsageError naming the bad option or value.
WindowGameOptions ParseWindowGameOptions(const std::vector<std::string>& args);

}  // namespace App
