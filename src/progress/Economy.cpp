// Reads the economy's record: every price and reward a whole number of coins.
#include "progress/Economy.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"
#include "platform/Services.h"

namespace Game::Persistence {

namespace {

// Upper bound for every number in the file, the restart interval included; it fits an int, so the
// cast in FromJson loses nothing.
constexpr long long MAX_COINS = 1'000'000;

}  // namespace

// Starts from the defaults and overwrites each of them, since every key in the table is required.
// Any problem throws, so a partly filled economy is never returned.
Economy Economy::FromJson(std::string_view text, const std::string& source) {
    using Json = nlohmann::json;
    // Always throws, so the code after a call to it can rely on the check having passed.
    const auto fail = [&source](const std::string& problem) {
        throw std::runtime_error(source + ": " + problem);
    };
    Json json;
    try {
        json = Engine::ParseBoundedJson<Json>(text);
    } catch (const Json::exception& e) {
        fail(std::string("not valid JSON: ") + e.what());
    } catch (const Engine::JsonLimitError& e) {
        fail(std::string("not valid JSON: ") + e.what());
    }
    if (!json.is_object()) {
        fail("not a JSON object");
    }
    Economy economy;
    // Maps each key to the place its number goes. The pointers lead into the local economy and its
    // assets, so the table must not outlive this function.
    const std::map<std::string, int*> fields = {
        {"coinHintPriceCoins", &economy.coinHintPrice->value},
        {"extraMovePriceCoins", &economy.extraMovePrice->value},
        {"skipLevelPriceCoins", &economy.skipLevelPrice->value},
        {"unlockLevelEarlyPriceCoins", &economy.unlockLevelEarlyPrice->value},
        {"socialPageFirstVisitRewardCoins", &economy.socialPageReward->value},
        {"skipOfferedEveryRestarts", &economy.skipOfferedEveryRestarts},
    };
    // Runs before the search for missing keys, so a misspelled key is reported as unknown under
    // the name it has in the file. "about" is let through and its value is not read.
    for (const auto& [key, value] : json.items()) {
        if (fields.count(key) == 0 && key != "about") {
            fail("unknown key \"" + key + "\"");
        }
    }
    for (const auto& [key, target] : fields) {
        const auto found = json.find(key);
        if (found == json.end()) {
            fail("missing key \"" + key + "\"");
        }
        if (!found->is_number_integer()) {
            fail("\"" + key + "\" is not a whole number");
        }
        const long long number = found->get<long long>();
        // A price or reward of 0 is allowed, but the restart interval starts at 1. So 0 passes for
        // coinHintPriceCoins and fails for skipOfferedEveryRestarts, while 1000001 fails for both.
        const long long minimum = key == "skipOfferedEveryRestarts" ? 1 : 0;
        if (number < minimum || number > MAX_COINS) {
            fail("\"" + key + "\" is out of range: " + found->dump());
        }
        *target = static_cast<int>(number);
    }
    return economy;
}

Economy Economy::Load(const Engine::ResourceFolder& resources) {
    const std::optional<std::string> text = resources.ReadText(RESOURCE_PATH);
    if (!text) {
        return Economy();
    }
    // Passes the folder along with the path, so an error message tells which file was at fault.
    return FromJson(*text, resources.Describe() + "/" + RESOURCE_PATH);
}

}  // namespace Game::Persistence
