/*
 * Checks how levels are started, restarted, resumed and left, and what each path resets or keeps:
 * the move budget, the undo stack, the restart count, the recorded current level and the ambient
 * effect. Most tests first make a move or a restart, so that the state differs from a fresh level
 * and a wrong reset, or a missing one, shows. Restart counts and rebuilds, ConfirmRestart is used
 * where only the rebuilt scene matters, and the menus' RestartClicked goes through the skip offer.
 */
#include "play/LevelStarter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayTemplates.h"
#include "presentation/CameraPositioner.h"
#include "presentation/ThemeSelector.h"
#include "progress/CurrentLevel.h"
#include "support/SceneFixture.h"
#include "ui/SkipLevelMenu.h"

namespace {

using Game::Levels::LevelStarter;
using Game::UI::SkipLevel::SkipLevelMenu;
using TestSupport::SceneFixture;
using TestSupport::SceneLevel;
using Tolvik::Data::Spatial::Direction;

LevelStarter& Starter(const SceneFixture& game) {
    return *game.parts.levelStarter;
}
// The count lives in the current level object and feeds the analytics; a restart raises it and a
// start as new sets it back to 0.
int Restarts(const SceneFixture& game) {
    return game.parts.currentLevel->restarts;
}

TEST(LevelStarter, TheBudgetIsTheStoredSolutionsLengthOrAHundredAndEveryRestartRefillsIt) {
    struct Case {
        const char* solution;
        int budget;
    };
    // The first solution has seven entries, so the budget runs 7, then 6 after the swipe, then 7
    // again. The empty one falls back to 100.
    for (const Case& c : {Case{"1,1,E 2,1,E 3,1,W 3,1,E 1,2,N 1,2,S 2,2,E", 7}, Case{"", 100}}) {
        SCOPED_TRACE(c.solution);
        SceneFixture game(SceneLevel{R"(
            . . . .
            s . . G
        )",
                                     c.solution, 0});
        EXPECT_EQ(game.Menu().GetMovesLeft(), c.budget);
        game.Swipe(1, 1, Direction::EAST());
        game.Settle();
        // Makes sure a move was really spent, since otherwise the refill below would prove
        // nothing.
        ASSERT_EQ(game.Menu().GetMovesLeft(), c.budget - 1);
        Starter(game).Restart();
        EXPECT_EQ(game.Menu().GetMovesLeft(), c.budget);
        EXPECT_TRUE(game.At(1, 1).HasCharacter());
        EXPECT_EQ(game.Undo().Count(), 0u);
    }
}

TEST(LevelStarter, ResumingTheLevelInPlayLeavesItAsItWas) {
    SceneFixture game(SceneLevel{"s . . G", "", 0});
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    // Raises the restart count to 1, so that a resume that wrongly started the level anew would
    // show as 0.
    Starter(game).Restart();
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();

    // The level asked for is the one in play, so the snail keeps its place, the spent move stays
    // spent and its undo entry survives.
    Starter(game).StartOrResumeLevel({1, 1});
    EXPECT_TRUE(game.At(2, 1).HasCharacter());
    EXPECT_EQ(game.Menu().GetMovesLeft(), 99);
    EXPECT_EQ(game.Undo().Count(), 1u);
    EXPECT_EQ(Restarts(game), 1);
}

// A locked pack, a level beyond the pack and the next level after a pack's last: nothing
// changes, not even the restart count.
TEST(LevelStarter, StartingALevelThatIsLockedOrMissingChangesNothing) {
    // Pack 1 holds a single level here, which makes 1-2 a missing level and leaves
    // ChangeToNextLevel nowhere to go.
    SceneFixture game(SceneLevel{"s . . G", "", 0, 1});
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    Starter(game).Restart();
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();

    // Four requests in a row that must all be turned down before anything is torn down: the board,
    // the undo entry and the count of 1 are compared only afterwards.
    Starter(game).StartAsNewLevel({2, 1});
    Starter(game).StartAsNewLevel({1, 2});
    Starter(game).StartOrResumeLevel({2, 1});
    Starter(game).ChangeToNextLevel();
    EXPECT_EQ(game.parts.currentLevel->id, Tolvik::Levels::Core::LevelId(1, 1));
    EXPECT_EQ(Restarts(game), 1);
    EXPECT_TRUE(game.At(2, 1).HasCharacter());
    EXPECT_EQ(game.Undo().Count(), 1u);
}

TEST(LevelStarter, AnotherLevelStartsAsNewButIsNotWrittenToProgress) {
    SceneFixture game(SceneLevel{"s . . G", "", 0});
    // The next level is looked up under this resource path, pack first and then level. Its
    // one-entry solution gives the budget of 1 that is checked later.
    game.resources->Add("Levels/1/2", R"({"platforms":[{"x":1,"z":1,"goal":false},
        {"x":2,"z":1,"goal":true}],"walls":[],"characters":[{"x":1,"z":1,"type":0}],"eggs":[],
        "metadata":{"solutionString":"1,1,E","pointerCount":0}})");
    game.Record().LevelCompleted({1, 1}, false, false);
    // A restart count of 1 in the old level shows that the new level starts again from 0.
    Starter(game).Restart();

    Starter(game).ChangeToNextLevel();
    EXPECT_EQ(game.parts.currentLevel->id, Tolvik::Levels::Core::LevelId(1, 2));
    EXPECT_EQ(Restarts(game), 0);
    EXPECT_EQ(game.Menu().GetMovesLeft(), 1);
    // Starting a level changes only the one in play. The record still names 1-1 until Persist
    // writes the new id.
    EXPECT_EQ(game.Record().GetCurrentLevel(), Tolvik::Levels::Core::LevelId(1, 1));
    game.parts.currentLevel->Persist();
    EXPECT_EQ(game.Record().GetCurrentLevel(), Tolvik::Levels::Core::LevelId(1, 2));
}

TEST(LevelStarter, RestartingTwiceThenCompletingReportsTwoRestarts) {
    SceneFixture game(SceneLevel{"s G", "1,1,E", 0});
    Starter(game).Restart();
    Starter(game).Restart();
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    ASSERT_FALSE(game.analytics->events.empty());
    // A search that may match only at position 0 is a test for the prefix. The time that follows
    // is left out of the comparison.
    EXPECT_EQ(game.analytics->events.back().rfind("level_complete 1 skipped=0 restarts=2 ", 0), 0u)
        << game.analytics->events.back();
}

TEST(LevelStarter, EveryNthRestartOfAnUnfinishedLevelOffersTheSkipFirst) {
    struct Case {
        const char* name;
        int packLevels;
        bool completed;
        bool offered;
    };
    // The offer needs a level that is not yet completed and that has a successor in its pack, so
    // the second and third cases each miss one condition.
    for (const Case& c : {Case{"unfinished", 2, false, true}, Case{"completed", 2, true, false},
                          Case{"last of its pack", 1, false, false}}) {
        SCOPED_TRACE(c.name);
        SceneFixture game(SceneLevel{"s . . G", "", 0, c.packLevels});
        SkipLevelMenu& skip = *game.parts.skipLevelMenu;
        // With 2, the first restart passes without an offer and the second brings it.
        skip.restartsBeforeDisplaying = 2;
        if (c.completed) {
            game.Record().LevelCompleted({1, 1}, false, false);
        }
        game.Swipe(1, 1, Direction::EAST());
        game.Settle();
        Starter(game).Restart();
        ASSERT_EQ(game.CurrentMenu(), &game.Menu()) << "the first restart is not the second";
        game.Swipe(1, 1, Direction::EAST());
        game.Settle();

        game.Menu().RestartClicked();
        // The restart is counted even when the offer interrupts it, so confirming it later must
        // not count again.
        EXPECT_EQ(Restarts(game), 2);
        EXPECT_EQ(game.CurrentMenu() == &skip, c.offered);
        // While the offer is open the board is not rebuilt and the snail is still at (2, 1).
        // Without an offer it is back at (1, 1).
        EXPECT_EQ(game.At(2, 1).HasCharacter(), c.offered) << "the offer comes instead";
        if (c.offered) {
            skip.RestartClicked();
            EXPECT_EQ(game.CurrentMenu(), &game.Menu());
            EXPECT_EQ(Restarts(game), 2) << "restarting from the offer asks no more";
            EXPECT_TRUE(game.At(1, 1).HasCharacter());
        }
    }
}

TEST(LevelStarter, EachStartPlacesOneAmbientEffectAtTheCameraThatARestartKeeps) {
    SceneFixture game(SceneLevel{"s . . G", "", 0});
    game.parts.themeSelector->defaultTheme.environmentParticles =
        App::Templates::UndoParticlesTemplate();
    Engine::GameObject& holder = *game.parts.environmentParticlesParent;
    // The level began before the effect was set on the theme, so nothing has been placed yet.
    ASSERT_EQ(holder.ChildCount(), 0u);
    Starter(game).ConfirmRestart();
    game.Frames(1);
    ASSERT_EQ(holder.ChildCount(), 1u);
    // A Ref can still be asked whether its object is alive after that object is destroyed, which a
    // plain pointer could not answer.
    const Engine::Ref<Engine::GameObject> first(holder.GetChild(0));
    const glm::vec3 camera = game.parts.levelStarter->cameraPositioner->transform().Position();
    EXPECT_EQ(first->transform().Position(), camera);

    // The same effect at the same place drifts on.
    Starter(game).ConfirmRestart();
    game.Frames(1);
    ASSERT_EQ(holder.ChildCount(), 1u);
    EXPECT_EQ(holder.GetChild(0), first.Get());

    // Another theme's effect takes its place; a theme without one leaves none.
    game.parts.themeSelector->defaultTheme.environmentParticles =
        App::Templates::UndoParticlesTemplate();
    // A template made by a second call counts as a different effect, even though the same function
    // built it, so the old object must go.
    Starter(game).ConfirmRestart();
    game.Frames(1);
    ASSERT_EQ(holder.ChildCount(), 1u);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(holder.GetChild(0)->transform().Position(), camera);
    game.parts.themeSelector->defaultTheme.environmentParticles = Engine::Template();
    Starter(game).ConfirmRestart();
    game.Frames(1);
    EXPECT_EQ(holder.ChildCount(), 0u);
}

}  // namespace
