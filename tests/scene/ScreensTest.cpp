// The screens around play on the whole game scene: the level selection's states, edges and
// early openings, the welcome screen's main-menu button, the settings' flush, the rating
// request, the keyboard's focus in menus and the main menu's layout in windows of every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/DebugTools.h"
#include "board/LevelWriter.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/ScrollView.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "services/External.h"
#include "support/SceneFixture.h"
#include "ui/CoinAction.h"
#include "ui/DynamicScroll.h"
#include "ui/GameLevelButtonCustomizer.h"
#include "ui/GameMenu.h"
#include "ui/LanguageMenu.h"
#include "ui/LevelButton.h"
#include "ui/LevelButtonInstantiator.h"
#include "ui/LevelPackButton.h"
#include "ui/LevelPager.h"
#include "ui/MainMenu.h"
#include "ui/MenuKeyboardFocus.h"
#include "ui/Menus.h"
#include "ui/PackTitle.h"
#include "ui/ProceedMenu.h"
#include "ui/RateMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/WelcomeMenu.h"

namespace {

using Engine::KeyCode;
using Game::UI::Main::GameLevelButtonCustomizer;
using Tolvik::Levels::Core::LevelId;
using Tolvik::Levels::Core::LevelState;
using Tolvik::Levels::Selector::LevelButton;
using Tolvik::Levels::Selector::LevelButtonInstantiator;

// The game scene with pack 1 of `levels` levels (and pack 2 of one level, open after one
// completed level), every level of pack 1 playable.
class Screens {
  public:
    // The fixture provides level 1-1 from the picture, so the loop adds texts from level 2 on.
    // With the default of 5 it adds 1-2 to 1-5, and 2-1 follows so that pack 2 has a level to
    // show. The packs asked for in lockedPacks get no level text here.
    explicit Screens(int levels = 5, int lockedPacks = 0)
        : game(TestSupport::SceneLevel{". s G", "", 0, levels, true, false, lockedPacks}) {
        for (int n = 2; n <= levels; ++n) {
            game.resources->Add(
                "Levels/1/" + std::to_string(n),
                Game::Levels::LevelWriter::Write(TestSupport::BlueprintFromPicture(". s G")));
        }
        game.resources->Add("Levels/2/1", Game::Levels::LevelWriter::Write(
                                              TestSupport::BlueprintFromPicture(". s G")));
        game.Frames(1);
    }
    // The application's state is static and would outlive the scene, so it is reset here to keep
    // one test from affecting the next. The body runs before the fixture itself is destroyed.
    ~Screens() { Engine::Application::Reset(); }

    Game::Persistence::Progress& Record() const { return *game.parts.progress; }
    Game::UI::Main::MainMenu& Main() const { return *game.parts.mainMenu; }
    Tolvik::UI::Core::Menus& Stack() const { return *game.parts.menus; }

    // To the main menu as the in-game menu's main-menu button leads there.
    void OpenMainMenu() {
        // The refresh comes before the transition, so that the menu opens on the record as it is
        // now. Tests that change the record call OpenMainMenu again to see the change.
        Main().RefreshForCurrentLevel();
        Stack().Transition(Main());
        Settle();
    }
    void Settle() {
        // The limit of 600 frames ends the wait even if a transition never finishes, and the
        // test's own checks then show where it stopped. The two frames after it let the menu that
        // has arrived update.
        for (int i = 0; i < 600 && Stack().IsTransitionRunning(); ++i) {
            game.Frames(1);
        }
        game.Frames(2);
    }
    void Press(KeyCode key) {
        // The key goes down in one frame and up in the next, so the game sees both changes and a
        // second Press of the same key counts as a new one.
        game.scene.GetInput().QueueKey(key, true);
        game.Frames(1);
        game.scene.GetInput().QueueKey(key, false);
        game.Frames(1);
    }

    // The level selector's button for the level; null when it has not been made.
    LevelButton* Button(int pack, int level) const {
        // The search takes in inactive objects and then tests the button's own flag. A button in a
        // hidden menu is therefore found, while one that is itself switched off counts as not
        // made.
        for (LevelButton* button : Main().GetComponentsInChildren<LevelButton>(true)) {
            if (button->GetLevelId() == LevelId(pack, level) &&
                button->gameObject()->ActiveSelf()) {
                return button;
            }
        }
        return nullptr;
    }
    // Writes one letter a level: C completed, U unlocked, A unlockable, L locked, and a question
    // mark where there is no button. The letter is picked by the number of the state, so the
    // string must keep the order of LevelState. With 1-1 completed in a pack of five it gives
    // "CUALL".
    std::string States(int pack, int levels) const {
        std::string states;
        for (int n = 1; n <= levels; ++n) {
            const LevelButton* button = Button(pack, n);
            states += button == nullptr ? '?' : "CUAL"[static_cast<int>(button->GetState())];
        }
        return states;
    }
    Game::UI::Main::LevelPackButton& PackButton(int pack) const {
        for (const auto& button : *Main().GetLevelPackButtons()) {
            if (button->levelPack.number == pack) {
                return *button;
            }
        }
        // Throwing lets the method return a reference, and a wrong pack number ends the test with
        // a message.
        throw std::out_of_range("no pack button " + std::to_string(pack));
    }
    // The level's button must exist, since it is used without a check. Levels on a page that has
    // not come into view may have none.
    const Engine::Image& Edge(int pack, int level) const {
        return *Button(pack, level)->orderedDecorations[GameLevelButtonCustomizer::EDGE];
    }
    const GameLevelButtonCustomizer& Customizer() const {
        // The cast is to a reference, so a customizer of another type throws std::bad_cast and
        // does not give a null.
        return dynamic_cast<const GameLevelButtonCustomizer&>(
            *Main().levelButtonInstantiator->customizer);
    }

    TestSupport::SceneFixture game;
};

TEST(LevelSelection, TheStateOfALevelFollowsTheCompletedCount) {
    struct Case {
        int completed;
        int levels;
        const char* states;
    };
    // With n levels completed, levels 1 to n are C, n + 1 is U, n + 2 is A and the rest are L. For
    // 3 of 8 that is CCC, U for level 4, A for level 5 and L for levels 6 to 8. The rule is static
    // and needs no scene.
    const Case cases[] = {
        {0, 6, "UALLLL"},  // a fresh pack, or one not open yet: only its first is open
        {3, 8, "CCCUALLL"}, {4, 6, "CCCCUA"},  // the unlockable one is the pack's last
        {5, 6, "CCCCCU"},                      // the last to play: nothing to open early
        {6, 6, "CCCCCC"},                      // a completed pack: none unlocked
    };
    for (const Case& c : cases) {
        std::string states;
        for (int n = 1; n <= c.levels; ++n) {
            states +=
                "CUAL"[static_cast<int>(LevelButtonInstantiator::DetermineState(n, c.completed))];
        }
        EXPECT_EQ(states, c.states) << c.completed << " of " << c.levels << " completed";
    }
}

TEST(LevelSelection, ThePacksAndTheButtonsShowTheRecordAndALockedPackCannotBeChosen) {
    Screens screens;
    screens.OpenMainMenu();
    EXPECT_EQ(screens.States(1, 5), "UALLL");
    auto& locked = screens.PackButton(2);
    EXPECT_FALSE(locked.isEnabled);
    EXPECT_TRUE(locked.lockedIcon->ActiveSelf());
    // The text is levels completed over levels needed, and pack 2 needs one.
    EXPECT_EQ(locked.unlockCriteriaText->text, "0/1");
    EXPECT_FALSE(locked.newBanner->ActiveSelf());

    // Two completed without moving the current level: pack 2 opens and is new.
    screens.Record().LevelCompleted(LevelId(1, 1), false, false);
    screens.Record().LevelCompleted(LevelId(1, 2), false, false);
    screens.OpenMainMenu();
    EXPECT_EQ(screens.States(1, 5), "CCUAL");
    auto& open = screens.PackButton(2);
    EXPECT_TRUE(open.isEnabled);
    EXPECT_FALSE(open.lockedIcon->ActiveSelf());
    EXPECT_TRUE(open.newBanner->ActiveSelf());
    EXPECT_FALSE(screens.PackButton(1).newBanner->ActiveSelf());  // never on the selected
}

TEST(LevelSelection, TheCurrentLevelCarriesTheCurrentEdgeInItsPackOnly) {
    Screens screens;
    screens.Record().LevelCompleted(LevelId(1, 1), false, false);
    screens.Record().LevelCompleted(LevelId(1, 2), false, false);
    screens.OpenMainMenu();  // the current level is still 1-1, now completed
    const Engine::Color current = screens.Customizer().currentEdgeColor;
    ASSERT_TRUE(screens.Edge(1, 1).enabled);
    EXPECT_EQ(screens.Edge(1, 1).color, current);
    EXPECT_FALSE(screens.Edge(1, 2).enabled);  // completed, not current: no edge
    ASSERT_TRUE(screens.Edge(1, 3).enabled);   // the unlocked one always has one
    EXPECT_NE(screens.Edge(1, 3).color, current);

    // Choosing pack 2 changes what the selector shows and leaves the current level at 1-1. Level
    // 2-1 is unlocked and so has an edge, but not in the current level's colour.
    screens.Main().LevelPackClicked(screens.PackButton(2).levelPack);
    screens.game.Frames(2);
    ASSERT_NE(screens.Button(2, 1), nullptr);
    EXPECT_EQ(screens.Button(2, 1)->GetState(), LevelState::UNLOCKED);
    EXPECT_TRUE(screens.Edge(2, 1).enabled);
    EXPECT_NE(screens.Edge(2, 1).color, current);
}

TEST(LevelSelection, OpeningALevelEarlyTakesItsPriceOnlyFromEnoughCoins) {
    // One coin short of the price of 40, exactly the price, and more than enough. From 55 coins 15
    // must be left.
    for (const int coins : {39, 40, 55}) {
        Screens screens;
        // With 1-1 completed, 1-2 is the level to play and 1-3 the one that can be opened early.
        // Paying for 1-3 marks 1-2 as completed, which moves the states from "CUALL" to "CCUAL".
        screens.Record().LevelCompleted(LevelId(1, 1), false, false);
        screens.Record().AddCoins(coins);
        screens.OpenMainMenu();
        LevelButton* unlockable = screens.Button(1, 3);
        ASSERT_NE(unlockable, nullptr);
        ASSERT_EQ(unlockable->GetState(), LevelState::UNLOCKABLE);
        const auto* price = unlockable->GetComponent<Game::Coins::CoinAction>();
        ASSERT_NE(price, nullptr);
        // The coin amounts of the loop are chosen around this price, so a new price must stop the
        // test here and not fail the checks below.
        ASSERT_EQ(price->cost->value, 40);
        unlockable->GetComponent<Engine::Button>()->Press();
        screens.game.Frames(2);
        if (coins < 40) {
            EXPECT_EQ(screens.Record().GetCoins(), coins);
            EXPECT_FALSE(screens.Record().IsLevelCompleted(LevelId(1, 2)));
            EXPECT_EQ(screens.States(1, 5), "CUALL");
        } else {
            EXPECT_EQ(screens.Record().GetCoins(), coins - 40);
            EXPECT_TRUE(screens.Record().IsLevelCompleted(LevelId(1, 2)));  // no coins earned
            EXPECT_EQ(screens.States(1, 5), "CCUAL");
        }
        // The level in play and the menu on screen stay.
        EXPECT_EQ(screens.game.parts.currentLevel->id, LevelId(1, 1));
        EXPECT_EQ(screens.Stack().GetCurrentMenu(), &screens.Main());
    }
}

TEST(MainMenu, ASocialPageVisitPaysOnceAndRatingPaysNothing) {
    Screens screens;
    auto& main = screens.Main();
    auto& external = *screens.game.parts.external;
    // Stands for the player leaving for a page and coming back: the pause is the leaving, and its
    // end is the return on which the visit counts.
    const auto comeBack = [&] {
        external.OnApplicationPause(true);
        external.OnApplicationPause(false);
    };
    main.RateClicked();
    comeBack();
    EXPECT_TRUE(screens.Record().HasRatedGame());
    EXPECT_EQ(screens.Record().GetCoins(), 0);

    const int reward = main.rewardAmount->value;
    // With a reward of zero the last check would pass even if nothing were paid.
    ASSERT_GT(reward, 0);
    main.ReturnedFromSocialMedia();
    main.ReturnedFromSocialMedia();  // another network, or the same again: nothing more
    EXPECT_TRUE(screens.Record().HasVisitedSocialMediaPage());
    EXPECT_EQ(screens.Record().GetCoins(), reward);
}

TEST(WelcomeScreen, TheMainMenuButtonShowsOnlyWhenAnotherPackIsNew) {
    Screens screens;
    auto& welcome = *screens.game.parts.welcomeMenu;
    // Start is called by hand, here and after each change to the record, so that the menu decides
    // afresh whether to show the button.
    welcome.Start();
    EXPECT_FALSE(welcome.menuButton->ActiveSelf());  // only the current pack is open

    screens.Record().LevelCompleted(LevelId(1, 1));  // pack 2 opens, none of it played
    welcome.Start();
    EXPECT_TRUE(welcome.menuButton->ActiveSelf());

    screens.Record().LevelCompleted(LevelId(2, 1), false, false);  // played: no longer new
    welcome.Start();
    EXPECT_FALSE(welcome.menuButton->ActiveSelf());
}

// Counts the writes of the settings to their storage.
class CountingPreferences : public Engine::MemoryPreferenceStore {
  public:
    void Save() override { ++saves; }
    int saves = 0;
};

TEST(Settings, LeavingTheSettingsWritesThePreferencesAndLeadsToTheMainMenu) {
    Screens screens;
    screens.OpenMainMenu();
    Engine::Services services = Engine::Services::Current();
    auto preferences = std::make_shared<CountingPreferences>();
    // A copy of the current services with the preferences alone replaced, so the rest of the game
    // keeps the services it had. It is installed after the main menu has opened, and the count
    // therefore covers what happens in the settings.
    services.preferences = preferences;
    Engine::ScopedServices scoped(services);
    auto& settings = *screens.game.parts.settingsMenu;
    screens.Stack().Transition(settings);
    screens.Settle();
    settings.ToggleFxClicked();
    EXPECT_EQ(preferences->saves, 0);  // a toggle alone is kept in memory
    settings.ReturnClicked();
    // Checked before Settle, so the write must happen in the click itself and not when the
    // transition ends.
    EXPECT_EQ(preferences->saves, 1);
    screens.Settle();
    EXPECT_EQ(screens.Stack().GetCurrentMenu(), &screens.Main());
}

TEST(RatingRequest, OnlyAfterAFirstCompletionOfAListedLevelAndNeverOnceRated) {
    Screens screens;
    auto& rate = *screens.game.parts.rateMenu;
    // The test sets its own list, so that it does not depend on the levels the scene would ask
    // after.
    rate.showAfterLevels = {LevelId(1, 2), LevelId(1, 3), LevelId(1, 4)};
    auto& record = screens.Record();

    // ShouldBeDisplayed answers from the record, so each completion is recorded before it is
    // asked. Recording 1-2 a second time is what turns its answer from true to false.
    record.LevelCompleted(LevelId(1, 1));
    EXPECT_FALSE(rate.ShouldBeDisplayed(LevelId(1, 1)));  // not listed
    record.LevelCompleted(LevelId(1, 2));
    EXPECT_TRUE(rate.ShouldBeDisplayed(LevelId(1, 2)));
    record.LevelCompleted(LevelId(1, 2));
    EXPECT_FALSE(rate.ShouldBeDisplayed(LevelId(1, 2)));  // a replay

    // "Not now" moves on and leaves the flag: another listed level asks again.
    rate.DeclineClicked();
    EXPECT_FALSE(record.HasRatedGame());
    record.LevelCompleted(LevelId(1, 3));
    EXPECT_TRUE(rate.ShouldBeDisplayed(LevelId(1, 3)));

    // "Rate it" moves on at once; coming back from the page marks the game rated.
    const auto level = screens.game.parts.currentLevel->id;
    rate.RateClicked();
    EXPECT_EQ(screens.game.parts.currentLevel->id, level.Next());
    EXPECT_FALSE(record.HasRatedGame());
    screens.game.parts.external->OnApplicationPause(true);
    screens.game.parts.external->OnApplicationPause(false);
    EXPECT_TRUE(record.HasRatedGame());
    // 1-4 is on the list and completed for the first time, so the rated flag is the one thing left
    // that can hold the request back.
    record.LevelCompleted(LevelId(1, 4));
    EXPECT_FALSE(rate.ShouldBeDisplayed(LevelId(1, 4)));
}

TEST(RatingRequest, AListedLevelWonInPlayLeadsToTheRequestInPlaceOfTheNextLevel) {
    // The unlisted case shows that the same win leads straight on to the next level, so the
    // request comes from the list and not from the win.
    for (const bool listed : {true, false}) {
        Screens screens;
        if (listed) {
            screens.game.parts.rateMenu->showAfterLevels = {LevelId(1, 1)};
        }
        // The creature stands on the second cell of ". s G" and the goal is the third, so one
        // swipe east wins the level.
        screens.game.Swipe(2, 1, TestSupport::SceneFixture::Direction::EAST());
        // Play has to come to rest first, as the win is what brings up the next menu. The second
        // Settle then waits for that menu's transition.
        screens.game.Settle();
        screens.Settle();
        // Pack 2 opens with this level: the pack-unlocked menu proceeds as the completed one.
        auto* won = dynamic_cast<Game::UI::Proceed::ProceedMenu*>(screens.Stack().GetCurrentMenu());
        ASSERT_NE(won, nullptr) << screens.Stack().GetCurrentMenu()->gameObject()->Name();
        won->NextLevelClicked();
        screens.Settle();
        if (listed) {
            EXPECT_EQ(screens.Stack().GetCurrentMenu(), screens.game.parts.rateMenu.Get());
            EXPECT_EQ(screens.game.parts.currentLevel->id, LevelId(1, 1));  // it moves on itself
            screens.game.parts.rateMenu->DeclineClicked();
            screens.Settle();
        }
        // Both ways end at the same place: declining the request moves on to 1-2 just as the
        // next-level button does without it.
        EXPECT_EQ(screens.game.parts.currentLevel->id, LevelId(1, 2));
        EXPECT_EQ(screens.Stack().GetCurrentMenu(), screens.game.parts.gameMenu.Get());
    }
}

TEST(MainMenu, TheInGameMenusHomeButtonLeadsToTheMainMenuAtTheLevelInPlay) {
    // A page holds twelve levels, so 1-15 is on the second page and is found only if the menu
    // opens at the level in play. Twenty levels are enough to fill part of that page.
    Screens screens(20);
    // Recording 1-14 alone must be enough to leave 1-15 unlocked, with no record made for the
    // levels before it.
    screens.Record().LevelCompleted(LevelId(1, 14), false, false);
    screens.game.parts.currentLevel->ChangeTo(LevelId(1, 15));
    screens.game.Frames(2);
    screens.game.parts.gameMenu->MainMenuClicked();
    screens.Settle();
    EXPECT_EQ(screens.Stack().GetCurrentMenu(), &screens.Main());
    ASSERT_NE(screens.Button(1, 15), nullptr) << "the page of the level in play";
    EXPECT_EQ(screens.Button(1, 15)->GetState(), LevelState::UNLOCKED);
    EXPECT_TRUE(screens.Edge(1, 15).enabled);
}

TEST(MenuKeys, TabShowsTheFocusTheArrowsWalkTheLevelsAndEnterStartsOne) {
    Screens screens(15);
    screens.Record().LevelCompleted(LevelId(1, 1), false, false);
    screens.Record().LevelCompleted(LevelId(1, 2), false, false);
    screens.OpenMainMenu();
    auto& focus = *screens.game.parts.menuFocus;
    EXPECT_FALSE(focus.IsRingShown());  // a mouse player sees no ring

    // The ring and its dark edge, which keeps it seen on the pale cards, show and go together.
    const auto ringImages = focus.ring->GetComponentsInChildren<Engine::Image>(true);
    // std::all_of is true for an empty list, so without this check allShown would pass whatever
    // the ring looked like.
    ASSERT_GE(ringImages.size(), 2u);
    const auto allShown = [&ringImages](bool shown) {
        return std::all_of(ringImages.begin(), ringImages.end(),
                           [shown](const Engine::Image* image) { return image->enabled == shown; });
    };
    EXPECT_TRUE(allShown(false));

    screens.Press(KeyCode::TAB);
    EXPECT_TRUE(focus.IsRingShown());
    EXPECT_TRUE(allShown(true));
    ASSERT_NE(focus.Focused(), nullptr);

    // Into the level selector at the current level, then along it.
    focus.Focus(screens.Button(1, 1)->GetComponent<Engine::Button>());
    screens.Press(KeyCode::RIGHT_ARROW);
    EXPECT_EQ(focus.Focused(), screens.Button(1, 2)->GetComponent<Engine::Button>());
    screens.Press(KeyCode::RIGHT_ARROW);
    EXPECT_EQ(focus.Focused(), screens.Button(1, 3)->GetComponent<Engine::Button>());

    // The mouse puts the ring away until the next key.
    Engine::PointerEvent hover;
    // A hover without a click is enough to hide the ring. Two frames are run so that the event is
    // taken in and its effect seen.
    hover.phase = Engine::PointerPhase::HOVER;
    hover.screenPosition = {10.0f, 10.0f};
    screens.game.scene.GetInput().QueuePointer(hover);
    screens.game.Frames(2);
    EXPECT_FALSE(focus.IsRingShown());
    EXPECT_TRUE(allShown(false));

    screens.Press(KeyCode::TAB);
    // Set after Tab, so that anything Tab does to the focus cannot change which level Enter
    // starts. 1-3 is the unlocked level, with 1-1 and 1-2 completed.
    focus.Focus(screens.Button(1, 3)->GetComponent<Engine::Button>());
    screens.Press(KeyCode::RETURN);
    screens.Settle();
    EXPECT_EQ(screens.game.parts.currentLevel->id, LevelId(1, 3));
    EXPECT_EQ(screens.Stack().GetCurrentMenu(), screens.game.parts.gameMenu.Get());
}

// A rectangle in screen pixels.
struct Box {
    glm::vec2 min;
    glm::vec2 max;
    // The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 10 and
    // one from 10 to 20 are apart.
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
    // Half a pixel of slack on every side absorbs rounding in the layout. In a window 540 wide, a
    // right edge at 540.4 is inside and one at 540.6 is not.
    bool Inside(const Box& other) const {
        return min.x >= other.min.x - 0.5f && max.x <= other.max.x + 0.5f &&
               min.y >= other.min.y - 0.5f && max.y <= other.max.y + 0.5f;
    }
};

Box BoxOf(const Engine::Component& component) {
    const auto corners = component.GetComponent<Engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 are opposite ones, bottom left and top right, so they give the whole
    // rectangle as long as it is not rotated.
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

// A one-line label's text itself: as wide as its rectangle, as tall as its line.
Box LineOf(const Engine::Text& text) {
    Box box = BoxOf(text);
    const float centre = (box.min.y + box.max.y) / 2.0f;
    const auto* canvas = Engine::Canvas::Of(*text.gameObject());
    const float half = text.GetPreferredHeight() * canvas->ScaleFactor() / 2.0f;
    box.min.y = centre - half;
    box.max.y = centre + half;
    return box;
}

// Sets the window's size for one test and gives the old one back.
class WindowSize {
  public:
    // The members take the old size before the body sets the new one. Inside the body width and
    // height are the parameters, which hide the members, while the destructor uses the members.
    WindowSize(int width, int height)
        : width(Engine::Screen::Width()), height(Engine::Screen::Height()) {
        Engine::Screen::SetResolution(width, height);
    }
    // Runs also when a failed assertion leaves the test early, so later tests still get the old
    // size.
    ~WindowSize() { Engine::Screen::SetResolution(width, height); }

  private:
    int width;
    int height;
};

TEST(MainMenu, InAWindowOfAnyShapeThePartsStayOnScreenApartAndOnePageOfLevelsShows) {
    struct Shape {
        const char* name;
        int width;
        int height;
    };
    const Shape shapes[] = {{"9:16 upright", 540, 960},  {"3:4 upright", 900, 1200},
                            {"9:21 upright", 900, 2100}, {"near square", 1000, 900},
                            {"16:9 wide", 1600, 900},    {"2:1 wide", 1400, 700},
                            {"3:1 wide", 2100, 700}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // Declared before the scene, so the scene is built at this size and is gone again before
        // the old size returns.
        WindowSize window(shape.width, shape.height);
        // Packs 1 and 2 and six locked ones make the eight. Thirty levels give pack 1 three pages,
        // so there is a next page that could show by mistake.
        Screens screens(30, 6);  // eight packs, as the game has: two rows
        screens.OpenMainMenu();
        const Box screen{{0.0f, 0.0f},
                         {static_cast<float>(shape.width), static_cast<float>(shape.height)}};

        const Box resume = BoxOf(*screens.Main().optionalBackButton);
        EXPECT_TRUE(resume.Inside(screen));
        std::vector<Box> packParts;
        for (const auto& pack : *screens.Main().GetLevelPackButtons()) {
            packParts.push_back(BoxOf(*pack->circle));
            if (pack->unlockCriteriaText->gameObject()->ActiveInHierarchy()) {
                packParts.push_back(LineOf(*pack->unlockCriteriaText));
            }
        }
        // Eight circles and seven unlock texts, since pack 1 alone is open and shows no text. The
        // count also catches a text that is missing, which the loops over the parts would pass
        // over.
        ASSERT_EQ(packParts.size(), 8u + 7u);
        for (const Box& part : packParts) {
            EXPECT_TRUE(part.Inside(screen));
            EXPECT_FALSE(part.Overlaps(resume));
        }

        const auto* title = screens.Main().GetComponentInChildren<Game::UI::Main::PackTitle>();
        const auto* pager = screens.Main().GetComponentInChildren<Game::UI::Main::LevelPager>();
        ASSERT_NE(title, nullptr);
        ASSERT_NE(pager, nullptr);
        const std::vector<Box> aroundLevels = {LineOf(*title->GetComponent<Engine::Text>()),
                                               BoxOf(*pager->previousButton),
                                               BoxOf(*pager->nextButton), resume};
        const Box viewport = BoxOf(*screens.Main().levelSelector->scrollView->viewport);
        // Covers the first two pages. Levels 1 to 12 must be there, inside the viewport and clear
        // of everything around them. Levels 13 to 24 may have no buttons yet, but those that exist
        // must lie outside the viewport.
        for (int n = 1; n <= 24; ++n) {
            SCOPED_TRACE("level " + std::to_string(n));
            const LevelButton* button = screens.Button(1, n);
            if (n <= 12) {
                ASSERT_NE(button, nullptr);
                const Box box = BoxOf(*button);
                EXPECT_TRUE(box.Inside(screen));
                EXPECT_TRUE(box.Inside(viewport));
                for (const Box& part : aroundLevels) {
                    EXPECT_FALSE(box.Overlaps(part));
                }
                for (const Box& part : packParts) {
                    EXPECT_FALSE(box.Overlaps(part));
                }
            } else if (button != nullptr) {
                EXPECT_FALSE(BoxOf(*button).Overlaps(viewport)) << "the next page peeks in";
            }
        }
    }
}

// The button of that name under the object.
Engine::Button& ButtonIn(const Engine::Component& root, const std::string& name) {
    for (Engine::Button* button : root.GetComponentsInChildren<Engine::Button>(true)) {
        if (button->gameObject()->Name() == name) {
            return *button;
        }
    }
    throw std::out_of_range("no button " + name);
}

TEST(MenuKeys, BackFromAMenuTheFocusIsOnTheButtonThatOpenedIt) {
    Screens screens;
    screens.OpenMainMenu();
    auto& focus = *screens.game.parts.menuFocus;
    // Both buttons are looked up before any menu is left, and the checks at the end compare
    // addresses. Coming back must therefore focus the very same button and not one like it.
    Engine::Button& settings = ButtonIn(screens.Main(), "Settings");
    Engine::Button& language = ButtonIn(*screens.game.parts.settingsMenu, "Language");

    screens.Press(KeyCode::TAB);
    focus.Focus(&settings);
    screens.Press(KeyCode::RETURN);
    screens.Settle();
    ASSERT_EQ(screens.Stack().GetCurrentMenu(), screens.game.parts.settingsMenu.Get());
    // Focusing Language moves the focus away from where the settings menu put it, so finding it
    // there again after Escape shows that the place was remembered.
    focus.Focus(&language);
    screens.Press(KeyCode::RETURN);
    screens.Settle();
    ASSERT_EQ(screens.Stack().GetCurrentMenu(), screens.game.parts.languageMenu.Get());

    screens.Press(KeyCode::ESCAPE);
    screens.Settle();
    ASSERT_EQ(screens.Stack().GetCurrentMenu(), screens.game.parts.settingsMenu.Get());
    EXPECT_EQ(focus.Focused(), &language);
    screens.Press(KeyCode::ESCAPE);
    screens.Settle();
    ASSERT_EQ(screens.Stack().GetCurrentMenu(), &screens.Main());
    EXPECT_EQ(focus.Focused(), &settings);
}

TEST(MenuKeys, PageDownAndPageUpTurnTheLevelSelectorsPages) {
    Screens screens(30);  // three pages of twelve
    screens.OpenMainMenu();
    auto& focus = *screens.game.parts.menuFocus;
    screens.Press(KeyCode::TAB);
    focus.Focus(screens.Button(1, 1)->GetComponent<Engine::Button>());
    screens.Press(KeyCode::PAGE_DOWN);
    screens.Settle();
    // The page turn is not a menu transition, so Settle does not wait for it. These frames give
    // the selector time to reach the new page and make its buttons.
    screens.game.Frames(60);
    ASSERT_NE(focus.Focused(), nullptr);
    const auto* level = focus.Focused()->GetComponent<LevelButton>();
    ASSERT_NE(level, nullptr);
    // The focus keeps its place on the page: from the first of levels 1 to 12 it goes to the first
    // of 13 to 24, and Page Up takes it back.
    EXPECT_EQ(level->GetLevelId(), LevelId(1, 13));  // made as its page came into view
    screens.Press(KeyCode::PAGE_UP);
    screens.game.Frames(60);
    ASSERT_NE(focus.Focused(), nullptr);
    level = focus.Focused()->GetComponent<LevelButton>();
    ASSERT_NE(level, nullptr) << focus.Focused()->gameObject()->Name();
    EXPECT_EQ(level->GetLevelId(), LevelId(1, 1));
}

}  // namespace

namespace {

TEST(DebugTools, OnlyWhenAskedTheirKeysCompleteLevelsAndAddCoinsAndEditFindsTheParts) {
    for (const bool tools : {false, true}) {
        SCOPED_TRACE(tools ? "BURROW_DEBUG=1" : "a player's game");
        TestSupport::SceneFixture game(TestSupport::SceneLevel{". s G", "", 0, 3, true, tools});
        // Completing 1-1 with a debug key moves the game on to 1-2, so that level needs a text.
        game.resources->Add("Levels/1/2", Game::Levels::LevelWriter::Write(
                                              TestSupport::BlueprintFromPicture(". s G")));
        game.Frames(2);
        const auto press = [&](KeyCode key) {
            game.scene.GetInput().QueueKey(key, true);
            game.Frames(1);
            game.scene.GetInput().QueueKey(key, false);
            game.Frames(1);
        };
        // Between them the two keys must complete the level in play and add 100 coins when the
        // tools are on, and change nothing when they are off.
        press(KeyCode::F6);
        press(KeyCode::F2);
        if (!tools) {
            EXPECT_EQ(Game::Debugging::Edit::Get(), nullptr);
            EXPECT_EQ(game.Record().GetCoins(), 0);
            EXPECT_EQ(game.parts.currentLevel->id, LevelId(1, 1));
            // Without the tools there is no Edit object and no debug menu to look at, so the
            // remaining checks apply to the other case.
            continue;
        }
        EXPECT_EQ(game.Record().GetCoins(), 100);
        EXPECT_TRUE(game.Record().IsLevelCompleted(LevelId(1, 1)));
        EXPECT_EQ(game.parts.currentLevel->id, LevelId(1, 2));
        ASSERT_NE(Game::Debugging::Edit::Get(), nullptr);
        EXPECT_EQ(Game::Debugging::Edit::Progress(), game.parts.progress.Get());
        EXPECT_EQ(Game::Debugging::Edit::SlotsParent(), game.parts.slotsParent.Get());
        auto* menu = game.scene.FindObjectOfType<Game::Debugging::GameDebugMenu>();
        ASSERT_NE(menu, nullptr);
        // The menu is in the scene from the start but stays hidden until its key is pressed.
        EXPECT_FALSE(menu->IsShown());
        press(KeyCode::F1);
        EXPECT_TRUE(menu->IsShown());
    }
}

}  // namespace
