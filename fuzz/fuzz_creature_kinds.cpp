// The creature-kinds asset record: any text either reads as one kind per creature type, each
// with every field its movement component needs, or fails with AssetFormatError.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "board/AssetFormatError.h"
#include "board/CharacterType.h"
#include "board/CreatureKinds.h"

using Game::Assets::AssetFormatError;
using Game::Assets::CreatureKind;
using Game::Assets::CreatureKinds;
using Game::Levels::CharacterType;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CreatureKinds kinds;
    try {
        kinds = CreatureKinds::Parse(Fuzz::Text(data, size), "fuzz");
    } catch (const AssetFormatError&) {
        return 0;
    }
    const CreatureKinds defaults = CreatureKinds::Default();
    Fuzz::Check(kinds.kinds.size() == static_cast<std::size_t>(Game::Levels::CHARACTER_TYPE_COUNT),
                "one kind per creature type");
    for (int type = 0; type < Game::Levels::CHARACTER_TYPE_COUNT; ++type) {
        const CreatureKind& kind = kinds.Get(static_cast<CharacterType>(type));
        Fuzz::Check(static_cast<int>(kind.type) == type, "kinds are in type order");
        // The fields a movement needs are those of the default kind with that movement.
        for (const CreatureKind& reference : defaults.kinds) {
            if (reference.movement != kind.movement) {
                continue;
            }
            std::set<std::string> names;
            for (const auto& [name, value] : kind.values) {
                names.insert(name);
                Fuzz::Check(std::isfinite(value) && value > 0.0, "values are positive", name);
                // What the movement components take: whole distances, float durations.
                const float asFloat = kind.Float(name);
                Fuzz::Check(
                    std::isfinite(asFloat) && (name != "travelDistance" || kind.Int(name) >= 1),
                    "values fit their fields", name);
            }
            std::set<std::string> expected;
            for (const auto& [name, value] : reference.values) {
                expected.insert(name);
            }
            Fuzz::Check(names == expected, "exactly the movement's fields", kind.movement);
            break;
        }
    }
    return 0;
}
