// burrow daily: the command line's face of the daily puzzle generator.
#include "tools/DailyCommand.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "board/CharacterType.h"
#include "board/LevelWriter.h"
#include "foundation/CalendarDate.h"
#include "progress/DailyKinds.h"
#include "progress/ProgressConfiguration.h"
#include "solver/DailyPuzzle.h"
#include "tools/SolveCommand.h"

namespace App {

namespace {

using Tolvik::Dates::CalendarDate;

// Monday comes first because the printers index this with IsoWeekday() - 1: weekday 1 reads entry
// 0 and weekday 7 reads entry 6.
constexpr const char* WEEKDAYS[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};

// An empty optional means the option was not given. RunDaily then takes today for the date, and
// leaves the request's own kinds and eggs alone when both lists are absent.
struct DailyOptions {
    std::optional<CalendarDate> date;
    std::optional<std::vector<int>> kinds;
    std::optional<std::vector<int>> packs;
    bool json = false;
};

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Both the parser and the printers spell kinds through this function, so a name shown in the
// output is one that --kinds accepts.
std::string KindName(int type) {
    return Lower(std::string(
        Game::Levels::CharacterTypeName(static_cast<Game::Levels::CharacterType>(type))));
}

// Cuts at each comma and keeps empty pieces, without trimming blanks. "3,5" gives "3" and "5";
// "3," gives "3" and an empty piece, because the loop still runs once when begin equals the size.
// Even an empty text gives one piece, so the callers see a malformed list instead of silently
// getting a shorter one.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(',', begin), text.size());
        pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

// Matches each piece against the kind names regardless of case and returns type numbers in the
// order typed. A kind named twice is returned twice.
std::vector<int> ParseKinds(const std::string& text) {
    std::vector<int> kinds;
    for (const std::string& name : Split(text)) {
        int found = -1;
        for (int t = 0; t < Game::Levels::CHARACTER_TYPE_COUNT; ++t) {
            if (KindName(t) == Lower(name)) {
                found = t;
            }
        }
        if (found < 0) {
            // The message lists the valid kinds from the same names that the match used, so the
            // list follows the enumeration by itself.
            throw UsageError("--kinds: unknown creature kind \"" + name + "\" (the kinds: " + [] {
                std::string all;
                for (int t = 0; t < Game::Levels::CHARACTER_TYPE_COUNT; ++t) {
                    all += (t == 0 ? "" : ", ") + KindName(t);
                }
                return all;
            }() + ")");
        }
        kinds.push_back(found);
    }
    return kinds;
}

// Checks only the form of the numbers, 1 or more. Whether the game has such a pack is checked in
// RunDaily, once the configuration is loaded.
std::vector<int> ParsePacks(const std::string& text) {
    std::vector<int> packs;
    for (const std::string& piece : Split(text)) {
        const auto number = ParseDigits<int>(piece);
        if (!number || *number < 1) {
            throw UsageError("--packs needs pack numbers separated by commas, not \"" + text +
                             "\"");
        }
        packs.push_back(*number);
    }
    return packs;
}

// A repeated option replaces its earlier value. The loop relies on TakeValue moving i past the
// value it returns: a value left in place would be rejected in the next round as an unknown
// argument.
DailyOptions ParseDailyOptions(const std::vector<std::string>& args) {
    DailyOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--date") {
            const std::string value = TakeValue(args, i);
            options.date = CalendarDate::Parse(value);
            if (!options.date) {
                throw UsageError("--date needs a day that exists, as YYYY-MM-DD: \"" + value +
                                 "\"");
            }
        } else if (arg == "--kinds") {
            options.kinds = ParseKinds(TakeValue(args, i));
        } else if (arg == "--packs") {
            options.packs = ParsePacks(TakeValue(args, i));
        } else if (arg == "--json") {
            options.json = true;
        } else {
            throw UsageError("daily: unknown argument: " + arg);
        }
    }
    // Tested after the loop so that the two options exclude each other in either order.
    if (options.kinds && options.packs) {
        throw UsageError("daily: give --kinds or --packs, not both");
    }
    return options;
}

std::string SeedText(std::uint64_t seed) {
    // Sixteen hex digits and the terminating null. Leading zeros are kept, so a seed of 255 reads
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(seed));
    return text;
}

// For the text output only; the JSON carries the unrounded values. With a band ending at 4.0, a
// difficulty of 4.04 also prints as 4.0, which is why PrintText takes its remark about the band
// from inBand and not from the printed figures.
std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

void PrintText(const Game::Solver::DailyPuzzle& p, const std::string& level, std::ostream& out) {
    const Game::Solver::LevelAnalysis& a = p.analysis;
    std::string kinds;
    for (int t : p.kinds) {
        kinds += (kinds.empty() ? "" : ", ") + KindName(t);
    }
    out << "daily puzzle of " << p.date.Iso() << ", a " << WEEKDAYS[p.date.IsoWeekday() - 1] << ": "
        << p.band.name << " (difficulty " << OneDecimal(p.band.minDifficulty) << " to "
        << OneDecimal(p.band.maxDifficulty) << ")\n"
        << "generator version " << p.version << ", seed " << SeedText(p.seed) << "\n"
        << "kinds: " << kinds << (p.eggs ? "; eggs" : "; no eggs") << "\n"
        << "optimal: " << p.OptimalLength() << " moves, "
        << Game::Solver::FormatSolution(a.solution) << "\n"
        << "states " << a.states << ", first moves " << a.firstMoves << " (" << a.losingFirstMoves
        << " losing, " << a.longerFirstMoves << " longer), shortest solutions "
        << a.shortestSolutions << " (" << a.shortestUpToOrder << " up to order), narrow "
        << a.narrowPositions << "/" << a.pathPositions << "\n"
        << "difficulty " << OneDecimal(p.difficulty)
        << (p.inBand ? "" : " (outside the band: the nearest board that kept to the rules)") << "\n"
        << level << "\n";
}

void PrintJson(const Game::Solver::DailyPuzzle& p, const std::string& level, std::ostream& out) {
    const Game::Solver::LevelAnalysis& a = p.analysis;
    // The ordered variant writes keys in the order they are assigned below; the plain
    // nlohmann::json would sort them by name.
    nlohmann::ordered_json json;
    json["date"] = p.date.Iso();
    json["weekday"] = WEEKDAYS[p.date.IsoWeekday() - 1];
    json["band"] = {{"name", p.band.name},
                    {"minDifficulty", p.band.minDifficulty},
                    {"maxDifficulty", p.band.maxDifficulty}};
    json["generatorVersion"] = p.version;
    // As text: JSON readers keep integers in doubles, which lose the low bits of 64.
    json["seed"] = SeedText(p.seed);
    // Made an array explicitly so that an empty list of kinds is written as [] and not as null.
    nlohmann::ordered_json kinds = nlohmann::ordered_json::array();
    for (int t : p.kinds) {
        kinds.push_back(KindName(t));
    }
    json["kinds"] = kinds;
    json["eggs"] = p.eggs;
    json["level"] = level;
    // Width and height are the largest platform coordinates themselves, with nothing added:
    // platforms whose x runs from 1 to 6 give a width of 6. A layout without platforms gives 0 for
    // both.
    int maxX = 0;
    int maxZ = 0;
    for (const auto& platform : p.layout.platforms) {
        maxX = std::max(maxX, platform.x);
        maxZ = std::max(maxZ, platform.z);
    }
    json["width"] = maxX;
    json["height"] = maxZ;
    json["optimal"] = p.OptimalLength();
    json["solution"] = Game::Solver::FormatSolution(a.solution);
    json["states"] = a.states;
    json["firstMoves"] = a.firstMoves;
    json["losingFirstMoves"] = a.losingFirstMoves;
    json["longerFirstMoves"] = a.longerFirstMoves;
    json["losingFirstMoveShare"] = a.LosingFirstMoveShare();
    json["shortestSolutions"] = a.shortestSolutions;
    json["shortestUpToOrder"] = a.shortestUpToOrder;
    json["narrowPositions"] = a.narrowPositions;
    json["pathPositions"] = a.pathPositions;
    json["narrowShare"] = a.NarrowShare();
    json["difficulty"] = p.difficulty;
    json["inBand"] = p.inBand;
    json["candidates"] = p.candidates;
    json["statesExplored"] = p.statesExplored;
    // dump() without an indent puts the whole object on one line, so each run writes exactly one
    // line of JSON.
    out << json.dump() << "\n";
}

}  // namespace

int RunDaily(const std::vector<std::string>& args, const GlobalOptions& options) {
    return RunDaily(args, options, std::cout);
}

// Takes the stream as a parameter so that a caller can capture the output. Bad arguments leave as
// a UsageError before anything is written.
int RunDaily(const std::vector<std::string>& args, const GlobalOptions& globalOptions,
             std::ostream& out) {
    const DailyOptions options = ParseDailyOptions(args);
    // Today by the clock of the process's services (the system's unless a test set another).
    const std::int64_t now = Engine::Services::Current().clock->UtcNowTicks();
    // The clock has to be read before this line: from here until the function returns, the scoped
    // services take the place of the process's own.
    Engine::ScopedServices scoped(SolverServices(globalOptions));
    const Game::Solver::KindRules rules = CommandKindRules();

    Game::Solver::DailyRequest request;
    request.date = options.date ? *options.date : CalendarDate::OfTicks(now);
    // Only the --packs branch sets eggs; with --kinds the request keeps its default for them.
    if (options.kinds) {
        request.kinds = *options.kinds;
    } else if (options.packs) {
        const auto configuration =
            Game::Persistence::ProgressConfiguration::Load(*Engine::Services::Current().resources);
        // Every number is checked before any is used, since the membership test below would simply
        // never match a pack that does not exist.
        for (int number : *options.packs) {
            if (std::none_of(configuration.levelPacks.begin(), configuration.levelPacks.end(),
                             [number](const auto& pack) { return pack.number == number; })) {
                throw UsageError("--packs: the game has no pack " + std::to_string(number));
            }
        }
        // The predicate answers whether a pack is in the --packs list, so the order of the numbers
        // and repeats do not matter: "3,3" selects the same as "3".
        const Game::Persistence::MetKinds met = Game::Persistence::KindsOfPacks(
            configuration.levelPacks,
            Game::Persistence::DailyPacks(configuration.levelPacks, [&](int number) {
                return std::find(options.packs->begin(), options.packs->end(), number) !=
                       options.packs->end();
            }));
        request.kinds = met.kinds;
        request.eggs = met.eggs;
    }
    const Game::Solver::DailyPuzzle puzzle = Game::Solver::MakeDailyPuzzle(request, rules);
    const std::string level = Game::Levels::LevelWriter::Write(puzzle.blueprint);
    if (options.json) {
        PrintJson(puzzle, level, out);
    } else {
        PrintText(puzzle, level, out);
    }
    // A puzzle outside its difficulty band still counts as success; the output reports it through
    // inBand.
    return 0;
}

}  // namespace App
