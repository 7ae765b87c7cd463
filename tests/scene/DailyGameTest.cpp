// The daily puzzle in the game scene: its budget, undo and restart, its completion paid once
// per date, its hint free once a day and then for coins, and leaving it.
#include "app/DailyGame.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/DesktopShortcuts.h"
#include "app/GameScene.h"
#include "app/PlayerMoves.h"
#include "app/UiStyle.h"
#include "board/Direction.h"
#include "board/Slot.h"
#include "guidance/Pointers.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/MemoryDataFolder.h"
#include "platform/SystemClock.h"
#include "platform/Text.h"
#include "play/LevelStarter.h"
#include "play/OutsideLevel.h"
#include "progress/CurrentLevel.h"
#include "progress/Economy.h"
#include "progress/Progress.h"
#include "support/RecordingAnalytics.h"
#include "support/TestServices.h"
#include "tools/HeadlessGame.h"
#include "ui/DailyCompletedMenu.h"
#include "ui/GameMenu.h"
#include "ui/HintChoices.h"
#include "ui/HintPanel.h"
#include "ui/LocalizedTemplateText.h"
#include "ui/MainMenu.h"
#include "ui/Menus.h"
#include "ui/OutOfMovesMenu.h"
#include "ui/SkipLevelMenu.h"

namespace {

using App::DailyGame;
using Tolvik::Dates::CalendarDate;
using Tolvik::Levels::Core::LevelId;
using HintResult = DailyGame::HintResult;

// A Monday: a gentle puzzle, made in milliseconds. With every kind it is
// 2,3,E 1,4,E 2,4,S 4,3,W 2,3,S 2,2,E (the generator's golden file).
const CalendarDate MONDAY(2026, 3, 2);

std::int64_t NoonOf(const CalendarDate& date) {
    return Engine::UNIX_EPOCH_TICKS + date.DaysSinceEpoch() * CalendarDate::TICKS_PER_DAY +
           CalendarDate::TICKS_PER_DAY / 2;
}

// The shipped game scene on the test services, in the first level of the packs, on a clock at
// noon of `today`; the daily uses every kind.
class DailyScene {
  public:
    explicit DailyScene(const CalendarDate& today = MONDAY) : game(Services(today)) {
        App::GameSceneSetup setup = App::DefaultGameSceneSetup(*shipped);
        setup.analytics = analytics;
        game.Start(std::move(setup), LevelId(1, 1));
        Daily().metKinds = [] { return Game::Persistence::MetKinds{{}, true}; };
    }

    DailyGame& Daily() const { return *game.parts.dailyGame; }
    Game::Persistence::Progress& Record() const { return *game.parts.progress; }
    Tolvik::UI::Core::Menu* Current() const { return game.parts.menus->GetCurrentMenu(); }
    const LevelId& InPlay() const { return game.parts.currentLevel->id; }

    // Begins `date` and plays it once it is made.
    void Begin(const CalendarDate& date = MONDAY) {
        Daily().Begin(date);
        Daily().WaitForPuzzle();
        game.Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.Frame();
        }
    }
    void Play(const std::string& moves) {
        for (const App::ReplaySwipe& swipe : App::ParseReplayMoves(moves)) {
            game.Play(swipe);
        }
        Frames(2);  // the outcome menu's transition
    }
    // Plays the solution's next move: the one after those played so far.
    void PlayNext() {
        const int played = Daily().Puzzle()->OptimalLength() - game.MovesLeft();
        game.Play(App::ParseReplayMoves(Solution()).at(static_cast<std::size_t>(played)));
    }
    Game::Slots::Slot& Cell(int x, int z) const {
        for (Game::Slots::Slot* slot : game.Cells()) {
            if (slot->x == x && slot->z == z) {
                return *slot;
            }
        }
        throw std::out_of_range("no cell there");
    }
    std::string Solution() const { return Daily().Puzzle()->blueprint.metadata.solutionString; }
    // The first `count` moves of the solution.
    std::string SolutionStart(std::size_t count) const {
        std::string moves;
        const auto swipes = App::ParseReplayMoves(Solution());
        for (std::size_t i = 0; i < count; ++i) {
            if (!moves.empty()) {
                moves += ' ';
            }
            moves += swipes[i].Text();
        }
        return moves;
    }

    std::shared_ptr<Engine::DirectoryResourceFolder> shipped =
        std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
    Burrow::Testing::TestServices services;
    std::shared_ptr<TestSupport::RecordingAnalytics> analytics =
        std::make_shared<TestSupport::RecordingAnalytics>();
    App::HeadlessGame game;

  private:
    Engine::Services Services(const CalendarDate& today) {
        services.clock->Set(NoonOf(today));
        services.services.resources = shipped;
        return services.services;
    }
};

TEST(DailyGame, TheBoardClearsWhileThePuzzleIsMadeThenItStartsWithItsOptimalLengthAsBudget) {
    DailyScene scene;
    scene.Daily().Begin(MONDAY);
    EXPECT_EQ(scene.Daily().GetState(), DailyGame::State::GENERATING);
    EXPECT_TRUE(scene.game.Cells().empty());
    EXPECT_FALSE(scene.game.parts.gameMenu->IsUndoEnabled());
    EXPECT_FALSE(scene.game.parts.gameMenu->IsRestartEnabled());

    // The main thread goes on drawing frames until the worker is done.
    for (int frame = 0; scene.Daily().GetState() == DailyGame::State::GENERATING; ++frame) {
        ASSERT_LT(frame, 60 * 60) << "no puzzle after a minute of frames";
        scene.game.Frame();
    }
    const DailyGame& daily = scene.Daily();
    ASSERT_EQ(daily.GetState(), DailyGame::State::PLAYING);
    ASSERT_NE(daily.Puzzle(), nullptr);
    EXPECT_EQ(daily.Puzzle()->date, MONDAY);
    EXPECT_EQ(scene.InPlay(), DailyGame::DailyLevelId());
    EXPECT_EQ(scene.game.MovesLeft(), daily.Puzzle()->OptimalLength());
    const auto cells = scene.game.Cells();
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(),
                            [](const Game::Slots::Slot* slot) { return slot->HasPlatform(); }),
              static_cast<std::ptrdiff_t>(daily.Puzzle()->blueprint.platforms.size()));
}

TEST(DailyGame, UndoAndRestartWorkOnTheDailyAndRestartsNeverOfferASkip) {
    DailyScene scene;
    scene.Begin();
    const int budget = scene.Daily().Puzzle()->OptimalLength();
    const std::string before = scene.game.Picture();
    scene.Play(scene.SolutionStart(2));
    EXPECT_EQ(scene.game.MovesLeft(), budget - 2);
    scene.Play("U");
    EXPECT_EQ(scene.game.MovesLeft(), budget - 1);
    for (int restart = 0; restart < 5; ++restart) {
        scene.Play(scene.SolutionStart(1) + " R");
        EXPECT_EQ(scene.Current(), scene.game.parts.gameMenu.Get()) << "restart " << restart;
        EXPECT_EQ(scene.game.MovesLeft(), budget);
        EXPECT_EQ(scene.game.Picture(), before);
        EXPECT_EQ(scene.InPlay(), DailyGame::DailyLevelId());
    }
    // Played out to its end after all that, it completes in exactly its budget.
    scene.Play(scene.Solution());
    EXPECT_EQ(scene.game.Phase(), "LEVEL_COMPLETED");
    EXPECT_EQ(scene.game.MovesLeft(), 0);
}

TEST(DailyGame, CompletingItPaysOncePerDateAndLeavesThePacksAlone) {
    DailyScene scene;
    const int coins = scene.Record().GetCoins();
    const LevelId packLevel = scene.Record().GetCurrentLevel();
    scene.Begin();
    scene.Play(scene.Solution());
    DailyGame& daily = scene.Daily();
    EXPECT_EQ(daily.GetState(), DailyGame::State::COMPLETED);
    EXPECT_NE(dynamic_cast<Game::UI::Daily::DailyCompletedMenu*>(scene.Current()), nullptr);
    EXPECT_EQ(daily.CoinsPaid(), 20);
    EXPECT_EQ(scene.Record().GetCoins(), coins + 20);
    EXPECT_EQ(daily.Streak(), 1);
    EXPECT_TRUE(daily.IsSolvedToday());
    EXPECT_TRUE(scene.services.services.dataFolder->Exists("daily.json"));
    // No level of the packs was marked, and the player's place in them stays.
    EXPECT_EQ(scene.Record().CountCompletedLevels(), 0);
    EXPECT_EQ(scene.Record().GetCurrentLevel(), packLevel);

    // Continue: back to the packs' level.
    static_cast<Game::UI::Daily::DailyCompletedMenu*>(scene.Current())->ContinueClicked();
    scene.Frames(2);
    EXPECT_EQ(daily.GetState(), DailyGame::State::IDLE);
    EXPECT_EQ(scene.InPlay(), packLevel);
    EXPECT_EQ(scene.Current(), scene.game.parts.gameMenu.Get());

    // The same date again starts at once (it was made this run) and pays nothing.
    daily.Begin(MONDAY);
    EXPECT_EQ(daily.GetState(), DailyGame::State::PLAYING);
    scene.game.Frame();
    scene.Play(scene.Solution());
    EXPECT_EQ(daily.GetState(), DailyGame::State::COMPLETED);
    EXPECT_EQ(daily.CoinsPaid(), 0);
    EXPECT_EQ(scene.Record().GetCoins(), coins + 20);
    EXPECT_EQ(daily.Streak(), 1);
}

TEST(DailyGame, OnlyTodaysPuzzleRecordsItsDayPaysAndHasAFreeHint) {
    const struct {
        CalendarDate day;
        bool counts;
    } cases[] = {{MONDAY, true}, {MONDAY.AddDays(-1), false}, {MONDAY.AddDays(-400), false}};
    for (const auto& c : cases) {
        DailyScene scene;
        const int coins = scene.Record().GetCoins();
        scene.Begin(c.day);
        EXPECT_EQ(scene.Daily().CountsToday(), c.counts) << c.day.Iso();
        EXPECT_EQ(scene.Daily().HasFreeHint(), c.counts) << c.day.Iso();
        scene.Play(scene.Solution());
        EXPECT_EQ(scene.Daily().GetState(), DailyGame::State::COMPLETED) << c.day.Iso();
        EXPECT_EQ(scene.Record().GetCoins(), coins + (c.counts ? 20 : 0)) << c.day.Iso();
        EXPECT_EQ(scene.Daily().Results().IsSolved(c.day), c.counts) << c.day.Iso();
        EXPECT_EQ(scene.Daily().Streak(), c.counts ? 1 : 0) << c.day.Iso();
    }
}

TEST(DailyGame, TheInGameMenusHintButtonGivesTheDaysFreeHintThenChargesTheCoinHintsPrice) {
    DailyScene scene;
    DailyGame& daily = scene.Daily();
    Game::UI::Game::GameMenu& menu = *scene.game.parts.gameMenu;
    const Game::UI::Game::HintChoices& choices = *menu.hintPanel->hintChoices;
    EXPECT_EQ(daily.HintPrice(),
              Game::Persistence::Economy::Load(*scene.shipped).coinHintPrice->value);
    scene.Record().SubtractCoins(scene.Record().GetCoins());
    const int packFreeHints = scene.Record().VideoHints()->Remaining();
    EXPECT_EQ(daily.HintClicked(), HintResult::NOT_OFFERED);  // no daily on the board yet
    scene.Begin();
    Game::Guidance::Pointers& pointers = *scene.game.parts.pointers;

    // The menu's button (H presses it too) takes the day's free hint, not the hint choices.
    EXPECT_TRUE(daily.HasFreeHint());
    ASSERT_TRUE(menu.IsHintOffered());
    menu.HintClicked();
    EXPECT_FALSE(daily.HasFreeHint());
    EXPECT_FALSE(choices.IsVisible());
    EXPECT_TRUE(pointers.ForcedMovesRemaining());
    EXPECT_EQ(scene.Record().VideoHints()->Remaining(), packFreeHints);
    EXPECT_FALSE(daily.OffersHint());  // until the hinted moves are played
    EXPECT_EQ(daily.HintClicked(), HintResult::NOT_OFFERED);
    // Only the hinted swipe is taken: the optimal solution's.
    const App::ReplaySwipe first = App::ParseReplayMoves(scene.Solution()).front();
    Game::Slots::Slot& from = scene.Cell(first.x, first.z);
    const auto& way = Tolvik::Data::Spatial::Direction::ForName(std::string(1, first.direction));
    EXPECT_TRUE(pointers.ApprovesMove(from, way));
    EXPECT_FALSE(pointers.ApprovesMove(from, way.Inverse()));

    // Past the hinted moves, with no coins: the hint is refused and nothing changes.
    while (pointers.ForcedMovesRemaining()) {
        scene.PlayNext();
    }
    ASSERT_TRUE(menu.IsHintOffered());
    menu.HintClicked();
    EXPECT_FALSE(pointers.ForcedMovesRemaining());
    EXPECT_FALSE(choices.IsVisible());
    EXPECT_EQ(daily.HintClicked(), HintResult::NOT_ENOUGH_COINS);

    scene.Record().AddCoins(daily.HintPrice() + 5);
    menu.HintClicked();
    EXPECT_EQ(scene.Record().GetCoins(), 5);
    EXPECT_TRUE(pointers.ForcedMovesRemaining());
    EXPECT_EQ(scene.Record().VideoHints()->Remaining(), packFreeHints);
    EXPECT_TRUE(scene.analytics->events.empty()) << scene.analytics->events.front();

    // The free hint is the date's: a new run on the same day has none left.
    Game::Persistence::DailyProgress again(scene.services.services.dataFolder);
    EXPECT_FALSE(again.HasFreeHint(MONDAY));
    EXPECT_TRUE(again.HasFreeHint(MONDAY.AddDays(1)));
}

TEST(DailyGame, TheInGameMenuShowsTheDailysTitleAndBudgetAndOutOfMovesSellsNoMove) {
    DailyScene scene;
    Game::UI::Game::GameMenu& menu = *scene.game.parts.gameMenu;
    const auto& title = *menu.currentLevelText;
    scene.Begin();
    const int budget = scene.Daily().Puzzle()->OptimalLength();
    EXPECT_EQ(title.GetText()->text, "Daily puzzle\n2026-03-02");
    EXPECT_EQ(menu.GetMovesLeft(), budget);
    scene.Play(scene.SolutionStart(1) + " R");
    EXPECT_EQ(title.GetText()->text, "Daily puzzle\n2026-03-02") << "after a restart";

    // One move short: out of moves after the first, and no move for sale.
    menu.SetMovesLeft(1);
    const int coins = scene.Record().GetCoins();
    scene.Play(scene.SolutionStart(1));
    auto* outOfMoves = dynamic_cast<Game::UI::OutOfMoves::OutOfMovesMenu*>(scene.Current());
    ASSERT_NE(outOfMoves, nullptr);
    EXPECT_FALSE(outOfMoves->extraMoveButton->ActiveSelf());
    EXPECT_FALSE(outOfMoves->message->ActiveSelf());
    EXPECT_TRUE(outOfMoves->messageWithoutExtraMove->ActiveSelf());
    outOfMoves->ExtraMoveTriggered();  // what a stray call would do: nothing
    EXPECT_EQ(menu.GetMovesLeft(), 0);
    EXPECT_EQ(scene.Record().GetCoins(), coins);
    outOfMoves->RestartClicked();
    scene.Frames(2);
    EXPECT_EQ(scene.Current(), &menu);
    EXPECT_EQ(menu.GetMovesLeft(), budget);
    EXPECT_TRUE(scene.analytics->events.empty()) << scene.analytics->events.front();

    // Back on the packs' level: its title, and a move for sale again.
    scene.Daily().Leave();
    scene.Frames(2);
    EXPECT_EQ(title.GetText()->text, "Level 1-1");
    EXPECT_TRUE(outOfMoves->OffersExtraMove());
}

TEST(DailyGame, TheHomeButtonAndTheBackKeyLeaveTheDailyForTheMainMenu) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Esc" : "home button");
        DailyScene scene;
        scene.Begin();
        ASSERT_EQ(scene.Daily().GetState(), DailyGame::State::PLAYING);
        if (byKey) {
            scene.game.scene.GetInput().QueueKey(Engine::KeyCode::ESCAPE, true);
            scene.game.scene.GetInput().QueueKey(Engine::KeyCode::ESCAPE, false);
        } else {
            scene.game.parts.gameMenu->MainMenuClicked();
        }
        scene.Frames(2);
        EXPECT_EQ(scene.Daily().GetState(), DailyGame::State::IDLE);
        EXPECT_EQ(scene.Current(), scene.game.parts.mainMenu.Get());
        EXPECT_EQ(scene.InPlay(), LevelId(1, 1));
    }
}

TEST(DailyGame, LeavingWhileThePuzzleIsMadeBringsThePacksBackAndTheLatePuzzleWaits) {
    DailyScene scene;
    int leftCalls = 0;
    scene.Daily().left = [&leftCalls] { ++leftCalls; };
    scene.Daily().Begin(MONDAY);
    scene.Daily().Leave();
    EXPECT_EQ(leftCalls, 1);
    EXPECT_EQ(scene.InPlay(), LevelId(1, 1));
    EXPECT_FALSE(scene.game.Cells().empty());
    scene.Daily().WaitForPuzzle();
    scene.game.Frame();
    EXPECT_EQ(scene.Daily().GetState(), DailyGame::State::IDLE);
    EXPECT_EQ(scene.InPlay(), LevelId(1, 1));
    EXPECT_FALSE(scene.game.parts.levelObject->GetComponent<Game::Levels::OutsideLevel>()->inPlay);
    // Begun again, the puzzle made meanwhile starts at once.
    scene.Daily().Begin(MONDAY);
    EXPECT_EQ(scene.Daily().GetState(), DailyGame::State::PLAYING);
}

}  // namespace

namespace {

TEST(DailyGame, TheMainMenusEntryShowsTheDaysInARowAndItsButtonStartsToday) {
    DailyScene scene;
    Engine::GameObject& canvas = *scene.game.parts.menus->gameObject();
    Engine::GameObject& entry =
        App::AddDailyEntry(canvas, App::UiStyle(), scene.Daily(), {0.5f, 0.5f});
    scene.game.Frame();
    std::vector<std::string> texts;
    for (const Engine::Text* text : entry.GetComponentsInChildren<Engine::Text>()) {
        texts.push_back(text->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Daily", "Days in a row: 0"}));

    entry.GetComponentInChildren<Engine::Button>()->Press();
    EXPECT_EQ(scene.Daily().GetState(), DailyGame::State::GENERATING);
    EXPECT_EQ(scene.Daily().GetDate(), MONDAY);  // today, by the services clock
    scene.Daily().WaitForPuzzle();
    scene.game.Frame();
    scene.Play(scene.Solution());
    scene.game.Frame();
    EXPECT_EQ(entry.GetComponentsInChildren<Engine::Text>().back()->text,
              "Solved today!  Days in a row: 1");
}

}  // namespace

namespace {

TEST(DailyGame, DesktopKeysLeaveTheDailyWithEscapeAndGoOnFromItsOutcome) {
    DailyScene scene;
    const App::DesktopShortcuts* keys = scene.game.parts.shortcuts.Get();
    const auto press = [&scene](Engine::KeyCode key) {
        scene.game.scene.GetInput().QueueKey(key, true);
        scene.game.Frame();
        scene.game.scene.GetInput().QueueKey(key, false);
        scene.Frames(2);
    };

    scene.Begin();
    press(Engine::KeyCode::H);
    EXPECT_FALSE(scene.Daily().HasFreeHint());
    EXPECT_TRUE(scene.game.parts.pointers->ForcedMovesRemaining());
    press(Engine::KeyCode::ESCAPE);
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    EXPECT_EQ(scene.Daily().GetState(), DailyGame::State::IDLE);
    EXPECT_EQ(scene.InPlay(), LevelId(1, 1));

    scene.Begin();
    scene.Play(scene.Solution());
    EXPECT_EQ(keys->CurrentScreen(), App::DesktopShortcuts::Screen::DAILY_COMPLETED);
    scene.Frames(600);  // no going on by itself: the outcome waits for the player
    EXPECT_EQ(keys->CurrentScreen(), App::DesktopShortcuts::Screen::DAILY_COMPLETED);
    press(Engine::KeyCode::N);
    EXPECT_EQ(keys->CurrentScreen(), App::DesktopShortcuts::Screen::PLAYING);
    EXPECT_EQ(scene.InPlay(), LevelId(1, 1));
    // On the packs' level Escape is the in-game menu's back key, which never quits.
    press(Engine::KeyCode::ESCAPE);
    EXPECT_EQ(scene.InPlay(), LevelId(1, 1));
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

}  // namespace
