// The burrow program: the desktop game in a window and its command-line tools.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "localization/Language.h"
#include "platform/TextMetrics.h"
#include "platform/raster/TextRasterizer.h"
#include "tools/DailyCommand.h"
#include "tools/ExportSoundsCommand.h"
#include "tools/GenerateCommand.h"
#include "tools/ProgressCommand.h"
#include "tools/ReplayCommand.h"
#include "tools/SolveCommand.h"
#include "tools/StatsCommand.h"
#include "tools/VerifyCommand.h"
#ifdef BURROW_HAS_WINDOW
#include "app/window/WindowGame.h"
#endif

namespace {

// Subcommands; each lives in its own file under src/tools/.
const std::vector<App::Command>& Commands() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Both the help and the dispatch in main walk this table, and its order is the order of the
    // help.
    static const std::vector<App::Command> commands = {
        {"replay", "replay LEVEL [--moves \"x,z,D|U|R ...\"] [--json] [--check] [--seed N]",
         &App::RunReplay},
        {"solve", "solve LEVEL [--max-states N]", &App::RunSolve},
        {"generate",
         "generate [--count N] [--seed N] [--size WxH] [--creatures A-B] [--kinds K,...] "
         "[--min-length N] [--max-states N] [--attempts N]",
         &App::RunGenerate},
        {"verify", "verify [DIR] [--packs FILE] [--max-states N] [--table [--json]]",
         &App::RunVerify},
        {"daily", "daily [--date YYYY-MM-DD] [--kinds K,... | --packs N,...] [--json]",
         &App::RunDaily},
        {"progress", "progress show [--json] | export FILE | import FILE | reset [--yes]",
         &App::RunProgress},
        {"stats", "stats [--json]               a summary of your play from the event log",
         &App::RunStats},
    };
    return commands;
}

// The lines for the window are left out of a build without BURROW_HAS_WINDOW. Each lone semicolon
// after an #endif closes the output chain, so the chain ends properly whether or not those lines
// are compiled in.
void PrintHelp(std::ostream& out) {
    out << "Burrow " << BURROW_VERSION << ": a puzzle game of insects on a grid of tiles.\n"
        << "\n"
        << "Usage:\n"
        << "  burrow [--data-dir DIR]             start the game\n"
#ifdef BURROW_HAS_WINDOW
        << "  burrow [--windowed | --fullscreen] [--size WxH] [--level P-L] [--seed N]\n"
        << "  burrow [--screenshot FILE] --frames N [--level P-L] [--moves \"x,z,D ...\"] [--size "
           "WxH]\n"
        << "                                      play the moves, then N frames, and quit; with\n"
        << "                                      --screenshot offscreen, writing the last as a "
           "PNG\n"
        << "                                      (--screenshot-every K: also every Kth frame, "
           "FILE-NNNN.png)\n"
        << "  burrow ... --theme-pack P           the level in the look of pack P's theme\n"
        << "  burrow ... --daily [--daily-date YYYY-MM-DD]\n"
        << "                                      start in the daily puzzle (today's, in UTC)\n"
        << "  burrow --screen gallery [--screenshot FILE --frames N] [--size WxH]\n"
        << "                                      the widget gallery of the user interface\n"
        << "  burrow --screen MENU --frames N [--level P-L] [--moves ...] [--screenshot FILE]\n"
        << "                                      a menu of play: game-menu, hints,\n"
        << "                                      hints-empty, death, out-of-moves,\n"
        << "                                      level-completed, pack-unlocked,\n"
        << "                                      pack-completed or skip-level\n"
        << "  burrow --screen SCREEN [--screenshot FILE --frames N] [--level P-L] [--size WxH]\n"
        << "                                      a screen around play: welcome, main-menu,\n"
        << "                                      settings, language, rate or loading\n"
        << "  burrow --screen daily|daily-completed --frames N [--daily-date YYYY-MM-DD] ...\n"
        << "                                      the daily puzzle on the board, or solved\n"
#endif
        ;
    // Taking the synopsis from the dispatch table means that a command added there shows up in the
    // help without a change here.
    for (const auto& command : Commands()) {
        out << "  burrow " << command.synopsis << "\n";
    }
    out << "  burrow --export-sounds DIR          write every sound clip and the music as WAV\n"
        << "  burrow --help                       show this help\n"
        << "  burrow --version                    show the version\n"
        << "\n"
        << "Options:\n"
        << "  --data-dir DIR   use DIR as the resource folder (the one holding Levels/)\n"
#ifdef BURROW_HAS_WINDOW
        << "  --lang CODE      the game's language for this run, not stored; one of\n"
        << "                   " << Tolvik::Utilities::Core::Language::IsoCodeList() << "\n"
#endif
        ;
}

}  // namespace

// Works in two passes: the first picks the global options out of the whole command line, the
// second hands what is left to a command or to the game. The exit code is that of whatever ran, 2
// for a wrong command line and 1 for any other exception derived from std::exception.
int main(int argc, char** argv) {
    // Text is measured by the font system's own layout, in the window and in the tools alike;
    // fontconfig starts only when something is first measured.
    Engine::TextMetrics::Install(std::make_shared<Engine::Raster::PangoTextMeasurer>());
    // Skips the program name, so args[0] is the first argument the user typed.
    std::vector<std::string> args(argv + 1, argv + argc);
    App::GlobalOptions options;
    try {
        // Holds, in their order, the arguments that the global pass does not take, so that the
        // command or the window can parse them.
        std::vector<std::string> rest;
        // Only noted during the loop and acted on after it, so a --data-dir that follows
        // --export-sounds still reaches the export.
        std::optional<std::string> exportSounds;
        for (std::size_t i = 0; i < args.size(); ++i) {
            // Seen anywhere, even after a command name: "burrow solve --help" prints this general
            // help and never runs solve. Arguments after it are not looked at.
            if (args[i] == "--help" || args[i] == "-h") {
                PrintHelp(std::cout);
                return 0;
            }
            if (args[i] == "--version") {
                std::cout << "burrow " << BURROW_VERSION << "\n";
                return 0;
            }
            if (args[i] == "--data-dir") {
                // Global options may stand before or after the command name. When the option is
                // repeated, the later value replaces the earlier one.
                options.dataDir = App::TakeValue(args, i);
                continue;
            }
            if (args[i] == "--export-sounds") {
                exportSounds = App::TakeValue(args, i);
                continue;
            }
            rest.push_back(args[i]);
        }
        if (exportSounds) {
            // "burrow --export-sounds out --seed 1" stops here and names --seed, rather than
            // ignoring it and exporting anyway.
            if (!rest.empty()) {
                throw App::UsageError("--export-sounds takes no other argument: " + rest[0]);
            }
            return App::RunExportSounds(*exportSounds, options);
        }
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the first argument lacks a leading "--". "solve" is taken as a command and
        // "--level" falls through to the game; "-x", with one dash, is treated as a command name
        // too and ends as unknown.
        if (!rest.empty() && rest[0].rfind("--", 0) != 0) {
            for (const auto& command : Commands()) {
                if (rest[0] == command.name) {
                    // The command gets only what follows its name: "solve 3 --max-states 500"
                    // passes "3", "--max-states" and "500".
                    return command.run({rest.begin() + 1, rest.end()}, options);
                }
            }
            throw App::UsageError("unknown command: " + rest[0] + " (see burrow --help)");
        }
#ifdef BURROW_HAS_WINDOW
        // An empty list comes here as well, which is how plain "burrow" starts the game.
        return App::RunWindowGame(rest, options);
#else
        // Without a window there is no game to start: a leftover option is an error, while no
        // arguments at all print the help and count as success.
        if (!rest.empty()) {
            throw App::UsageError("unknown option: " + rest[0] + " (see burrow --help)");
        }
        PrintHelp(std::cout);
        return 0;
#endif
    } catch (const App::UsageError& e) {
        // Handlers are tried in order, so this narrower one has to stay ahead of the general one
        // for a usage error to give its own exit code.
        std::cerr << "burrow: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "burrow: " << e.what() << "\n";
        return 1;
    }
}
