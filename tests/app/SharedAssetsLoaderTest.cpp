/*
 * Checks how the shared assets are built from a resource folder, in three situations: the shipped
 * records, no records at all, and records with a mistake in them. The first test instantiates the
 * loaded creature templates in a scene and compares the walkers with the default creature kinds.
 * The second expects the built-in defaults from an empty folder. The third feeds in one faulty
 * file at a time and compares the whole error message.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/SharedAssetsLoader.h"
#include "board/AssetFormatError.h"
#include "board/Character.h"
#include "board/LegConfigurationJson.h"
#include "moves/GroundMovement.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

using Game::Characters::Character;
using Game::Characters::GroundMovement;
using Game::Levels::CharacterType;

TEST(SharedAssetsLoaderTest, WalkersWalkWithTheValuesOfTheirKind) {
    const Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
    const auto assets = App::LoadSharedAssets(resources);
    const auto kinds = Game::Assets::CreatureKinds::Default();
    // ASSERT stops the test here on a wrong count, before the loop below asks for the templates of
    // types 0 to 8.
    ASSERT_EQ(assets->characterTemplatesPerType.size(), 9u);
    EXPECT_TRUE(assets->eggTemplate);
    EXPECT_TRUE(assets->retreatParticles);
    EXPECT_TRUE(assets->bounceParticles);
    EXPECT_TRUE(assets->goalReachedParticles);
    EXPECT_TRUE(assets->hatchingEggTemplate);

    Engine::Scene scene;
    for (int value = 0; value < 9; ++value) {
        const auto type = static_cast<CharacterType>(value);
        SCOPED_TRACE(Game::Levels::CharacterTypeName(type));
        Engine::GameObject* creature = scene.Instantiate(assets->GetCharacterTemplate(type));
        // The null check must be an ASSERT, since the next line dereferences the component.
        ASSERT_NE(creature->GetComponent<Character>(), nullptr);
        EXPECT_EQ(creature->GetComponent<Character>()->type, type);
        // Kinds with another movement are checked only for their Character and its type; the
        // walking values below apply to ground movers.
        if (kinds.Get(type).movement != "ground") {
            continue;
        }
        const auto* movement = creature->GetComponent<GroundMovement>();
        ASSERT_NE(movement, nullptr);
        EXPECT_EQ(movement->a, assets);
        EXPECT_EQ(movement->travelDistance, kinds.Get(type).Int("travelDistance"));
        // Durations are compared with EXPECT_FLOAT_EQ, which tolerates a few units of rounding,
        // whereas the integer distance above must match exactly.
        EXPECT_FLOAT_EQ(movement->walkDuration, kinds.Get(type).Float("walkDuration"));
        EXPECT_FLOAT_EQ(movement->stopDuration, kinds.Get(type).Float("stopDuration"));
    }
}

TEST(SharedAssetsLoaderTest, MissingRecordsTakeTheDefaults) {
    const Engine::MemoryResourceFolder empty;
    const auto assets = App::LoadSharedAssets(empty);
    // The two configurations are compared in their JSON form, so a difference shows up only in
    // what ToJson writes.
    EXPECT_EQ(
        Game::Assets::LegConfigurationJson::ToJson(assets->lc),
        Game::Assets::LegConfigurationJson::ToJson(Game::Assets::LegConfiguration::Default()));
    EXPECT_EQ(assets->characterTemplatesPerType.size(), 9u);
}

TEST(SharedAssetsLoaderTest, BadRecordsNameTheFileAndField) {
    struct Case {
        const char* path;
        const char* text;
        const char* message;
    };
    for (
        const Case& c : {
            // This record has two mistakes, a missing field and an unknown template name, and the
            // missing field is the one reported. The next case supplies the other fields so that
            // the template name is reached. The third also lacks fields, yet its unknown field is
            // named first.
            Case{"config/shared-assets.json", R"({"eggTemplate": "Eggg"})",
                 "config/shared-assets.json: lc: missing"},
            Case{
                "config/shared-assets.json",
                R"({"lc": "a", "creatureKinds": "b", "selectionTemplate": "", "tutorialPointerTemplate": "",
                      "hintPointerTemplate": "", "eggTemplate": "Eggg"})",
                "config/shared-assets.json: eggTemplate: no template named \"Eggg\""},
            Case{"config/shared-assets.json", R"({"eggs": ""})",
                 "config/shared-assets.json: eggs: unknown field"},
            Case{"config/leg-configuration.json", R"({"walk": {"type": "FLY"}})",
                 "config/leg-configuration.json: walk.type: expected WALK, got FLY"},
            Case{"config/creatures.json", "{}", "config/creatures.json: SNAIL: missing"},
        }) {
        // A fresh folder for every case holds just the faulty file, so no earlier case can affect
        // the message.
        Engine::MemoryResourceFolder resources;
        resources.Add(c.path, c.text);
        try {
            App::LoadSharedAssets(resources);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const Game::Assets::AssetFormatError& error) {
            // The match is exact, covering path, field and reason. An exception of another type is
            // not caught here and fails the test through GoogleTest.
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
