/*
 * Turns a JSON record into one SharedAssets object: LoadSharedAssets checks the record, reads the
 * two further records it names and resolves template names against TemplateCatalogue. RecordReader
 * does the lookups, so that an error can name the file and the field. Each creature template is
 * wrapped by WithMovement, whose closure calls AddMovement when a creature is built, not while
 * loading. Those closures refer to the assets weakly, so the caller has to keep the returned
 * pointer alive for as long as creatures are built.
 */
#include "app/SharedAssetsLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "app/LegTemplates.h"
#include "app/PlayTemplates.h"
#include "app/Templates.h"
#include "board/AssetFormatError.h"
#include "board/LegConfigurationJson.h"
#include "moves/CrawlMovement.h"
#include "moves/FlyingMovement.h"
#include "moves/GroundMovement.h"
#include "moves/JumpingMovement.h"
#include "moves/PushMovement.h"
#include "platform/BoundedJson.h"
#include "platform/GameObject.h"
#include "platform/Services.h"

namespace App {

namespace {

using Game::Assets::AssetFormatError;
using Game::Assets::CreatureKinds;
using Game::Assets::LegConfiguration;
using Game::Assets::SharedAssets;
using Json = nlohmann::ordered_json;

constexpr const char* SHARED_ASSETS_RECORD = "config/shared-assets.json";

// The record as shipped, used when the resource folder has none.
Json DefaultRecord() {
    // This record passes through the same checks as one read from a file, so a new field has to be
    // added here, to FIELDS and to the reads in LoadSharedAssets. The creature names stand in the
    // order of the CharacterType values, because their position is used as the type.
    return Json::parse(R"({
        "lc": "config/leg-configuration.json",
        "creatureKinds": "config/creatures.json",
        "selectionTemplate": "Selection",
        "tutorialPointerTemplate": "Tutorial Pointer",
        "hintPointerTemplate": "Hint Pointer",
        "eggTemplate": "Egg",
        "hatchingEggTemplate": "Hatching Egg",
        "bounceParticles": "Bounce Particles",
        "retreatParticles": "Retreat Particles",
        "goalReachedParticles": "Goal Reached Particles",
        "undoParticles": "Undo Particles",
        "levelCompletedParticles": "Level Completed Particles",
        "characterTemplatesPerType": ["Snail", "Spider", "Grasshopper", "Ladybug", "Butterfly",
                                      "Bumblebee", "Caterpillar", "Beetle", "Cockroach"]
    })");
}

// Looks up fields and template names, and turns each miss into an AssetFormatError. It holds its
// own source name and catalogue, so it does not depend on the lifetime of what it was built from.
class RecordReader {
  public:
    RecordReader(std::string source, std::map<std::string, Engine::Template> catalogue)
        : source(std::move(source)), catalogue(std::move(catalogue)) {}

    // Gives messages such as "config/shared-assets.json: eggTemplate: missing". Since it never
    // returns, the checks that call it need no else branch.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw AssetFormatError(source + ": " + field + ": " + problem);
    }

    // An empty string is accepted here; whether it is allowed is left to the caller.
    std::string String(const Json& record, const std::string& field) const {
        if (!record.contains(field)) {
            Fail(field, "missing");
        }
        if (!record.at(field).is_string()) {
            Fail(field, "expected a string, got " + record.at(field).dump());
        }
        return record.at(field).get<std::string>();
    }

    // The field is used only in the error message. A found template is returned as a copy, so
    // several fields may name the same one.
    Engine::Template Template(const std::string& name, const std::string& field) const {
        if (name.empty()) {
            return {};
        }
        auto it = catalogue.find(name);
        if (it == catalogue.end()) {
            Fail(field, "no template named \"" + name + "\"");
        }
        return it->second;
    }

    Engine::Template TemplateField(const Json& record, const std::string& field) const {
        return Template(String(record, field), field);
    }

  private:
    std::string source;
    std::map<std::string, Engine::Template> catalogue;
};

}  // namespace

// The keys are the names the templates give themselves, so a record has to use those and not the
// names of the functions that make them.
std::map<std::string, Engine::Template> TemplateCatalogue() {
    std::map<std::string, Engine::Template> catalogue;
    const auto add = [&catalogue](Engine::Template t) {
        std::string name = t.Name();
        // emplace leaves an existing entry alone, so of two templates with the same name the one
        // added first stays.
        catalogue.emplace(std::move(name), std::move(t));
    };
    add(Templates::EggTemplate());
    for (Engine::Template& creature : Templates::CreatureTemplatesPerType()) {
        add(std::move(creature));
    }
    add(Templates::SelectionMarkerTemplate());
    add(Templates::TutorialPointerTemplate());
    add(Templates::HintPointerTemplate());
    add(Templates::LevelCompletedParticlesTemplate());
    add(Templates::UndoParticlesTemplate());
    add(Templates::HatchingEggTemplate());
    add(Templates::BounceParticlesTemplate());
    add(Templates::RetreatParticlesTemplate());
    add(Templates::GoalReachedParticlesTemplate());
    return catalogue;
}

// Chooses the component by the kind's movement name and fills in the parameters which that
// movement uses. It adds one component or throws.
void AddMovement(Engine::GameObject& root, const Game::Assets::CreatureKind& kind,
                 std::shared_ptr<const SharedAssets> a) {
    if (kind.movement == "ground") {
        auto* movement = root.AddComponent<Game::Characters::GroundMovement>();
        // Moving the pointer is right in each branch because each one returns, so it is given away
        // at most once.
        movement->a = std::move(a);
        movement->travelDistance = kind.Int("travelDistance");
        movement->walkDuration = kind.Float("walkDuration");
        movement->stopDuration = kind.Float("stopDuration");
        return;
    }
    if (kind.movement == "crawl") {
        auto* movement = root.AddComponent<Game::Characters::CrawlMovement>();
        movement->a = std::move(a);
        movement->travelDistance = kind.Int("travelDistance");
        movement->walkDuration = kind.Float("walkDuration");
        movement->stopDuration = kind.Float("stopDuration");
        movement->crawlDuration = kind.Float("crawlDuration");
        movement->crawlToStopDuration = kind.Float("crawlToStopDuration");
        return;
    }
    if (kind.movement == "fly") {
        // The travel distance goes in through the constructor here, while ground and crawl set it
        // as a field afterwards.
        auto* movement =
            root.AddComponent<Game::Characters::FlyingMovement>(kind.Int("travelDistance"));
        movement->a = std::move(a);
        movement->takeOffDuration = kind.Float("takeOffDuration");
        movement->flyDuration = kind.Float("flyDuration");
        movement->landDuration = kind.Float("landDuration");
        movement->flyToBounceDuration = kind.Float("flyToBounceDuration");
        movement->bounceToBounceDuration = kind.Float("bounceToBounceDuration");
        movement->bounceToGroundDuration = kind.Float("bounceToGroundDuration");
        movement->bounceToFallDuration = kind.Float("bounceToFallDuration");
        return;
    }
    // Jump and push read no travel distance, so their kinds need no such parameter for this
    // function.
    if (kind.movement == "jump") {
        auto* movement = root.AddComponent<Game::Characters::JumpingMovement>();
        movement->a = std::move(a);
        movement->jumpDuration = kind.Float("jumpDuration");
        movement->jumpToBounceDuration = kind.Float("jumpToBounceDuration");
        movement->jumpToFallDuration = kind.Float("jumpToFallDuration");
        movement->bounceToBounceDuration = kind.Float("bounceToBounceDuration");
        movement->bounceToGroundDuration = kind.Float("bounceToGroundDuration");
        movement->bounceToFallDuration = kind.Float("bounceToFallDuration");
        return;
    }
    if (kind.movement == "push") {
        auto* movement = root.AddComponent<Game::Characters::PushMovement>();
        movement->a = std::move(a);
        movement->walkDuration = kind.Float("walkDuration");
        movement->stopDuration = kind.Float("stopDuration");
        movement->pushedDelay = kind.Float("pushedDelay");
        movement->pushedDuration = kind.Float("pushedDuration");
        return;
    }
    // Because WithMovement calls this from the build closure, a name that gets this far is
    // reported when a creature is built, and as std::invalid_argument, not AssetFormatError.
    throw std::invalid_argument("Unknown movement: " + kind.movement);
}

// Makes a new template with the same name that runs the original build and then adds the movement.
// The creature, kind and weak pointer are stored in the closure, so the template can be built many
// times, each time from the same kind.
Engine::Template WithMovement(Engine::Template creature, Game::Assets::CreatureKind kind,
                              std::weak_ptr<const SharedAssets> a) {
    // The name needs its own statement: function arguments have no fixed order of evaluation, and
    // the closure below moves the creature away.
    std::string name = creature.Name();
    return Engine::Template(std::move(name),
                            [creature = std::move(creature), kind = std::move(kind),
                             a = std::move(a)](Engine::GameObject& root) {
                                creature.Build(root);
                                // lock() gives a null pointer once the assets are released, so a
                                // creature must be built while they still exist.
                                AddMovement(root, kind, a.lock());
                            });
}

// Checks the shape of the record first, then fills the assets field by field. A failure at any
// point throws, so the caller gets either a complete object or none.
std::shared_ptr<const SharedAssets> LoadSharedAssets(const Engine::ResourceFolder& resources) {
    Json record = DefaultRecord();
    // A record from the folder replaces the default as a whole and is not merged with it. One that
    // leaves out "eggTemplate" therefore fails as missing and does not fall back to "Egg".
    if (const auto text = resources.ReadText(SHARED_ASSETS_RECORD)) {
        try {
            record = Engine::ParseBoundedJson<Json>(*text);
        } catch (const nlohmann::json::exception& error) {
            throw AssetFormatError(std::string(SHARED_ASSETS_RECORD) +
                                   ": not valid JSON: " + error.what());
        } catch (const Engine::JsonLimitError& error) {
            throw AssetFormatError(std::string(SHARED_ASSETS_RECORD) +
                                   ": not valid JSON: " + error.what());
        }
    }
    // Built before the object check so that this check can already report through Fail.
    const RecordReader reader(SHARED_ASSETS_RECORD, TemplateCatalogue());
    if (!record.is_object()) {
        reader.Fail("record", "expected an object");
    }
    // The complete set of accepted keys. It has to match the fields read below, since a key absent
    // from this list is refused even if the code reads it.
    static const std::vector<std::string> FIELDS = {"lc",
                                                    "creatureKinds",
                                                    "selectionTemplate",
                                                    "tutorialPointerTemplate",
                                                    "hintPointerTemplate",
                                                    "eggTemplate",
                                                    "hatchingEggTemplate",
                                                    "bounceParticles",
                                                    "retreatParticles",
                                                    "goalReachedParticles",
                                                    "undoParticles",
                                                    "levelCompletedParticles",
                                                    "characterTemplatesPerType"};
    // Runs before the fields are read, so a misspelt key such as "eggTemplat" is reported under
    // the spelling in the file and not as a missing "eggTemplate".
    for (const auto& [key, value] : record.items()) {
        if (std::find(FIELDS.begin(), FIELDS.end(), key) == FIELDS.end()) {
            reader.Fail(key, "unknown field");
        }
    }

    auto assets = std::make_shared<SharedAssets>();
    const std::string lcPath = reader.String(record, "lc");
    // The path itself is required, but the file it points to may be absent. The creature kinds
    // below follow the same rule.
    if (const auto text = resources.ReadText(lcPath)) {
        assets->lc = Game::Assets::LegConfigurationJson::Parse(*text, lcPath);
    } else {
        assets->lc = LegConfiguration::Default();
    }
    const std::string kindsPath = reader.String(record, "creatureKinds");
    const auto kindsText = resources.ReadText(kindsPath);
    // The kinds are needed only during loading: WithMovement takes its kind by value, so nothing
    // refers to this object afterwards.
    const CreatureKinds kinds =
        kindsText ? CreatureKinds::Parse(*kindsText, kindsPath) : CreatureKinds::Default();

    assets->selectionTemplate = reader.TemplateField(record, "selectionTemplate");
    assets->tutorialPointerTemplate = reader.TemplateField(record, "tutorialPointerTemplate");
    assets->hintPointerTemplate = reader.TemplateField(record, "hintPointerTemplate");
    assets->eggTemplate = reader.TemplateField(record, "eggTemplate");
    assets->hatchingEggTemplate = reader.TemplateField(record, "hatchingEggTemplate");
    assets->bounceParticles = reader.TemplateField(record, "bounceParticles");
    assets->retreatParticles = reader.TemplateField(record, "retreatParticles");
    assets->goalReachedParticles = reader.TemplateField(record, "goalReachedParticles");
    assets->undoParticles = reader.TemplateField(record, "undoParticles");
    assets->levelCompletedParticles = reader.TemplateField(record, "levelCompletedParticles");

    // The pointer lets an absent field, a value that is not an array and a wrong length share one
    // message. The length check also keeps every index of the loop below in range.
    const Json* creatures = record.contains("characterTemplatesPerType")
                                ? &record.at("characterTemplatesPerType")
                                : nullptr;
    if (creatures == nullptr || !creatures->is_array() ||
        creatures->size() != static_cast<std::size_t>(Game::Levels::CHARACTER_TYPE_COUNT)) {
        reader.Fail("characterTemplatesPerType",
                    "expected one template name per creature kind, SNAIL first");
    }
    // The creature templates hold the assets weakly: the assets own the templates.
    const std::weak_ptr<const SharedAssets> weak = assets;
    // The position is the type: entry 0 is joined with the kind for CharacterType 0 and pushed
    // first, so the finished vector can be indexed by type.
    for (int type = 0; type < Game::Levels::CHARACTER_TYPE_COUNT; ++type) {
        const std::string field = "characterTemplatesPerType[" + std::to_string(type) + "]";
        const Json& name = creatures->at(static_cast<std::size_t>(type));
        // Unlike the single template fields, an empty name is refused here, because Template would
        // turn it into an empty template for a creature. The message gives the position, as in
        // "characterTemplatesPerType[3]".
        if (!name.is_string() || name.get<std::string>().empty()) {
            reader.Fail(field, "expected a template name, got " + name.dump());
        }
        assets->characterTemplatesPerType.push_back(
            WithMovement(reader.Template(name.get<std::string>(), field),
                         kinds.Get(static_cast<Game::Levels::CharacterType>(type)), weak));
    }
    return assets;
}

}  // namespace App
