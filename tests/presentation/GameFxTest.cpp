// Which clips each leg plays, by leg type, creature kind and what the leg starts on; the
// effects switch as PlaySound reads it; every clip of the table has a recipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/PrefConstants.h"
#include "moves/Leg.h"
#include "moves/LegAnimation.h"
#include "platform/AudioSource.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/audio/ClipRecipeReader.h"
#include "platform/audio/SoundBank.h"
#include "presentation/GameFx.h"
#include "presentation/PlaySound.h"
#include "support/BoardFixture.h"
#include "support/RecordingAudioOutput.h"
#include "support/TestServices.h"

namespace {

using Game::Levels::CharacterType;
using Game::Moves::Core::Leg;
using Game::Moves::Core::LegType;
using Strings = std::vector<std::string>;

// A leg of any type that poses nothing.
class TypedAnimation : public Game::Moves::Animations::LegAnimation {
  public:
    explicit TypedAnimation(LegType type) : type(type) {}
    void Apply(Game::Slots::Slot&, Game::Slots::Slot&, float,
               const Game::Assets::SharedAssets&) override {}
    // The leg gets no type besides its animation, so the value handed to the constructor is what
    // selects the sound.
    LegType Type() const override { return type; }

  private:
    LegType type;
};

// What the leg starts on: the cell of a creature of each kind, an egg or nothing.
enum class From { CREATURE, EGG, EMPTY };

// One creature of every kind in a row (snail at x = 1 ... cockroach at x = 9), an egg at
// x = 10 and an empty cell at x = 11.
class GameFxTable : public ::testing::Test {
  protected:
    // The AudioSource goes onto the object before GameFx, so it is already there when the
    // component that plays through it arrives. The members declared below, board included, are
    // constructed before this body runs.
    GameFxTable() {
        Engine::GameObject* object = board.scene.CreateObject("Fx");
        object->SetTag("Fx");
        source = object->AddComponent<Engine::AudioSource>();
        fx = object->AddComponent<Game::Audio::GameFx>();
    }

    // A creature's column is its enum value plus one: the snail has value 0 and stands at x = 1,
    // the cockroach has value 8 and stands at x = 9. Reordering the enum therefore means
    // reordering the board picture too. For an egg or an empty start the kind is ignored.
    Game::Slots::Slot& Cell(CharacterType kind, From from) const {
        switch (from) {
            case From::CREATURE:
                return board.At(static_cast<int>(kind) + 1, 1);
            case From::EGG:
                return board.At(10, 1);
            case From::EMPTY:
                break;
        }
        return board.At(11, 1);
    }
    // Every leg ends on the empty cell at x = 11, so one that starts from EMPTY begins and ends on
    // the same cell. The leg takes ownership of the animation, while the cells belong to the board
    // and have to outlive it.
    Leg MakeLeg(LegType type, CharacterType kind, From from) const {
        return Leg(std::make_unique<TypedAnimation>(type), &Cell(kind, from), &board.At(11, 1),
                   1.0f);
    }
    // The result can be dereferenced because the board holds a creature in the column of every
    // kind.
    Game::Characters::Character& Creature(CharacterType kind) const {
        return *Cell(kind, From::CREATURE).GetCharacter();
    }
    // Returns the clips played since the last call and then forgets them. Each case has to call it
    // once after playing, or its clips would be counted towards the next case.
    Strings Played() {
        Strings played(source->History().begin(), source->History().end());
        source->ClearHistory();
        return played;
    }

    // The order of these members matters. The services are installed before the board and its
    // scene are built, and since destruction runs backwards, the board is gone before they are
    // removed.
    Burrow::Testing::TestServices services;
    Engine::ScopedServices scoped{services.services};
    TestSupport::BoardFixture board{"s p h l b m c e r 0 ."};
    // Both pointers refer to components on an object in the board's scene and are not owned here.
    Engine::AudioSource* source = nullptr;
    Game::Audio::GameFx* fx = nullptr;
};

// The sounds are listed in playing order, and an empty list means the leg has to stay silent.
struct CharacterLegCase {
    LegType leg;
    CharacterType kind;
    From from;
    Strings sounds;
};

TEST_F(GameFxTable, EachLegOfACreaturePlaysTheSoundOfItsTypeAndKind) {
    using enum LegType;
    using K = CharacterType;
    // Walking and flying depend on the kind, so they are tried with kinds that have a clip and
    // kinds that have none. Vectors are compared in order, so BOUNCE_TO_FALL must play "bounce"
    // before "fall".
    const std::vector<CharacterLegCase> cases = {
        {ROTATION, K::SNAIL, From::CREATURE, {}},
        {WALK, K::SNAIL, From::CREATURE, {"walkSnail"}},
        {WALK, K::SPIDER, From::CREATURE, {"walkSpider"}},
        {WALK, K::LADYBUG, From::CREATURE, {"walkLadybug"}},
        {WALK, K::CATERPILLAR, From::CREATURE, {"walkCaterpillar"}},
        {WALK, K::BEETLE, From::CREATURE, {"walkBeetle"}},
        {WALK, K::COCKROACH, From::CREATURE, {"walkCockroach"}},
        {WALK, K::GRASSHOPPER, From::CREATURE, {}},
        {WALK, K::BUTTERFLY, From::CREATURE, {}},
        {WALK, K::BUMBLEBEE, From::CREATURE, {}},
        {STOP, K::SPIDER, From::CREATURE, {"stop"}},
        {CRAWL_TO_STOP, K::COCKROACH, From::CREATURE, {"stop"}},
        {GROUND_TO_FALL, K::LADYBUG, From::CREATURE, {"fall"}},
        {FLY_TO_FALL, K::BUTTERFLY, From::CREATURE, {"fall"}},
        {JUMP_TO_FALL, K::GRASSHOPPER, From::CREATURE, {"fall"}},
        {TAKE_OFF, K::BUMBLEBEE, From::CREATURE, {"takeOff"}},
        {FLY, K::BUMBLEBEE, From::CREATURE, {"flyBumblebee"}},
        {FLY, K::BUTTERFLY, From::CREATURE, {"flyButterfly"}},
        {FLY_TO_BOUNCE, K::BUMBLEBEE, From::CREATURE, {"flyBumblebee"}},
        {FLY, K::GRASSHOPPER, From::CREATURE, {}},
        {LAND, K::BUTTERFLY, From::CREATURE, {"land"}},
        // A bounce sounds only when it starts on a creature, except the one that falls.
        {BOUNCE_TO_GROUND, K::BUMBLEBEE, From::CREATURE, {"bounce"}},
        {BOUNCE_TO_GROUND, K::BUMBLEBEE, From::EGG, {}},
        {BOUNCE_TO_BOUNCE, K::GRASSHOPPER, From::CREATURE, {"bounce"}},
        {BOUNCE_TO_BOUNCE, K::GRASSHOPPER, From::EMPTY, {}},
        {BOUNCE_TO_FALL, K::BUTTERFLY, From::CREATURE, {"bounce", "fall"}},
        {BOUNCE_TO_FALL, K::BUTTERFLY, From::EGG, {"bounce", "fall"}},
        {JUMP, K::GRASSHOPPER, From::CREATURE, {"jump"}},
        {JUMP_TO_BOUNCE, K::GRASSHOPPER, From::CREATURE, {"jump"}},
        {GOAL_REACHED, K::SNAIL, From::CREATURE, {"goalReached"}},
        {NOOP, K::SNAIL, From::CREATURE, {}},
        {PUSHED, K::SNAIL, From::CREATURE, {"pushed"}},
        // Crawling sounds like the cockroach whatever crawls.
        {CRAWL, K::COCKROACH, From::CREATURE, {"crawlCockroach"}},
        {CRAWL, K::SNAIL, From::CREATURE, {"crawlCockroach"}},
        {HATCH, K::SNAIL, From::CREATURE, {}},
        {RETREAT_REACTION, K::CATERPILLAR, From::CREATURE, {"retreat"}},
    };
    for (const CharacterLegCase& c : cases) {
        // Only the start cell follows c.from. The creature passed along is the one from its own
        // column, so a bumblebee can be tested on a leg that starts at the egg.
        const Leg leg = MakeLeg(c.leg, c.kind, c.from);
        fx->PlayCharacterLegAudio(Creature(c.kind), leg);
        EXPECT_EQ(Played(), c.sounds) << "leg type " << static_cast<int>(c.leg) << ", kind "
                                      << Game::Levels::CharacterTypeName(c.kind);
    }
}

TEST_F(GameFxTable, APushedEggSoundsOnlyWhenPushedOrFalling) {
    using enum LegType;
    // Eggs have narrower rules than creatures: STOP and FLY_TO_FALL play a clip for a creature but
    // nothing here, and GROUND_TO_FALL is the one falling leg in this list that sounds.
    const std::vector<std::pair<LegType, Strings>> cases = {
        {PUSHED, {"pushed"}}, {GROUND_TO_FALL, {"fall"}}, {WALK, {}},  {STOP, {}},
        {NOOP, {}},           {FLY_TO_FALL, {}},          {HATCH, {}},
    };
    for (const auto& [type, sounds] : cases) {
        // The kind only fills the parameter, since an egg start leads to x = 10 whatever the kind.
        fx->PlayEggPushLegAudio(MakeLeg(type, CharacterType::SNAIL, From::EGG));
        EXPECT_EQ(Played(), sounds) << "leg type " << static_cast<int>(type);
    }
}

TEST_F(GameFxTable, AHatchingEggSoundsOnlyAsItHatchesAndReachesAGoal) {
    using enum LegType;
    // HATCH is silent in both tests above, so of the three methods this is the one that has to
    // play its clip. Adding it to another would sound it twice if both were called for one
    // hatching.
    const std::vector<std::pair<LegType, Strings>> cases = {
        {HATCH, {"hatch"}}, {GOAL_REACHED, {"goalReached"}}, {NOOP, {}}, {ROTATION, {}}, {STOP, {}},
    };
    for (const auto& [type, sounds] : cases) {
        fx->PlayHatchLegAudio(MakeLeg(type, CharacterType::SNAIL, From::EGG));
        EXPECT_EQ(Played(), sounds) << "leg type " << static_cast<int>(type);
    }
}

TEST_F(GameFxTable, WithEffectsOffEveryClipIsPlayedSilentlyAndNoCallFails) {
    TestSupport::ScopedRecordingAudio output;
    fx->ToggleEnabled();
    // The toggle only flips the switch, so this confirms that effects were on before. Had they
    // been off, everything below would run with sound, which is why the test stops here.
    ASSERT_FALSE(fx->IsEnabled());
    for (int kind = 0; kind < Game::Levels::CHARACTER_TYPE_COUNT; ++kind) {
        // Types are visited by number from 0 up to RETREAT_REACTION, so a type added after that
        // one is not covered until this bound moves.
        for (int type = 0; type <= static_cast<int>(LegType::RETREAT_REACTION); ++type) {
            const Leg leg = MakeLeg(static_cast<LegType>(type), static_cast<CharacterType>(kind),
                                    From::CREATURE);
            EXPECT_NO_THROW(
                fx->PlayCharacterLegAudio(Creature(static_cast<CharacterType>(kind)), leg));
            EXPECT_NO_THROW(fx->PlayEggPushLegAudio(leg));
            EXPECT_NO_THROW(fx->PlayHatchLegAudio(leg));
        }
    }
    // The two checks belong together: the source did start clips, yet none was heard. Silence
    // alone would also result if nothing had been played.
    EXPECT_GT(source->PlayCount(), 0u);
    EXPECT_TRUE(output->Heard().empty());
}

// Another sound source follows the effects switch as it is stored when the source is made.
TEST(PlaySound, MutesItsSourceUnlessEffectsAreStoredOnAndIgnoresLaterChanges) {
    struct Case {
        const char* name;
        bool stored;
        int value;
        bool muted;
    };
    // A missing key counts as on, 0 mutes, and any other number tried, such as 5, leaves the
    // source audible.
    for (const Case c : {Case{"missing", false, 0, false}, Case{"0", true, 0, true},
                         Case{"1", true, 1, false}, Case{"5", true, 5, false}}) {
        Burrow::Testing::TestServices services;
        // The value has to be stored before PlaySound is added below, because the component reads
        // it as it is made. For the missing case nothing is written at all.
        if (c.stored) {
            services.services.preferences->SetInt(
                Tolvik::Constants::PrefConstants::KEY_AUDIO_FX_ENABLED, c.value);
        }
        Engine::ScopedServices scoped(services.services);
        Engine::Scene scene;
        Engine::GameObject* object = scene.CreateObject("Chime");
        auto* source = object->AddComponent<Engine::AudioSource>();
        object->AddComponent<Game::Experimental::PlaySound>();
        EXPECT_EQ(source->IsMuted(), c.muted) << "stored value " << c.name;
        // Stores the opposite of what the source was made with: 1 for a muted source, 0 for an
        // audible one. A source that kept following the preference would flip and fail the next
        // check.
        services.services.preferences->SetInt(
            Tolvik::Constants::PrefConstants::KEY_AUDIO_FX_ENABLED, c.muted ? 1 : 0);
        EXPECT_EQ(source->IsMuted(), c.muted) << "stored value " << c.name << ", changed later";
    }
}

// Every clip the game asks for is rendered from the shipped record, and the record holds no
// clip that nothing plays.
TEST(GameFxClips, EveryClipOfTheTableHasARecipeAndEveryRecipeAClip) {
    // No scene or audio source is needed, since only the clip names a new GameFx holds by default
    // are read.
    const Game::Audio::GameFx fx;
    // The list is kept by hand. A clip added to GameFx together with its recipe has to be added
    // here too, or the recipe shows up as one too many.
    const Strings table = {
        fx.allLevelsCompleted,
        fx.bounce,
        fx.button,
        fx.characterSelected,
        fx.coinIncrease,
        fx.coinSpend,
        fx.fall,
        fx.fireworks,
        fx.flyBumblebee,
        fx.flyButterfly,
        fx.goalReached,
        fx.hatch,
        fx.hint,
        fx.jump,
        fx.land,
        fx.levelCompleted,
        fx.outOfMoves,
        fx.pushed,
        fx.refused,
        fx.retreat,
        fx.stop,
        fx.takeOff,
        fx.undo,
        fx.walkSnail,
        fx.walkLadybug,
        fx.walkSpider,
        fx.walkCaterpillar,
        fx.walkBeetle,
        fx.walkCockroach,
        fx.crawlCockroach,
    };
    const Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
    const auto text = resources.ReadText(Audio::CLIPS_RESOURCE);
    // Stops the test if the record cannot be read, because the text is dereferenced below.
    ASSERT_TRUE(text.has_value());
    Strings recipes;
    for (const Audio::ClipRecipe& recipe : Audio::ReadClipSet(*text, Audio::CLIPS_RESOURCE).clips) {
        recipes.push_back(recipe.name);
    }
    // Both lists are sorted because the record may use any order. Comparing vectors instead of
    // sets keeps duplicates, so a name with two recipes fails as well as one with none.
    std::sort(recipes.begin(), recipes.end());
    Strings sorted = table;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(recipes, sorted);
}

}  // namespace
