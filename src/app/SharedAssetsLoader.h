#pragma once

#include <map>
#include <memory>
#include <string>

#include "board/CreatureKinds.h"
#include "board/SharedAssets.h"
#include "platform/Template.h"

namespace Engine {
class GameObject;
class ResourceFolder;
}  // namespace Engine

namespace App {

// The shared assets of the game from the asset record "config/shared-assets.json": the leg
// configuration and creature-kinds records it names, and its templates by name from the
// template catalogue. A record that is not there takes the defaults in code (the same values
// as the shipped records); a record that is there but wrong throws AssetFormatError naming the
// file and the field.
//   {"lc": "config/leg-configuration.json", "creatureKinds": "config/creatures.json",
//    "eggTemplate": "Egg", ..., "characterTemplatesPerType": ["Snail", ...]}
// An empty template name means none.
std::shared_ptr<const Game::Assets::SharedAssets> LoadSharedAssets(
    const Engine::ResourceFolder& resources);

// Every template that asset records can name, by its name.
std::map<std::string, Engine::Template> TemplateCatalogue();

// The creature template with the movement component of its kind added; the component's
// shared assets are taken when a creature is built.
Engine::Template WithMovement(Engine::Template creature, Game::Assets::CreatureKind kind,
                              std::weak_ptr<const Game::Assets::SharedAssets> a);
// Adds a kind's movement component to a creature's root object.
void AddMovement(Engine::GameObject& root, const Game::Assets::CreatureKind& kind,
                 std::shared_ptr<const Game::Assets::SharedAssets> a);

}  // namespace App
