// The shipped-level rules and their wording.
#include "board/LevelRules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <utility>

#include "board/CharacterType.h"

namespace Game::Levels {

namespace {

std::string Cell(int x, int z) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
    std::string cell = "(";
    cell += std::to_string(x) + ", " + std::to_string(z) + ")";
    return cell;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string KindName(CharacterType type) {
    std::string name(CharacterTypeName(type));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

// Indexes the platforms by cell first, then passes characters and eggs through the same check.
// Nothing stops at the first problem, so one call can report several broken rules, even several
// for one creature.
std::vector<std::string> LevelRules::Problems(const LevelBlueprint& blueprint) {
    std::vector<std::string> problems;
    std::map<std::pair<int, int>, bool> goals;  // platform cells, whether each is a goal
    for (const auto& platform : blueprint.platforms) {
        // If a cell is listed twice, the later entry decides whether it counts as a goal.
        goals[{platform.x, platform.z}] = platform.goal;
    }
    if (blueprint.CountGoals() == 0) {
        problems.push_back("no goal: the level can never be completed");
    }
    std::set<std::pair<int, int>> taken;
    auto place = [&](int x, int z, const std::string& what, bool character) {
        const auto found = goals.find({x, z});
        if (found == goals.end()) {
            problems.push_back(what + " on " + Cell(x, z) + ", which has no platform");
        } else if (character && found->second) {
            problems.push_back(what + " on the goal " + Cell(x, z));
        }
        // Characters and eggs share this set, so an egg under a character is reported when the egg
        // is reached. The cell is entered even when it has no platform: two creatures on such a
        // cell give two missing-platform phrases and one phrase for the pair.
        if (!taken.insert({x, z}).second) {
            problems.push_back("two creatures on " + Cell(x, z));
        }
    };
    for (const auto& character : blueprint.characters) {
        place(character.x, character.z, KindName(character.type), true);
    }
    for (const auto& egg : blueprint.eggs) {
        place(egg.x, egg.z, "egg of a " + KindName(egg.characterType), false);
    }
    return problems;
}

}  // namespace Game::Levels
