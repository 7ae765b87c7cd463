/*
 * Turns the JSON text of the progress settings into a checked ProgressConfiguration, or supplies
 * built-in values when the resource folder has no such text. Load fetches the text and hands it to
 * FromJson, which parses it and takes the values out through a Reader. The Reader checks type and
 * range and stops at the first problem, with an error that starts with the source name, so a
 * caller gets a complete configuration or an exception.
 */
#include "progress/ProgressConfiguration.h"

#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"
#include "platform/Services.h"

namespace Game::Persistence {

namespace {

using Json = nlohmann::json;

// Keeps only a reference to the source name, so a Reader must not outlive that string; in FromJson
// it is a local and ends before the argument does.
class Reader {
  public:
    explicit Reader(const std::string& source) : source(source) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(source + ": " + problem);
    }

    // `where` is appended to the message to tell which object lacks the key, such as " of level
    // pack #2"; it is empty for the top level.
    const Json& Member(const Json& object, const std::string& key, const std::string& where) const {
        const auto found = object.find(key);
        if (found == object.end()) {
            Fail("missing key \"" + key + "\"" + where);
        }
        return *found;
    }

    int Integer(const Json& object, const std::string& key, const std::string& where,
                int minimum) const {
        const Json& value = Member(object, key, where);
        if (!value.is_number_integer()) {
            Fail("\"" + key + "\"" + where + " is not an integer");
        }
        // An integer above the signed 64-bit range turns negative in this conversion, and as the
        // callers pass a minimum of 0 or 1 it is still rejected. The upper bound fits a 32-bit
        // int, so the cast below loses nothing.
        const auto number = value.get<long long>();
        if (number < minimum || number > 1'000'000'000) {
            Fail("\"" + key + "\"" + where + " is out of range: " + value.dump());
        }
        return static_cast<int>(number);
    }

    Engine::Color Colour(const Json& object, const std::string& key,
                         const std::string& where) const {
        const Json& value = Member(object, key, where);
        if (!value.is_array() || value.size() != 4) {
            Fail("\"" + key + "\"" + where + " is not an RGBA array of four numbers");
        }
        Engine::Color colour;
        for (int i = 0; i < 4; ++i) {
            const Json& channel = value[static_cast<std::size_t>(i)];
            // Whole numbers pass too: [1, 0, 0.5, 1] is valid, while [255, 0, 0, 1] fails on its
            // first channel.
            if (!channel.is_number() || channel.get<double>() < 0.0 ||
                channel.get<double>() > 1.0) {
                Fail("\"" + key + "\"" + where + " has a channel outside 0..1: " + value.dump());
            }
            colour[i] = channel.get<float>();
        }
        return colour;
    }

  private:
    const std::string& source;
};

}  // namespace

ProgressConfiguration ProgressConfiguration::Defaults() {
    ProgressConfiguration configuration;
    configuration.levelPacks.push_back(Game::Assets::LevelPack{});
    configuration.levelPacks.back().levelCount = 1;
    return configuration;
}

ProgressConfiguration ProgressConfiguration::FromJson(std::string_view text,
                                                      const std::string& source) {
    const Reader reader(source);
    Json json;
    try {
        json = Engine::ParseBoundedJson<Json>(text);
    } catch (const Json::exception& e) {
        reader.Fail(std::string("not valid JSON: ") + e.what());
    } catch (const Engine::JsonLimitError& e) {
        reader.Fail(std::string("not valid JSON: ") + e.what());
    }
    if (!json.is_object()) {
        reader.Fail("not a JSON object");
    }
    ProgressConfiguration configuration;
    configuration.earningsPerLevel->value = reader.Integer(json, "earningsPerLevel", "", 0);
    configuration.earningsLastLevel->value = reader.Integer(json, "earningsLastLevel", "", 0);

    const Json& hints = reader.Member(json, "videoHints", "");
    if (!hints.is_object()) {
        reader.Fail("\"videoHints\" is not an object");
    }
    configuration.videoHints->capacity = reader.Integer(hints, "capacity", " of videoHints", 0);
    configuration.videoHints->regenerationIntervalSeconds =
        reader.Integer(hints, "regenerationIntervalSeconds", " of videoHints", 0);

    const Json& packs = reader.Member(json, "levelPacks", "");
    if (!packs.is_array() || packs.empty()) {
        reader.Fail("\"levelPacks\" is not a non-empty array");
    }
    std::set<int> numbers;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const Json& pack = packs[i];
        // Counts by position in the array, not by the pack's own number: the first entry is #1
        // even if its number is 3.
        const std::string where = " of level pack #" + std::to_string(i + 1);
        if (!pack.is_object()) {
            reader.Fail("level pack #" + std::to_string(i + 1) + " is not an object");
        }
        Game::Assets::LevelPack levelPack;
        levelPack.number = reader.Integer(pack, "number", where, 1);
        levelPack.levelCount = reader.Integer(pack, "levelCount", where, 0);
        levelPack.starsToUnlock = reader.Integer(pack, "starsToUnlock", where, 0);
        levelPack.color = reader.Colour(pack, "color", where);
        levelPack.inactiveColor = reader.Colour(pack, "inactiveColor", where);
        // The insertion reports false for a number already present, so packs numbered 1, 2, 1 fail
        // at the third. Gaps are accepted, and the packs keep the order of the array.
        if (!numbers.insert(levelPack.number).second) {
            reader.Fail("duplicate level pack number: " + std::to_string(levelPack.number));
        }
        configuration.levelPacks.push_back(levelPack);
    }
    if (numbers.count(1) == 0) {
        // A fresh record starts at level 1 of pack 1.
        reader.Fail("no level pack with number 1");
    }
    return configuration;
}

ProgressConfiguration ProgressConfiguration::Load(const Engine::ResourceFolder& resources) {
    const std::optional<std::string> text = resources.ReadText(RESOURCE_PATH);
    // Only an absent text leads to the defaults; one that is there but malformed makes FromJson
    // throw.
    if (!text) {
        return Defaults();
    }
    return FromJson(*text, resources.Describe() + "/" + RESOURCE_PATH);
}

}  // namespace Game::Persistence
