// The in-game menu in the whole scene: the attention arrow, the two kinds of hint, the extra
// move after running out of moves, and the skip offer.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "board/LevelWriter.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "progress/CurrentLevel.h"
#include "support/SceneFixture.h"
#include "ui/HintChoices.h"
#include "ui/HintPanel.h"
#include "ui/LevelCompletedMenu.h"
#include "ui/OutOfMovesMenu.h"
#include "ui/RegenerationTimer.h"
#include "ui/SkipLevelMenu.h"
#include "ui/TransitionButton.h"

namespace {

using TestSupport::SceneFixture;
using Tolvik::Data::Spatial::Direction;

// Invokes the click handlers directly, without pointer events or a frame in between. The button's
// object must carry an Engine::Button, since the component is used unchecked.
void Press(Tolvik::UI::State::TransitionButton& button) {
    button.gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
}

// The first button with the name wins, so names need to be unique under the root a test passes in.
// A missing name throws with the name in the message, which ends the test there instead of handing
// back a null to dereference.
Engine::Button& ButtonNamed(Engine::GameObject& root, const std::string& name) {
    for (auto* button : root.GetComponentsInChildren<Engine::Button>(true)) {
        if (button->gameObject()->Name() == name) {
            return *button;
        }
    }
    throw std::out_of_range("No button " + name);
}

Game::UI::Game::HintPanel& Panel(const SceneFixture& game) {
    return *game.parts.gameMenu->hintPanel;
}

// Three moves to the goal: the hint is offered from the start.
const TestSupport::SceneLevel THREE_MOVES{"s . . . G", "1,1,E 2,1,E 3,1,E", 0};

// Restart counts are written straight into the current level instead of being played, so each row
// checks the rule alone. Shown and hidden rows alternate from the third restart on, which also
// proves that a call takes down the arrow the previous call put up: 3 shows it, 4 must clear it.
TEST(InGameMenu, TheArrowPointsAtTheHintFromTheThirdRestartThenEverySecondOne) {
    SceneFixture game(THREE_MOVES);
    game.Frames(2);
    // Restarts of the level and whether the arrow shows after them.
    const std::tuple<int, bool> cases[] = {{0, false}, {1, false}, {2, false}, {3, true},
                                           {4, false}, {5, true},  {6, false}, {7, true}};
    for (const auto& [restarts, shown] : cases) {
        game.parts.currentLevel->restarts = restarts;
        Panel(game).ShowOrHideArrow(true, 0);
        EXPECT_EQ(Panel(game).GetCurrentAttentionArrow() != nullptr, shown)
            << restarts << " restarts";
    }
    // Three restarts showed the arrow in the loop above when the second argument was 0, so only
    // the 2 can hide it here. With a solution of three moves, 2 leaves a single move to go.
    game.parts.currentLevel->restarts = 3;
    Panel(game).ShowOrHideArrow(true, 2);
    EXPECT_EQ(Panel(game).GetCurrentAttentionArrow(), nullptr)
        << "one move before the end it points nowhere";
    // The restart count is still 3 and the second argument is back to 0, which leaves the false as
    // the sole reason for no arrow.
    Panel(game).ShowOrHideArrow(false, 0);
    EXPECT_EQ(Panel(game).GetCurrentAttentionArrow(), nullptr) << "no hint offered, no arrow";

    // Zero restarts gave no arrow in the first row, so the arrow expected below can come only from
    // HintAdded.
    game.parts.currentLevel->restarts = 0;
    Panel(game).HintAdded();
    Panel(game).ShowOrHideArrow(true, 0);
    EXPECT_NE(Panel(game).GetCurrentAttentionArrow(), nullptr)
        << "after a hint the arrow shows the way to the next one";
}

TEST(InGameMenu, AFreeHintWithAnEmptyStockOnlyHighlightsTheCountdown) {
    SceneFixture game(THREE_MOVES);
    game.Frames(2);
    // The clock must be set before the stock is used up; at a time of 0 the depletion would read
    // as no depletion and no countdown would run.
    game.services.clock->Set(639'000'000'000'000'000);  // a depletion moment of 0 means none
    auto& record = game.Record();
    // A new record holds three video hints, so three uses bring the stock to 0.
    for (int i = 0; i < 3; ++i) {
        record.Consume(*record.VideoHints());
    }
    auto& choices = *Panel(game).hintChoices;
    game.Menu().HintClicked();
    game.Frames(30);
    ASSERT_TRUE(choices.IsVisible());
    ASSERT_TRUE(choices.videoHintTimer->IsActive());
    // Counted once the choices are open, so that events sent by opening them do not blur the check
    // that the press itself sends none.
    const auto events = game.analytics->events.size();

    Press(*choices.videoButton);
    game.Frames(1);
    EXPECT_TRUE(choices.videoHintTimer->GetHighlightTransformations().has_value());
    EXPECT_FALSE(Panel(game).IsHintTakenThisAttempt());
    EXPECT_TRUE(choices.IsVisible());
    EXPECT_EQ(record.VideoHints()->Remaining(), 0);
    EXPECT_EQ(game.analytics->events.size(), events);
}

// The two amounts sit on either side of the price of 25. With 24 the coins stay at 24 and no hint
// is taken; with 25 the balance drops to exactly 0 and the hint counts as taken. Each pass builds
// its own scene, so nothing carries over.
TEST(InGameMenu, ACoinHintWithTooFewCoinsPlaysTheFailSoundAndChangesNothing) {
    for (const int coins : {24, 25}) {
        SCOPED_TRACE(coins);
        SceneFixture game(THREE_MOVES);
        game.Frames(2);
        game.Record().AddCoins(coins);
        auto& choices = *Panel(game).hintChoices;
        game.Menu().HintClicked();
        game.Frames(30);
        Press(*choices.coinButton);
        game.Frames(1);
        const bool paid = coins >= 25;
        EXPECT_EQ(game.Record().GetCoins(), paid ? 0 : coins);
        EXPECT_EQ(Panel(game).IsHintTakenThisAttempt(), paid);
        // Only the latest sound is compared, because opening the choices may have added sounds of
        // its own.
        EXPECT_EQ(game.Sounds().back(), paid ? game.parts.fx->coinSpend : game.parts.fx->refused);
        EXPECT_EQ(game.Record().VideoHints()->Remaining(), 3) << "the free stock is not touched";
    }
}

// The solution has one move, so a single swipe that stops short of the goal at 4,1 uses up the
// allowance. The extra move costs 10 of the 15 coins, which leaves 5.
TEST(InGameMenu, AnExtraMoveAfterOutOfMovesGivesOneMoveAndReturnsToPlay) {
    SceneFixture game({"s . . G", "1,1,E", 0});
    game.Frames(2);
    game.Record().AddCoins(15);
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    game.Frames(60);
    // The cast gives null when some other menu is up, and the assertion below stops the test
    // before the pointer is used.
    auto* outOfMoves = dynamic_cast<Game::UI::OutOfMoves::OutOfMovesMenu*>(game.CurrentMenu());
    ASSERT_NE(outOfMoves, nullptr);
    ASSERT_EQ(game.Menu().GetMovesLeft(), 0);

    ButtonNamed(*outOfMoves->gameObject(), "Extra Move").onClick.Invoke();
    game.Frames(60);
    EXPECT_EQ(game.Record().GetCoins(), 5);
    EXPECT_EQ(game.CurrentMenu(), &game.Menu());
    EXPECT_EQ(game.Menu().GetMovesLeft(), 1);
    EXPECT_TRUE(game.At(2, 1).HasCharacter()) << "the board as it was";

    // A count of 1 alone would not show that the board takes input again, so the bought move is
    // played from where the snail stopped, 2,1 to 3,1.
    game.Swipe(2, 1, Direction::EAST());
    game.Settle();
    EXPECT_TRUE(game.At(3, 1).HasCharacter()) << "the bought move plays";
}

TEST(InGameMenu, TheSkipIsOfferedAtTheThirdRestartOfALevelNeverCompleted) {
    SceneFixture game(THREE_MOVES);
    game.Frames(2);
    for (int restart = 1; restart <= 6; ++restart) {
        // Each attempt makes a move before it is restarted, so the restart is of a level in play.
        game.Swipe(1, 1, Direction::EAST());
        game.Settle();
        game.Frames(2);
        game.Menu().RestartClicked();
        game.Frames(60);
        const bool offered =
            dynamic_cast<Game::UI::SkipLevel::SkipLevelMenu*>(game.CurrentMenu()) != nullptr;
        EXPECT_EQ(offered, restart % 3 == 0) << "restart " << restart;
        // The offer covers the game menu, so it has to be left through its own restart before the
        // next pass can swipe. That restart must not shift the count: the next offer is expected
        // at the sixth pass, not earlier.
        if (offered) {
            game.parts.skipLevelMenu->RestartClicked();
            game.Frames(60);
        }
    }
}

// Coins of 49 and 50 lie on either side of the skip's price. The paid pass ends with 0 coins,
// level 1-1 completed and level 1-2 current; the refused pass keeps all of these as they were and
// leaves the offer open.
TEST(InGameMenu, ASkipBoughtCountsTheLevelAsCompletedWithoutCoinsAndMovesOn) {
    for (const int coins : {49, 50}) {
        SCOPED_TRACE(coins);
        SceneFixture game(THREE_MOVES);
        // The skip needs a next level to move on to, so a second one is written into the resources
        // before the first frame.
        game.resources->Add("Levels/1/2", Game::Levels::LevelWriter::Write(
                                              TestSupport::BlueprintFromPicture(". s G")));
        game.Frames(2);
        game.Record().AddCoins(coins);
        for (int restart = 1; restart <= 3; ++restart) {
            game.Swipe(1, 1, Direction::EAST());
            game.Settle();
            game.Frames(2);
            game.Menu().RestartClicked();
            game.Frames(60);
        }
        auto* skip = dynamic_cast<Game::UI::SkipLevel::SkipLevelMenu*>(game.CurrentMenu());
        ASSERT_NE(skip, nullptr);
        const auto before = game.analytics->events.size();
        ButtonNamed(*skip->gameObject(), "Skip").onClick.Invoke();
        game.Frames(60);
        const bool paid = coins >= 50;
        EXPECT_EQ(game.Record().GetCoins(), paid ? 0 : coins) << "a skip earns nothing";
        EXPECT_EQ(game.Record().IsLevelCompleted({1, 1}), paid);
        EXPECT_EQ(game.parts.currentLevel->id, Tolvik::Levels::Core::LevelId(1, paid ? 2 : 1));
        EXPECT_EQ(game.CurrentMenu() == skip, !paid) << "refused, the offer stays";
        // Only the events sent since the button was pressed; the three restarts before it have
        // sent their own or not, and either way they are cut off.
        const std::vector<std::string> events(game.analytics->events.begin() + before,
                                              game.analytics->events.end());
        if (paid) {
            // Asserted, not expected, since the lines below index the first two events.
            ASSERT_GE(events.size(), 2u);
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix.
            EXPECT_EQ(events[0].rfind("level_skip", 0), 0u) << events[0];
            EXPECT_NE(events[0].find("menu=skip"), std::string::npos) << events[0];
            EXPECT_NE(events[1].find("skipped=1"), std::string::npos) << events[1];
        } else {
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(game.Sounds().back(), game.parts.fx->refused);
        }
    }
}

TEST(InGameMenu, OnlyAFirstCompletionShowsAndCountsTheEarnedCoins) {
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "completed before" : "first completion");
        SceneFixture game({"s G", "1,1,E", 0, 2, false});  // no pack to open
        if (again) {
            // Marks the level as completed before the first frame, so the win played below is a
            // repeat.
            game.Record().LevelCompleted({1, 1}, false, true);
        }
        game.Frames(2);
        // Read after the earlier completion was recorded, so that only coins from the win played
        // here can make a difference: 10 more the first time, none the second.
        const int coins = game.Record().GetCoins();
        game.Swipe(1, 1, Direction::EAST());
        game.Settle();
        game.Frames(90);
        auto* completed = dynamic_cast<Game::UI::Proceed::LevelCompletedMenu*>(game.CurrentMenu());
        ASSERT_NE(completed, nullptr);
        EXPECT_EQ(completed->earnedCoins->ActiveSelf(), !again);
        EXPECT_EQ(game.Record().GetCoins(), again ? coins : coins + 10);
        // Without the coins the card closes up over their row.
        EXPECT_FLOAT_EQ(completed->card->sizeDelta.y,
                        again ? 700.0f - completed->earningsHeight : 700.0f);
    }
}

}  // namespace
