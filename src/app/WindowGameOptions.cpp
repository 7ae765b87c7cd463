/*
 * Turns the command line of the window game into one WindowGameOptions value, or throws a
 * UsageError that tells the player what to change. A single loop reads the arguments from left to
 * right, and each branch checks its own value at once. Rules that tie options together wait until
 * the loop is over, so the order in which options are typed does not matter. Those closing checks
 * run in a fixed order, because one of them also switches the daily on for the checks after it.
 * Nothing is opened or loaded here, so a refused command line leaves no window behind.
 */
#include "app/WindowGameOptions.h"

#include <string_view>

#include "app/Cli.h"
#include "app/InGameScreens.h"
#include "app/PlayerMoves.h"

namespace App {

namespace {

// Parses into `value`, left as it was when the text is not a whole number that fits.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    // The result goes through an optional first, so a failed parse cannot leave half a number in
    // the caller's field. The range is the caller's to check.
    const auto parsed = ParseDigits<T>(text);
    if (parsed) {
        value = *parsed;
    }
    return parsed.has_value();
}

// P-L of a level that can exist: both numbers count from 1.
std::optional<Tolvik::Levels::Core::LevelId> ParseLevel(std::string_view text) {
    const auto id = ParseLevelId(text);
    // The text may be well formed and still name no level: 0-3 and 1-0 both end here. Whether the
    // level is among the game's records is not known at this point.
    if (!id || id->packNo < 1 || id->levelNo < 1) {
        return std::nullopt;
    }
    return id;
}

}  // namespace

// Decides whether --moves and --theme-pack make sense for the chosen screen. The daily's screens
// count too, since their puzzle is played on the board.
bool WindowGameOptions::PlaysALevel() const {
    return screen == "game" || IsInGameScreen(screen) || ShowsTheDaily();
}

// With no arguments the defaults come back: the game screen, windowed, not counted. An option
// given twice keeps its last value, so --size 800x600 --size 540x960 ends at 540x960.
WindowGameOptions ParseWindowGameOptions(const std::vector<std::string>& args) {
    WindowGameOptions options;
    bool windowed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--windowed") {
            windowed = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--size") {
            const std::string value = TakeValue(args, i);
            const std::size_t x = value.find('x');
            // In 540x960 the x is at index 3, so the width is read from "540" and the height from
            // "960". The test for a missing x has to come first: npos + 1 wraps to 0, and a bare
            // "540" would then pass as 540 by 540.
            if (x == std::string::npos ||
                !ParseNumber(std::string_view(value).substr(0, x), options.width) ||
                !ParseNumber(std::string_view(value).substr(x + 1), options.height) ||
                options.width < WindowGameOptions::MIN_SIDE ||
                options.height < WindowGameOptions::MIN_SIDE ||
                options.width > WindowGameOptions::MAX_SIDE ||
                options.height > WindowGameOptions::MAX_SIDE) {
                throw UsageError("--size needs WIDTHxHEIGHT with sides from " +
                                 std::to_string(WindowGameOptions::MIN_SIDE) + " to " +
                                 std::to_string(WindowGameOptions::MAX_SIDE) +
                                 ", such as 540x960, not \"" + value + "\"");
            }
        } else if (arg == "--level") {
            const std::string value = TakeValue(args, i);
            options.level = ParseLevel(value);
            if (!options.level) {
                throw UsageError("--level needs PACK-LEVEL, such as 1-3, not \"" + value + "\"");
            }
        } else if (arg == "--theme-pack") {
            const std::string value = TakeValue(args, i);
            // Parsed into a local number, so themePack stays empty until the value has passed its
            // check.
            int pack = 0;
            if (!ParseNumber(value, pack) || pack < 1) {
                throw UsageError("--theme-pack needs a pack number from 1, not \"" + value + "\"");
            }
            options.themePack = pack;
        } else if (arg == "--frames") {
            const std::string value = TakeValue(args, i);
            // The field itself is filled before its range is checked, which does no harm because a
            // bad value throws and the options are dropped. An explicit 0 is refused, since 0 is
            // how the field says that the run is not counted.
            if (!ParseNumber(value, options.frames) || options.frames < 1 ||
                options.frames > WindowGameOptions::MAX_FRAMES) {
                throw UsageError("--frames needs a whole number from 1 to " +
                                 std::to_string(WindowGameOptions::MAX_FRAMES) + ", not \"" +
                                 value + "\"");
            }
        } else if (arg == "--screenshot") {
            // A file whose name really begins with two dashes can still be given with a folder
            // before it, as ./--name.png.
            options.screenshotPath = TakeValue(args, i);
            // "--screenshot --frames 1" lacks its FILE: say so, rather than take "--frames"
            // for the file and "1" for an option.
            if (options.screenshotPath.empty() || options.screenshotPath.rfind("--", 0) == 0) {
                throw UsageError("--screenshot needs the name of the PNG file to write, before " +
                                 (options.screenshotPath.empty()
                                      ? std::string("any other option")
                                      : "the option " + options.screenshotPath));
            }
        } else if (arg == "--screenshot-every") {
            const std::string value = TakeValue(args, i);
            // Shares its upper limit with --frames. Here too 0 is kept for "not asked for", so it
            // cannot be typed.
            if (!ParseNumber(value, options.screenshotEvery) || options.screenshotEvery < 1 ||
                options.screenshotEvery > WindowGameOptions::MAX_FRAMES) {
                throw UsageError("--screenshot-every needs a whole number of frames from 1 to " +
                                 std::to_string(WindowGameOptions::MAX_FRAMES) + ", not \"" +
                                 value + "\"");
            }
        } else if (arg == "--moves") {
            options.moves = TakeValue(args, i);
            ParseReplayMoves(*options.moves);  // a bad move fails now, before a window opens
        } else if (arg == "--seed") {
            options.seed = ParseSeed(TakeValue(args, i));
        } else if (arg == "--lang") {
            const std::string value = TakeValue(args, i);
            // A null language means that --lang was not given, so an unknown code must throw here
            // rather than pass on as no choice.
            options.language = Tolvik::Utilities::Core::Language::ForIsoCode(value);
            if (options.language == nullptr) {
                throw UsageError("--lang needs one of " +
                                 Tolvik::Utilities::Core::Language::IsoCodeList() + ", not \"" +
                                 value + "\"");
            }
        } else if (arg == "--daily") {
            options.daily = true;
        } else if (arg == "--daily-date") {
            const std::string value = TakeValue(args, i);
            options.dailyDate = Tolvik::Dates::CalendarDate::Parse(value);
            if (!options.dailyDate) {
                throw UsageError("--daily-date needs a day that exists, as YYYY-MM-DD, not \"" +
                                 value + "\"");
            }
            // A date alone is enough to ask for the daily, and setting the flag here puts it under
            // the same closing checks as --daily.
            options.daily = true;
        } else if (arg == "--screen") {
            options.screen = TakeValue(args, i);
            std::string known;
            bool found = false;
            // The loop runs on after a match, because it also builds the list for the error
            // message: "game, gallery, game-menu" and so on. Names added to SCREENS are accepted
            // and listed without a change here.
            for (const char* screen : WindowGameOptions::SCREENS) {
                found = found || options.screen == screen;
                known += known.empty() ? screen : std::string(", ") + screen;
            }
            if (!found) {
                throw UsageError("--screen needs one of " + known + ", not \"" + options.screen +
                                 "\"");
            }
        } else {
            throw UsageError("unknown option: " + arg + " (see burrow --help)");
        }
    }
    // A window is the default already, so --windowed sets no option and is remembered only to
    // catch this conflict.
    if (windowed && options.fullscreen) {
        throw UsageError("--windowed and --fullscreen exclude each other");
    }
    if (!options.screenshotPath.empty() && options.frames == 0) {
        throw UsageError(
            "--screenshot needs --frames N: the frames to play before the picture is taken");
    }
    // The check before this one has made sure that a screenshot comes with --frames, so a frame
    // sequence is bound to a counted run as well.
    if (options.screenshotEvery > 0 && options.screenshotPath.empty()) {
        throw UsageError(
            "--screenshot-every needs --screenshot FILE: the frames are named after it");
    }
    if (options.moves && options.frames == 0) {
        throw UsageError(
            "--moves needs --frames N: the moves are played before the counted frames");
    }
    // Must stand before the checks of options.daily below: it is what makes --screen daily --level
    // 1-3 --frames 1 fail as a daily with a level.
    if (options.ShowsTheDaily()) {
        options.daily = true;
    }
    if (options.ShowsTheDaily() && !options.IsCounted()) {
        // Solved in a run that saves, it would pay and count the day.
        throw UsageError("--screen " + options.screen +
                         " plays the daily without saving its results: it needs --frames N");
    }
    if (IsInGameScreen(options.screen) && !options.IsCounted()) {
        throw UsageError("--screen " + options.screen +
                         " sets up the progress it shows, so it runs without saving: it needs "
                         "--frames N");
    }
    if (!options.PlaysALevel() && (options.moves || options.themePack)) {
        throw UsageError("--moves and --theme-pack belong to the game screen, not to --screen " +
                         options.screen);
    }
    // These two screens are shown without building the game scene, so a level would have nowhere
    // to go. The menus around play do accept one, as the level behind them.
    if ((options.screen == "gallery" || options.screen == "loading") && options.level) {
        throw UsageError("--level belongs to the game's screens, not to --screen " +
                         options.screen);
    }
    // The daily's own screens are let through because they have just set the flag themselves.
    // Other screens, such as hints, are refused.
    if (options.daily && options.screen != "game" && !options.ShowsTheDaily()) {
        throw UsageError("--daily belongs to the game screen, not to --screen " + options.screen);
    }
    if (options.daily && options.level) {
        throw UsageError("--daily and --level exclude each other: the daily is a level of its own");
    }
    return options;
}

}  // namespace App
