// Reads the in-game menus' record of times and distances.
#include "app/InGameLook.h"

#include <map>

#include <nlohmann/json.hpp>

#include "board/AssetFormatError.h"
#include "platform/BoundedJson.h"
#include "platform/Services.h"

namespace App {

// Two tables pair each settable key with the member it fills, so one loop does the checking and
// storing. A key absent from the record keeps its default; the first bad one throws, and the
// half-filled look is dropped with it.
InGameLook ParseInGameLook(const std::string& text, const std::string& record) {
    using Json = nlohmann::json;
    const auto fail = [&record](const std::string& field, const std::string& problem) {
        throw Game::Assets::AssetFormatError(record + ": " + field + ": " + problem);
    };
    Json json;
    try {
        json = Engine::ParseBoundedJson<Json>(text);
    } catch (const std::exception& e) {
        // The parser's own exception becomes an AssetFormatError, so a broken file and a bad field
        // reach the caller as one type, both naming the record.
        fail("(file)", std::string("not valid JSON: ") + e.what());
    }
    // An empty array or a null would loop zero times below and pass for a record of pure defaults.
    if (!json.is_object()) {
        fail("(file)", "not a JSON object");
    }
    InGameLook look;
    const std::map<std::string, float*> seconds = {
        {"movesLeftChangeSeconds", &look.movesLeftChangeSeconds},
        {"hintButtonShowSeconds", &look.hintButtonShowSeconds},
        {"coinCounterInSeconds", &look.coinCounterInSeconds},
        {"coinCounterCountSeconds", &look.coinCounterCountSeconds},
        {"coinCounterLingerSeconds", &look.coinCounterLingerSeconds},
        {"coinCounterOutSeconds", &look.coinCounterOutSeconds},
        {"coinCounterDropUnits", &look.coinCounterDropUnits},
        {"countdownHighlightSeconds", &look.countdownHighlightSeconds},
        {"noticeSeconds", &look.noticeSeconds},
    };
    const std::map<std::string, int*> counts = {
        {"attentionArrowRestartsBeforeFirst", &look.attentionArrowRestartsBeforeFirst},
        {"attentionArrowEveryRestarts", &look.attentionArrowEveryRestarts},
    };
    for (const auto& [key, value] : json.items()) {
        if (key == "about") {
            continue;
        }
        if (const auto found = seconds.find(key); found != seconds.end()) {
            // The type is tested first because get throws on a string. 0 fails, 0.001 and 1000
            // pass; the distance coinCounterDropUnits shares these bounds.
            if (!value.is_number() || value.get<double>() <= 0.0 || value.get<double>() > 1000.0) {
                fail(key, "not a number above 0: " + value.dump());
            }
            *found->second = value.get<float>();
        } else if (const auto count = counts.find(key); count != counts.end()) {
            // 0 passes for attentionArrowRestartsBeforeFirst but not for
            // attentionArrowEveryRestarts, which needs at least 1. A 2.0 fails for both, being
            // parsed as a float.
            const int minimum = key == "attentionArrowEveryRestarts" ? 1 : 0;
            if (!value.is_number_integer() || value.get<long long>() < minimum ||
                value.get<long long>() > 1000) {
                fail(key, "not a whole number from " + std::to_string(minimum) + ": " +
                              value.dump());
            }
            *count->second = value.get<int>();
        } else {
            // A misspelt key stops the load here; skipped, it would quietly leave the default in
            // place.
            fail(key, "unknown key");
        }
    }
    return look;
}

InGameLook LoadInGameLook(const Engine::ResourceFolder& resources) {
    const std::optional<std::string> text = resources.ReadText(IN_GAME_LOOK_RECORD);
    if (!text) {
        return InGameLook();
    }
    return ParseInGameLook(*text, resources.Describe() + "/" + IN_GAME_LOOK_RECORD);
}

}  // namespace App
