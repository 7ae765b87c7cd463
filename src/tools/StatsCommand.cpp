// The player's summary of the event log: levels, restarts, hints, coins and time per pack.
#include "tools/StatsCommand.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "localization/IntegerAsset.h"
#include "platform/BoundedFile.h"
#include "platform/BoundedJson.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/FileDataFolder.h"
#include "progress/Economy.h"
#include "services/EventLog.h"
#include "services/GameAnalytics.h"

namespace App {

namespace {

using Game::Tracking::EventLog;
using Game::Tracking::GameAnalytics;
using Json = nlohmann::json;

// A field that must be a whole number of at least `minimum`.
std::optional<std::int64_t> Whole(const Json& fields, const char* key, std::int64_t minimum) {
    const auto it = fields.find(key);
    // A missing field, a fraction, a text and a number below the minimum all give the same empty
    // result, which the callers in Count treat as a damaged line.
    if (it == fields.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = it->get<std::int64_t>();
    if (value < minimum) {
        return std::nullopt;
    }
    return value;
}

// The pack of a level index: the level number in pack 1, pack * 1000 + level in the others.
int PackOf(std::int64_t levelIndex) {
    // Index 15 is in pack 1, and 2015 / 1000 gives pack 2.
    return levelIndex < 1000 ? 1 : static_cast<int>(levelIndex / 1000);
}

// Counts one event into the summary; false when the line is not an event of the game's.
bool Count(const Json& line, EventSummary& summary, const CoinPrices& prices) {
    // Each branch checks its fields before it touches a counter, so a line that is refused leaves
    // the summary as it was.
    if (!line.is_object()) {
        return false;
    }
    const auto event = line.find("event");
    const auto fields = line.find("fields");
    const auto utc = line.find("utc");
    // The time stamp only has to be there as a string; its content is not read.
    if (event == line.end() || !event->is_string() || fields == line.end() ||
        !fields->is_object() || utc == line.end() || !utc->is_string()) {
        return false;
    }
    // Required of every event, even of those that count nothing below, so an event without a level
    // index is a damaged line.
    const auto index = Whole(*fields, "level_index", 1);
    if (!index) {
        return false;
    }
    const std::string& name = event->get_ref<const std::string&>();
    const int pack = PackOf(*index);
    if (name == EventLog::LEVEL_COMPLETE) {
        // Must be there and be 0 or 1; anything else refuses the line.
        const auto skipped = Whole(*fields, "skipped", 0);
        if (!skipped || *skipped > 1) {
            return false;
        }
        if (*skipped == 1) {
            return true;  // its level-skip event counts the skip
        }
        const auto restarts = Whole(*fields, "restarts", 0);
        const auto time = fields->find("time");
        // The time may be missing, as it is optional, but one that is there and is not a whole
        // number refuses the line.
        if (!restarts || (time != fields->end() && !time->is_number_integer())) {
            return false;
        }
        // The brackets create the pack on first use, which is why this waits until the line has
        // passed its checks.
        PackStats& stats = summary.packs[pack];
        ++summary.levelsCompleted;
        ++stats.levelsCompleted;
        summary.restarts += *restarts;
        if (time != fields->end()) {
            // A clock set back while a level was played gives a negative time: none.
            stats.seconds += std::max<std::int64_t>(0, time->get<std::int64_t>());
            // Counted for a negative time too, which adds zero seconds. A completion without a
            // time is left out, so levelsTimed can be smaller than levelsCompleted.
            ++stats.levelsTimed;
        }
        return true;
    }
    if (name == EventLog::LEVEL_SKIP) {
        const auto menu = fields->find("menu");
        if (menu == fields->end() || !menu->is_string()) {
            return false;
        }
        // The menu tells how the level was skipped, and with that which counter and which price
        // apply.
        if (*menu == GameAnalytics::MENU_SKIP) {
            ++summary.skipOffers;
            summary.coinsOnSkips += prices.skipLevel;
        } else if (*menu == GameAnalytics::MENU_MAIN) {
            ++summary.levelsOpened;
            summary.coinsOnOpenedLevels += prices.openLevel;
        } else {
            return false;
        }
        // Reached only for the two known menus, which keeps levelsSkipped equal to skipOffers plus
        // levelsOpened.
        ++summary.levelsSkipped;
        ++summary.packs[pack].levelsSkipped;
        return true;
    }
    if (name == "coin_hint") {
        ++summary.coinHints;
        summary.coinsOnHints += prices.coinHint;
    } else if (name == "video_hint") {
        // Free hints add no coins, so they are kept apart from the paid ones.
        ++summary.freeHints;
    } else if (name == "coin_move") {
        ++summary.extraMoves;
        summary.coinsOnExtraMoves += prices.extraMove;
    } else if (name == "level_broken") {
        // Counts towards nothing but the number of events; the check only sorts out damaged lines.
        return Whole(*fields, "moves_left", 1).has_value();
    }
    // The rating answers, and the events of a later version, count nothing here.
    return true;
}

// "1:02:05", or "2:05" under an hour.
std::string FormatDuration(std::int64_t seconds) {
    // 3725 seconds give 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "1:02:05"; 7
    // seconds give "0:07".
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = seconds / 60 % 60;
    const std::int64_t s = seconds % 60;
    // Appended, not "literal" + string, on which GCC 12 at -O3 warns falsely (-Wrestrict).
    auto two = [](std::int64_t v) {
        std::string text = v < 10 ? "0" : "";
        return text += std::to_string(v);
    };
    // Minutes are padded to two digits only when an hour stands before them.
    if (h > 0) {
        return std::to_string(h) + ":" + two(m) + ":" + two(s);
    }
    return std::to_string(m) + ":" + two(s);
}

std::string Plural(std::int64_t count, const char* one, const char* many) {
    // Zero takes the plural form, as in "0 events".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The log file's text; nothing when it does not exist.
std::optional<std::string> ReadLog(const std::filesystem::path& path) {
    using Engine::BoundedFileError;
    try {
        return Engine::ReadBoundedText(path, Engine::EVENT_LOG_CAP);
    } catch (const BoundedFileError& e) {
        // Only a missing file is normal, as the log may not have been started or rotated yet. Any
        // other failure, such as a file over the cap, ends the command instead of giving a summary
        // with a gap.
        if (e.GetReason() == BoundedFileError::Reason::MISSING) {
            return std::nullopt;
        }
        throw std::runtime_error(e.what());
    }
}

constexpr const char* USAGE = "usage: burrow stats [--json]";

}  // namespace

void EventSummary::Add(const std::string& file, const std::string& text, const CoinPrices& prices) {
    // Listed even if the text is empty or wholly damaged, so an empty `files` means that no log
    // file was found.
    files.push_back(file);
    std::size_t start = 0;
    // For "a\nb" the lines are [0, 1) and [2, 3), and start then becomes 4 and ends the loop.
    // After a final line break start equals the size, so no empty last line is seen.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // A view into `text`, not a copy; it is used only within this round of the loop.
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        // A write cut short by a full disk is followed by an empty line; nothing was lost there.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            continue;
        }
        bool counted = false;
        // A line that is not JSON throws in the parser. Catching it here costs that one line and
        // not the rest of the file.
        try {
            counted = Count(Engine::ParseBoundedJson<Json>(line), *this, prices);
        } catch (const std::exception&) {
            counted = false;
        }
        // Every line that is not blank raises exactly one of the two counters.
        if (counted) {
            ++events;
        } else {
            ++damagedLines;
        }
    }
}

nlohmann::ordered_json EventSummary::ToJson(const std::string& folder) const {
    using Ordered = nlohmann::ordered_json;
    // Made an array explicitly, so that a summary without packs gives [] and not null. The map
    // hands out the packs in ascending order.
    Ordered packList = Ordered::array();
    for (const auto& [number, stats] : packs) {
        packList.push_back({{"pack", number},
                            {"levelsCompleted", stats.levelsCompleted},
                            {"levelsSkipped", stats.levelsSkipped},
                            {"levelsTimed", stats.levelsTimed},
                            {"secondsPlayed", stats.seconds}});
    }
    // Braces whose entries are all pairs starting with a string become JSON objects, and the
    // ordered type keeps the keys as written here. Packs that only have skipped levels are listed
    // too, unlike in PrintText.
    return {
        {"folder", folder},
        {"files", files},
        {"events", events},
        {"damagedLines", damagedLines},
        {"levelsCompleted", levelsCompleted},
        {"levelsSkipped",
         {{"total", levelsSkipped}, {"skipOffer", skipOffers}, {"openedWithCoins", levelsOpened}}},
        {"restarts", restarts},
        {"hints", {{"coin", coinHints}, {"free", freeHints}}},
        {"extraMoves", extraMoves},
        {"coinsSpent",
         {{"total", CoinsSpent()},
          {"hints", coinsOnHints},
          {"extraMoves", coinsOnExtraMoves},
          {"skips", coinsOnSkips},
          {"openedLevels", coinsOnOpenedLevels}}},
        {"packs", std::move(packList)}};
}

void EventSummary::PrintText(std::ostream& out, const std::string& folder) const {
    if (files.empty()) {
        out << "No events logged yet in " << folder << ".\n";
        return;
    }
    out << "Your play, from the event log in " << folder << ":\n";
    out << "  levels completed: " << levelsCompleted;
    // Without skips this part is left out, while the other counts are printed even when they are
    // zero.
    if (levelsSkipped > 0) {
        out << ", and " << levelsSkipped << " skipped (" << skipOffers << " from the skip offer, "
            << levelsOpened << " opened with coins)";
    }
    out << "\n";
    out << "  restarts:         " << restarts << " before first completions\n";
    out << "  hints:            " << coinHints << " with coins, " << freeHints << " free\n";
    out << "  extra moves:      " << extraMoves << " bought\n";
    out << "  coins spent:      " << CoinsSpent() << " (" << coinsOnHints << " on hints, "
        << coinsOnExtraMoves << " on extra moves, " << coinsOnSkips << " on skips, "
        << coinsOnOpenedLevels << " on opening levels)\n";
    out << "  time played, from each level's first start to its first completion:\n";
    bool any = false;
    for (const auto& [number, stats] : packs) {
        // A pack known only from skips or from completions without a time has no duration to show.
        if (stats.levelsTimed == 0) {
            continue;
        }
        any = true;
        out << "    pack " << number << ": " << FormatDuration(stats.seconds) << " over "
            << Plural(stats.levelsTimed, "level", "levels") << "\n";
    }
    if (!any) {
        out << "    none yet\n";
    }
    out << "  read " << Plural(events, "event", "events") << " from ";
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Reads well for up to two names, which is as many as RunStats adds.
        out << (i == 0 ? "" : " and ") << files[i];
    }
    if (damagedLines > 0) {
        out << "; skipped " << Plural(damagedLines, "damaged line", "damaged lines");
    }
    out << "\n";
}

int RunStats(const std::vector<std::string>& args, const GlobalOptions& options) {
    return RunStats(args, options, std::cout);
}

int RunStats(const std::vector<std::string>& args, const GlobalOptions& options,
             std::ostream& out) {
    bool json = false;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            json = true;
        } else {
            throw UsageError("stats: unknown argument: " + arg + " (" + USAGE + ")");
        }
    }
    // The player's folder, read only; the older file first, so events come in their order.
    const std::filesystem::path folder = Engine::FileDataFolder::DefaultDirectory();
    EventSummary summary;
    // The prices of the shipped economy record, which the game charged.
    const Game::Persistence::Economy economy =
        Game::Persistence::Economy::Load(Engine::DirectoryResourceFolder(ResourceRoot(options)));
    // Filled by position, so the order must stay that of the CoinPrices fields: hint, extra move,
    // skip, opened level.
    const CoinPrices prices{economy.coinHintPrice->value, economy.extraMovePrice->value,
                            economy.skipLevelPrice->value, economy.unlockLevelEarlyPrice->value};
    for (const char* name : {EventLog::ROTATED_FILE_NAME, EventLog::FILE_NAME}) {
        // A file that does not exist is passed over and not named in the summary. Counts from both
        // files add up in the one summary.
        if (const auto text = ReadLog(folder / name)) {
            summary.Add(name, *text, prices);
        }
    }
    if (json) {
        // Returns at once, so the output is a single JSON document without the text note below.
        out << summary.ToJson(folder.string()).dump(2) << "\n";
        return 0;
    }
    summary.PrintText(out, folder.string());
    // The note explains an empty summary; when older files were read it is left out, even if
    // logging is off now.
    if (summary.files.empty() && !EventLog::EnabledByEnvironment()) {
        out << EventLog::ENVIRONMENT_VARIABLE << " is off: the game keeps no event log.\n";
    }
    return 0;
}

}  // namespace App
