/*
 * Checks the creature templates built from the shipped asset records, so that a wrong class or
 * value in them shows up without playing a level. The fixture loads the assets, instantiates a
 * template into its scene and hands back the creature's movement once it has proved to be the only
 * one and of the expected class. One test pins classes and travel distances as literals; the other
 * compares durations with the values kept for each kind, field by field.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/SharedAssetsLoader.h"
#include "board/Character.h"
#include "moves/CrawlMovement.h"
#include "moves/FlyingMovement.h"
#include "moves/GroundMovement.h"
#include "moves/JumpingMovement.h"
#include "moves/PushMovement.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

using namespace Game::Characters;
using Game::Levels::CharacterType;

// The shipped creatures, as the game builds them from the asset records.
class CreatureRosterTest : public ::testing::Test {
  protected:
    // Must stay above assets, which is loaded from it: members are initialised in the order they
    // are declared.
    Engine::DirectoryResourceFolder resources{BURROW_SOURCE_ASSETS};
    std::shared_ptr<const Game::Assets::SharedAssets> assets = App::LoadSharedAssets(resources);
    Game::Assets::CreatureKinds kinds = Game::Assets::CreatureKinds::Default();
    Engine::Scene scene;

    // Each call instantiates the template anew, so two checks on one kind do not share a creature.
    Engine::GameObject& Build(CharacterType type) {
        return *scene.Instantiate(assets->GetCharacterTemplate(type));
    }
    // The only movement component on the creature, of the expected class.
    template <class T>
    T* OnlyMovement(CharacterType type) {
        Engine::GameObject& creature = Build(type);
        // Counted through the base class, so a second movement of some other class is caught too;
        // asking for T alone would miss it.
        EXPECT_EQ(creature.GetComponents<CharacterMovement>().size(), 1u);
        T* movement = creature.GetComponent<T>();
        // ASSERT_NE cannot be used in a function that returns a value, so a missing movement is
        // reported here and null is returned. That is why callers test the pointer before reading
        // fields.
        EXPECT_NE(movement, nullptr) << Game::Levels::CharacterTypeName(type);
        if (movement != nullptr) {
            EXPECT_EQ(movement->a, assets);
        }
        return movement;
    }
};

TEST_F(CreatureRosterTest, EveryKindCarriesItsMovement) {
    struct Walker {
        CharacterType type;
        int travelDistance;
    };
    // These four share one movement class and are told apart here by how far they travel.
    for (const Walker w :
         {Walker{CharacterType::SNAIL, 1}, Walker{CharacterType::SPIDER, 100},
          Walker{CharacterType::LADYBUG, 2}, Walker{CharacterType::CATERPILLAR, 1}}) {
        if (auto* m = OnlyMovement<GroundMovement>(w.type)) {
            EXPECT_EQ(m->travelDistance, w.travelDistance);
        }
    }
    if (auto* m = OnlyMovement<FlyingMovement>(CharacterType::BUTTERFLY)) {
        EXPECT_EQ(m->travelDistance, 2);
    }
    if (auto* m = OnlyMovement<FlyingMovement>(CharacterType::BUMBLEBEE)) {
        EXPECT_EQ(m->travelDistance, 3);
    }
    if (auto* m = OnlyMovement<CrawlMovement>(CharacterType::COCKROACH)) {
        EXPECT_EQ(m->travelDistance, 2);
    }
    // The result is dropped on purpose: for these two kinds the checks inside OnlyMovement are the
    // whole test.
    OnlyMovement<JumpingMovement>(CharacterType::GRASSHOPPER);
    OnlyMovement<PushMovement>(CharacterType::BEETLE);
}

TEST_F(CreatureRosterTest, MovementsTakeTheirValuesFromTheRecord) {
    // The expected values come from CreatureKinds::Default(), while the creature is built from the
    // loaded assets, so the two have to agree.
    const auto& roach = kinds.Get(CharacterType::COCKROACH);
    if (auto* m = OnlyMovement<CrawlMovement>(CharacterType::COCKROACH)) {
        EXPECT_FLOAT_EQ(m->walkDuration, roach.Float("walkDuration"));
        EXPECT_FLOAT_EQ(m->stopDuration, roach.Float("stopDuration"));
        EXPECT_FLOAT_EQ(m->crawlDuration, roach.Float("crawlDuration"));
        EXPECT_FLOAT_EQ(m->crawlToStopDuration, roach.Float("crawlToStopDuration"));
    }
    const auto& bee = kinds.Get(CharacterType::BUMBLEBEE);
    if (auto* m = OnlyMovement<FlyingMovement>(CharacterType::BUMBLEBEE)) {
        EXPECT_FLOAT_EQ(m->takeOffDuration, bee.Float("takeOffDuration"));
        EXPECT_FLOAT_EQ(m->flyDuration, bee.Float("flyDuration"));
        EXPECT_FLOAT_EQ(m->landDuration, bee.Float("landDuration"));
        // Each duration is looked up under the name of its own field, so two fields filled the
        // wrong way round fail wherever their values differ.
        EXPECT_FLOAT_EQ(m->flyToBounceDuration, bee.Float("flyToBounceDuration"));
        EXPECT_FLOAT_EQ(m->bounceToBounceDuration, bee.Float("bounceToBounceDuration"));
        EXPECT_FLOAT_EQ(m->bounceToGroundDuration, bee.Float("bounceToGroundDuration"));
        EXPECT_FLOAT_EQ(m->bounceToFallDuration, bee.Float("bounceToFallDuration"));
    }
    // Its three bounce durations have the same names as the bumblebee's but are read from the
    // grasshopper's own entry.
    const auto& hopper = kinds.Get(CharacterType::GRASSHOPPER);
    if (auto* m = OnlyMovement<JumpingMovement>(CharacterType::GRASSHOPPER)) {
        EXPECT_FLOAT_EQ(m->jumpDuration, hopper.Float("jumpDuration"));
        EXPECT_FLOAT_EQ(m->jumpToBounceDuration, hopper.Float("jumpToBounceDuration"));
        EXPECT_FLOAT_EQ(m->jumpToFallDuration, hopper.Float("jumpToFallDuration"));
        EXPECT_FLOAT_EQ(m->bounceToBounceDuration, hopper.Float("bounceToBounceDuration"));
        EXPECT_FLOAT_EQ(m->bounceToGroundDuration, hopper.Float("bounceToGroundDuration"));
        EXPECT_FLOAT_EQ(m->bounceToFallDuration, hopper.Float("bounceToFallDuration"));
    }
    const auto& beetle = kinds.Get(CharacterType::BEETLE);
    if (auto* m = OnlyMovement<PushMovement>(CharacterType::BEETLE)) {
        EXPECT_FLOAT_EQ(m->walkDuration, beetle.Float("walkDuration"));
        EXPECT_FLOAT_EQ(m->stopDuration, beetle.Float("stopDuration"));
        EXPECT_FLOAT_EQ(m->pushedDelay, beetle.Float("pushedDelay"));
        EXPECT_FLOAT_EQ(m->pushedDuration, beetle.Float("pushedDuration"));
    }
}

}  // namespace
