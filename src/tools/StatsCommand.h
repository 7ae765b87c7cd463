// `burrow stats [--json]`: the player's own summary of the event log the game keeps.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/Cli.h"

namespace App {

// What the coin-paid events cost. Their events carry no price, so the summary counts them at
// these: the prices of the economy record (config/economy.json); the defaults are its values.
struct CoinPrices {
    std::int64_t coinHint = 25;
    std::int64_t extraMove = 10;
    std::int64_t skipLevel = 50;
    std::int64_t openLevel = 40;
};

// One pack's share of the summary.
struct PackStats {
    int levelsCompleted = 0;  // first completions in play
    int levelsSkipped = 0;    // from the skip offer, or opened with coins
    int levelsTimed = 0;      // completions that carry a time
    std::int64_t seconds = 0;
};

// What the event log says about the player's games.
struct EventSummary {
    std::vector<std::string> files;  // the files read, the older first
    int events = 0;                  // lines that read as events
    int damagedLines = 0;            // lines skipped: not an event, or missing its fields
    int levelsCompleted = 0;
    int levelsSkipped = 0;  // skipOffers + levelsOpened
    int skipOffers = 0;
    int levelsOpened = 0;
    std::int64_t restarts = 0;
    int coinHints = 0;
    int freeHints = 0;
    int extraMoves = 0;
    std::int64_t coinsOnHints = 0;
    std::int64_t coinsOnExtraMoves = 0;
    std::int64_t coinsOnSkips = 0;
    std::int64_t coinsOnOpenedLevels = 0;
    std::map<int, PackStats> packs;

    std::int64_t CoinsSpent() const {
        return coinsOnHints + coinsOnExtraMoves + coinsOnSkips + coinsOnOpenedLevels;
    }
    // Adds the events of one log file's text; `file` names it in `files`.
    void Add(const std::string& file, const std::string& text, const CoinPrices& prices);

    nlohmann::ordered_json ToJson(const std::string& folder) const;
    void PrintText(std::ostream& out, const std::string& folder) const;
};

int RunStats(const std::vector<std::string>& args, const GlobalOptions& options);
// The same on the given stream; failures are thrown as one-line errors (UsageError for a
// command line it does not understand).
int RunStats(const std::vector<std::string>& args, const GlobalOptions& options, std::ostream& out);

}  // namespace App
