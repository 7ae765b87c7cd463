/*
 * Turns a blueprint into level text by building one JSON array per list, in list order, and
 * joining them with the metadata under a single object. It checks nothing, so a blueprint that
 * breaks the level rules is written as it stands.
 */
#include "board/LevelWriter.h"

#include <nlohmann/json.hpp>

namespace Game::Levels {

// ordered_json keeps keys in the order they are inserted, while the default json type would sort
// them by name. Reordering the assignments below therefore changes the text.
std::string LevelWriter::Write(const LevelBlueprint& blueprint) {
    using Json = nlohmann::ordered_json;
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json platforms = Json::array();
    for (const PlatformBlueprint& p : blueprint.platforms) {
        platforms.push_back(Json{{"x", p.x}, {"z", p.z}, {"goal", p.goal}});
    }
    Json walls = Json::array();
    for (const WallBlueprint& w : blueprint.walls) {
        walls.push_back(Json{{"x1", w.x1}, {"z1", w.z1}, {"x2", w.x2}, {"z2", w.z2}});
    }
    Json characters = Json::array();
    for (const CharacterBlueprint& c : blueprint.characters) {
        // Kinds are stored as their enum numbers, so renumbering CharacterType would change the
        // meaning of files already written.
        characters.push_back(Json{{"x", c.x}, {"z", c.z}, {"type", static_cast<int>(c.type)}});
    }
    Json eggs = Json::array();
    for (const EggBlueprint& e : blueprint.eggs) {
        eggs.push_back(
            Json{{"x", e.x}, {"z", e.z}, {"characterType", static_cast<int>(e.characterType)}});
    }
    Json level = Json::object();
    level["platforms"] = std::move(platforms);
    level["walls"] = std::move(walls);
    level["characters"] = std::move(characters);
    level["eggs"] = std::move(eggs);
    level["metadata"] = Json{{"solutionString", blueprint.metadata.solutionString},
                             {"pointerCount", blueprint.metadata.pointerCount}};
    return level.dump();
}

}  // namespace Game::Levels
