/*
 * Turns the text of a creature record into a list of kinds in enum order. Parse checks each entry
 * against one table of movements and their fields, and stops at the first problem with an error
 * that names the source and the field. Default builds the same kind of list directly, without
 * those checks. Readers then fetch a kind by its position in the list and convert its stored
 * doubles with Int or Float.
 */
#include "board/CreatureKinds.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "board/AssetFormatError.h"
#include "platform/BoundedJson.h"

namespace Game::Assets {

namespace {

using Json = nlohmann::ordered_json;
using Levels::CharacterType;

// Selects the check that Parse applies: a DISTANCE is a whole number from 1 to 1000, a DURATION a
// finite number that is still above 0 as a float.
enum class FieldKind { DISTANCE, DURATION };

struct Field {
    const char* name;
    FieldKind kind;
};

// The fields of each movement component that a creature kind configures.
const std::map<std::string, std::vector<Field>>& Movements() {
    // Built once, on first use. Parse reads a row twice, to reject fields the movement does not
    // have and to find those that are missing, so a field added here becomes required for each
    // kind with that movement.
    static const std::map<std::string, std::vector<Field>> movements = {
        {"ground",
         {{"travelDistance", FieldKind::DISTANCE},
          {"walkDuration", FieldKind::DURATION},
          {"stopDuration", FieldKind::DURATION}}},
        {"crawl",
         {{"travelDistance", FieldKind::DISTANCE},
          {"walkDuration", FieldKind::DURATION},
          {"stopDuration", FieldKind::DURATION},
          {"crawlDuration", FieldKind::DURATION},
          {"crawlToStopDuration", FieldKind::DURATION}}},
        {"fly",
         {{"travelDistance", FieldKind::DISTANCE},
          {"takeOffDuration", FieldKind::DURATION},
          {"flyDuration", FieldKind::DURATION},
          {"landDuration", FieldKind::DURATION},
          {"flyToBounceDuration", FieldKind::DURATION},
          {"bounceToBounceDuration", FieldKind::DURATION},
          {"bounceToGroundDuration", FieldKind::DURATION},
          {"bounceToFallDuration", FieldKind::DURATION}}},
        {"jump",
         {{"jumpDuration", FieldKind::DURATION},
          {"jumpToBounceDuration", FieldKind::DURATION},
          {"jumpToFallDuration", FieldKind::DURATION},
          {"bounceToBounceDuration", FieldKind::DURATION},
          {"bounceToGroundDuration", FieldKind::DURATION},
          {"bounceToFallDuration", FieldKind::DURATION}}},
        {"push",
         {{"walkDuration", FieldKind::DURATION},
          {"stopDuration", FieldKind::DURATION},
          {"pushedDelay", FieldKind::DURATION},
          {"pushedDuration", FieldKind::DURATION}}},
    };
    return movements;
}

// The keys must match the "ground" row of the table above by spelling, since nothing checks them
// here.
CreatureKind Ground(CharacterType type, int travelDistance, double walkDuration,
                    double stopDuration) {
    return CreatureKind{type,
                        "ground",
                        {{"travelDistance", travelDistance},
                         {"walkDuration", walkDuration},
                         {"stopDuration", stopDuration}}};
}

// A flyer; flyDuration is one cell of flight, the other legs are timed around it.
CreatureKind Fly(CharacterType type, int travelDistance, double flyDuration) {
    // The six fixed durations do not scale with flyDuration: BUTTERFLY at 0.3 and BUMBLEBEE at
    // 0.22 both take off in 0.25.
    return CreatureKind{type,
                        "fly",
                        {{"travelDistance", travelDistance},
                         {"takeOffDuration", 0.25},
                         {"flyDuration", flyDuration},
                         {"landDuration", 0.25},
                         {"flyToBounceDuration", 0.3},
                         {"bounceToBounceDuration", 0.35},
                         {"bounceToGroundDuration", 0.35},
                         {"bounceToFallDuration", 0.45}}};
}

}  // namespace

// The cast drops any fraction, so this suits distances, which Parse admits only as whole numbers;
// a duration of 0.35 would come back as 0.
int CreatureKind::Int(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) {
        throw std::out_of_range("Missing creature value: " + name);
    }
    return static_cast<int>(it->second);
}

float CreatureKind::Float(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) {
        throw std::out_of_range("Missing creature value: " + name);
    }
    return static_cast<float>(it->second);
}

// Finds the kind by position and does not look at its type field, so the list must stay in enum
// order. On an empty list each type throws.
const CreatureKind& CreatureKinds::Get(CharacterType type) const {
    const auto index = static_cast<std::size_t>(type);
    // The sign is tested on the int because a negative value turns into a huge number as
    // std::size_t.
    if (static_cast<int>(type) < 0 || index >= kinds.size()) {
        throw std::out_of_range("No creature kind for type: " +
                                std::to_string(static_cast<int>(type)));
    }
    return kinds[index];
}

CreatureKinds CreatureKinds::Parse(std::string_view text, const std::string& source) {
    Json json;
    try {
        // Both handlers turn their error into AssetFormatError, so a caller has one type to catch
        // for unreadable text.
        json = Engine::ParseBoundedJson<Json>(text);
    } catch (const nlohmann::json::exception& error) {
        throw AssetFormatError(source + ": not valid JSON: " + error.what());
    } catch (const Engine::JsonLimitError& error) {
        throw AssetFormatError(source + ": not valid JSON: " + error.what());
    }
    // Always throws, so code after a call can rely on the condition just tested, such as
    // descriptor not being null.
    const auto fail = [&source](const std::string& field, const std::string& problem) {
        throw AssetFormatError(source + ": " + field + ": " + problem);
    };
    if (!json.is_object()) {
        fail("record", "expected an object with one entry per creature kind");
    }
    // Unknown names are looked for before missing ones, so a misspelt key is reported itself:
    // "SNIAL" in place of "SNAIL" fails as unknown, not as a missing SNAIL.
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (int type = 0; type < Levels::CHARACTER_TYPE_COUNT; ++type) {
            known = known || key == Levels::CharacterTypeName(static_cast<CharacterType>(type));
        }
        if (!known) {
            fail(key, "unknown creature kind");
        }
    }

    CreatureKinds result;
    // Goes by enum value, not by the order in the text, so that each push_back lands at the index
    // that Get will use.
    for (int value = 0; value < Levels::CHARACTER_TYPE_COUNT; ++value) {
        const auto type = static_cast<CharacterType>(value);
        const std::string name(Levels::CharacterTypeName(type));
        if (!json.contains(name)) {
            fail(name, "missing");
        }
        const Json& entry = json.at(name);
        // Each test guards the next: at() would throw the JSON library's own exception for a
        // missing key.
        if (!entry.is_object() || !entry.contains("movement") ||
            !entry.at("movement").is_string()) {
            fail(name, "expected an object with a \"movement\"");
        }
        CreatureKind kind;
        kind.type = type;
        kind.movement = entry.at("movement").get<std::string>();
        auto movement = Movements().find(kind.movement);
        if (movement == Movements().end()) {
            fail(name + ".movement", "unknown movement \"" + kind.movement + "\"");
        }
        for (const auto& [field, number] : entry.items()) {
            if (field == "movement") {
                continue;
            }
            // Stays null when no field of this movement has the name, for example "flyDuration" in
            // a "ground" entry.
            const Field* descriptor = nullptr;
            for (const Field& candidate : movement->second) {
                descriptor = field == candidate.name ? &candidate : descriptor;
            }
            const std::string path = name + "." + field;
            if (descriptor == nullptr) {
                fail(path, "not a field of the " + kind.movement + " movement");
            }
            // A distance written as 2.0 is refused, because the library stores it as a
            // floating-point number. An unsigned value too large for 64 signed bits turns negative
            // in get and fails the lower bound. For durations, the range test has to come before
            // the cast to float, which is undefined for a double outside float's range; 1e39 is
            // stopped there, and 1e-50, which becomes 0 as a float, by the last test.
            if (descriptor->kind == FieldKind::DISTANCE) {
                if (!number.is_number_integer() || number.get<std::int64_t>() < 1 ||
                    number.get<std::int64_t>() > 1000) {
                    fail(path, "expected a whole number from 1 to 1000, got " + number.dump());
                }
            } else if (!number.is_number() || !std::isfinite(number.get<double>())) {
                fail(path, "expected a duration above 0, got " + number.dump());
            } else if (std::fabs(number.get<double>()) > std::numeric_limits<float>::max()) {
                // The movements take floats: beyond a float's range a duration turns infinite.
                fail(path, "expected a duration within the range of a float, got " + number.dump());
            } else if (!(static_cast<float>(number.get<double>()) > 0.0f)) {
                // Compared as a float too, so that a tiny duration does not turn 0.
                fail(path, "expected a duration above 0, got " + number.dump());
            }
            // Both field kinds are stored as double, which holds whole numbers up to 1000 exactly,
            // so Int returns the distance unchanged.
            kind.values[field] = number.get<double>();
        }
        // Extra fields were refused above, so passing this loop means the entry has exactly the
        // movement's fields. An entry with only "movement": "ground" fails here on travelDistance,
        // the first in its row.
        for (const Field& field : movement->second) {
            if (!kind.values.contains(field.name)) {
                fail(name + "." + field.name, "missing");
            }
        }
        result.kinds.push_back(std::move(kind));
    }
    return result;
}

// The entries must stay in enum order for Get. Their field names are not compared with the table,
// so a misspelt one would show only when Int or Float throws for the expected name.
CreatureKinds CreatureKinds::Default() {
    CreatureKinds result;
    result.kinds = {
        Ground(CharacterType::SNAIL, 1, 0.35, 0.2),
        Ground(CharacterType::SPIDER, 100, 0.2, 0.2),
        CreatureKind{CharacterType::GRASSHOPPER,
                     "jump",
                     {{"jumpDuration", 0.35},
                      {"jumpToBounceDuration", 0.35},
                      {"jumpToFallDuration", 0.5},
                      {"bounceToBounceDuration", 0.35},
                      {"bounceToGroundDuration", 0.35},
                      {"bounceToFallDuration", 0.45}}},
        Ground(CharacterType::LADYBUG, 2, 0.25, 0.2),
        Fly(CharacterType::BUTTERFLY, 2, 0.3),
        Fly(CharacterType::BUMBLEBEE, 3, 0.22),
        Ground(CharacterType::CATERPILLAR, 1, 0.35, 0.2),
        CreatureKind{CharacterType::BEETLE,
                     "push",
                     {{"walkDuration", 0.3},
                      {"stopDuration", 0.2},
                      {"pushedDelay", 0.06},
                      {"pushedDuration", 0.3}}},
        CreatureKind{CharacterType::COCKROACH,
                     "crawl",
                     {{"travelDistance", 2},
                      {"walkDuration", 0.22},
                      {"stopDuration", 0.2},
                      {"crawlDuration", 0.4},
                      {"crawlToStopDuration", 0.35}}},
    };
    return result;
}

}  // namespace Game::Assets
