#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/CharacterType.h"

namespace Game::Assets {

// The movement of one creature kind: which movement component its template carries and the
// values of that component's fields (editor data of the template).
struct CreatureKind {
    Levels::CharacterType type = Levels::CharacterType::SNAIL;
    // "ground", "crawl", "fly", "jump" or "push": GroundMovement, CrawlMovement,
    // FlyingMovement, JumpingMovement or PushMovement.
    std::string movement;
    // The movement's fields by name; the reader has checked that the movement's fields are
    // all present and valid.
    std::map<std::string, double> values;

    // Throw std::out_of_range "Missing creature value: " for a field the kind does not have.
    int Int(const std::string& name) const;
    float Float(const std::string& name) const;
};

// The creature-kinds asset record: one entry per CharacterType, keyed by the kind's name.
//   {"SNAIL": {"movement": "ground", "travelDistance": 1, "walkDuration": 0.3,
//              "stopDuration": 0.2}, ...}
class CreatureKinds {
  public:
    // Indexed by the kind's value.
    std::vector<CreatureKind> kinds;

    const CreatureKind& Get(Levels::CharacterType type) const;

    // Every kind must be present, with a known movement and exactly that movement's fields;
    // durations above 0, distances of at least 1. Throws AssetFormatError naming the source.
    static CreatureKinds Parse(std::string_view text, const std::string& source);
    // The game's roster, the same as the shipped record.
    static CreatureKinds Default();
};

}  // namespace Game::Assets
