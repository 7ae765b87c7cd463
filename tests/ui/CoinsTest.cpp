// Spending coins: the coin action's price check, the counter's slide in, count and slide out,
// the rounding of the count, and the pack badge.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/EditorCurve.h"
#include "localization/IntegerAsset.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "progress/LevelPack.h"
#include "ui/CoinAction.h"
#include "ui/CoinInventory.h"
#include "ui/Expenditure.h"
#include "ui/LevelPackGraphics.h"
#include "ui/MenuScene.h"

namespace {

using Game::Coins::CoinAction;
using Game::UI::Common::CoinInventory;
using Tolvik::Data::Curves::Core::EditorCurve;
using Tolvik::Data::Curves::Definition::ProgressCurveDefinition;
using State = CoinInventory::State;

// Checks what a coin purchase does to the balance, the sounds and the on-screen counter, and how
// the counter animates a change. Shop builds a scene with a counter, an Expenditure and a button;
// a press runs the coin action, which is wired to the Expenditure, which in turn holds the
// progress record and the counter. The tests then step the scene with Frames and read the
// counter's state, height and text. Frames moves a 64th of a second by default, so a
// quarter-second slide takes 16 frames and the half-second count 32. The last test configures one
// pack badge twice.
constexpr float FRAME = 1.0f / 64.0f;

// A counter resting at y 100 that drops to 40 while it shows a change, over a quarter of a
// second each way, counting for half a second; and a button costing 10.
struct Shop {
    // The builder lambda runs inside world's constructor, so once a Shop exists its scene is
    // loaded and counter, button and action point at components in it.
    explicit Shop(int coins)
        : world(
              [this](TestSupport::MenuScene& scene, Engine::Scene& s) {
                  Engine::GameObject& counterObject = *s.CreateObject("Coin Counter");
                  counterObject.AddComponent<Engine::RectTransform>()->anchoredPosition = {300,
                                                                                           100};
                  counter = counterObject.AddComponent<CoinInventory>();
                  counter->progress = scene.progress;
                  counter->fx = scene.fx;
                  counter->amountText = counterObject.AddComponent<Engine::Text>();
                  // A straight line from (0, 0) to (1, 1) makes progress equal to the share of
                  // time elapsed, so expected values follow by proportion: half the duration gives
                  // half the way.
                  const auto linear = EditorCurve::Linear(0, 0, 1, 1);
                  counter->inCurve = ProgressCurveDefinition{linear, 0.0f, 0.25f, 0.0f};
                  counter->countCurve = ProgressCurveDefinition{linear, 0.0f, 0.5f, 0.0f};
                  counter->outCurve = ProgressCurveDefinition{linear, 0.0f, 0.25f, 0.0f};
                  // The first value is the height while a change is shown, the second the resting
                  // height, so the slide in runs from 100 down to 40.
                  counter->ySpan = {40.0f, 100.0f};
                  auto* spending =
                      s.CreateObject("Expenditure")->AddComponent<Game::Coins::Expenditure>();
                  spending->progress = scene.progress;
                  spending->coinInventory = counter;
                  spending->fx = scene.fx;
                  Engine::GameObject& buttonObject = *s.CreateObject("Buy");
                  button = buttonObject.AddComponent<Engine::Button>();
                  action = buttonObject.AddComponent<CoinAction>();
                  action->expenditure = spending;
                  action->cost = std::make_shared<Tolvik::Assets::Core::IntegerAsset>(10);
                  action->successSound = "coinSpend";
                  action->failSound = "refused";
                  action->action = {[this] { ++bought; }};
                  // A press reaches the coin action through this listener; without it the button
                  // would change neither the balance nor bought.
                  button->onClick.Add(action->ClickListener());
              },
              coins) {}

    float Y() const { return counter->GetComponent<Engine::RectTransform>()->anchoredPosition.y; }
    int Shown() const { return std::stoi(counter->amountText->text); }
    // Searches everything played since the scene was loaded, as no test here clears the history,
    // so false means the clip has not been heard at all so far.
    bool Heard(const std::string& clip) const {
        const auto sounds = world.Sounds();
        return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
    }

    CoinInventory* counter = nullptr;
    Engine::Button* button = nullptr;
    CoinAction* action = nullptr;
    int bought = 0;
    // Must stay the last member. Its constructor runs the builder, which assigns counter, button
    // and action; members initialise in declaration order, so if this came first the nullptr
    // defaults would run afterwards and wipe those pointers.
    TestSupport::MenuScene world;
};

TEST(CoinAction, ThePriceExactlyIsEnoughAndOneCoinShortOnlyPlaysTheFailSound) {
    Shop rich(10);
    rich.button->Press();
    EXPECT_EQ(rich.world.progress->GetCoins(), 0);
    EXPECT_EQ(rich.bought, 1);
    // Comparing the whole list also shows that nothing else was played along with the purchase
    // sound.
    EXPECT_EQ(rich.world.Sounds(), std::vector<std::string>{"coinSpend"});
    EXPECT_EQ(rich.counter->GetState(), State::SEQUENCE_IN);
    EXPECT_EQ(rich.world.progress->GetIo().RequestedSaves(), 1u);

    Shop poor(9);
    poor.button->Press();
    EXPECT_EQ(poor.world.progress->GetCoins(), 9);
    EXPECT_EQ(poor.bought, 0);
    EXPECT_EQ(poor.world.Sounds(), std::vector<std::string>{"refused"});
    EXPECT_EQ(poor.counter->GetState(), State::INACTIVE);
    EXPECT_EQ(poor.world.progress->GetIo().RequestedSaves(), 0u);
}

TEST(CoinInventory, SpendingSlidesInCountsDownWithoutTheIncreaseSoundAndSlidesOut) {
    Shop shop(25);
    EXPECT_EQ(shop.Shown(), 25);
    shop.button->Press();
    // The balance is already 15, but the text keeps the old amount until the counting phase.
    EXPECT_EQ(shop.Shown(), 25);
    shop.world.Frames(8);  // half the slide in
    EXPECT_EQ(shop.counter->GetState(), State::SEQUENCE_IN);
    EXPECT_FLOAT_EQ(shop.Y(), 70.0f);
    EXPECT_EQ(shop.Shown(), 25);
    shop.world.Frames(8);
    EXPECT_FLOAT_EQ(shop.Y(), 40.0f);
    // The 16th frame both reaches y 40 and switches the phase, with no idle frame between slide
    // and count.
    EXPECT_EQ(shop.counter->GetState(), State::SEQUENCE_COUNT);
    shop.world.Frames(16);  // half the count: 25 - 5
    EXPECT_EQ(shop.Shown(), 20);
    shop.world.Frames(16);
    EXPECT_EQ(shop.Shown(), 15);
    EXPECT_EQ(shop.counter->GetState(), State::SEQUENCE_OUT);
    // The slide out takes another 16 frames, so the full sequence is 16 + 32 + 16 = 64 frames.
    shop.world.Frames(16);
    EXPECT_FLOAT_EQ(shop.Y(), 100.0f);
    EXPECT_EQ(shop.counter->GetState(), State::INACTIVE);
    EXPECT_FALSE(shop.Heard("coinIncrease"));
}

TEST(CoinInventory, EarningPlaysTheIncreaseSoundAsTheSlideInEnds) {
    Shop shop(0);
    shop.world.progress->AddCoins(5);
    shop.counter->AnimateIfCoinsChanged();
    // 15 frames are 15/64 s, one short of the 0.25 s slide, so the single frame below pins the
    // sound to the end of the slide.
    shop.world.Frames(15);
    EXPECT_FALSE(shop.Heard("coinIncrease"));
    shop.world.Frames(1);
    EXPECT_TRUE(shop.Heard("coinIncrease"));
    EXPECT_EQ(shop.counter->GetState(), State::SEQUENCE_COUNT);
    // Count and slide out need 48 frames; the 16 spare ones show that the counter then stays at
    // rest.
    shop.world.Frames(64);
    EXPECT_EQ(shop.Shown(), 5);
    EXPECT_EQ(shop.counter->GetState(), State::INACTIVE);
    EXPECT_FLOAT_EQ(shop.Y(), 100.0f);
}

TEST(CoinInventory, AnUnchangedBalanceDoesNothingNotEvenASlide) {
    Shop shop(30);
    // Both ways of starting are tried, the one that slides and the one that counts in place, since
    // the latter would move the counter to y 40 at once.
    shop.counter->AnimateIfCoinsChanged();
    shop.counter->CountIfCoinsChanged();
    EXPECT_EQ(shop.counter->GetState(), State::INACTIVE);
    shop.world.Frames(10);
    EXPECT_FLOAT_EQ(shop.Y(), 100.0f);
    EXPECT_EQ(shop.Shown(), 30);
}

TEST(CoinInventory, TheCountShowsTheNearestWholeNumberWithHalvesToTheEvenOne) {
    // Exact halves tell the rule apart from others: rounding halves away from zero would turn 0.5
    // into 1 and 2.5 into 3, and rounding them upwards would turn -1.5 into -1. The values just
    // beside 2.5 must still go to their nearest number.
    const struct {
        double value;
        int rounded;
    } cases[] = {{0.5, 0},    {1.5, 2},  {2.5, 2},   {3.5, 4},   {2.4999, 2},
                 {2.5001, 3}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {7.0, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(CoinInventory::RoundHalfToEven(c.value), c.rounded) << c.value;
    }
    // Counting 0 to 5: a quarter of the way shows 1 (1.25), half of it 2 (2.5 goes to 2).
    Shop shop(0);
    shop.world.progress->AddCoins(5);
    shop.counter->CountIfCoinsChanged();
    EXPECT_TRUE(shop.Heard("coinIncrease"));  // at once, when counting in place
    EXPECT_FLOAT_EQ(shop.Y(), 40.0f);
    shop.world.Frames(8);
    EXPECT_EQ(shop.Shown(), 1);
    shop.world.Frames(8);
    EXPECT_EQ(shop.Shown(), 2);
    // The count ends after 32 frames in all and the state is INACTIVE straight away, so counting
    // in place has no slide out phase.
    shop.world.Frames(16);
    EXPECT_EQ(shop.Shown(), 5);
    EXPECT_EQ(shop.counter->GetState(), State::INACTIVE);
}

TEST(CoinInventory, ANewChangeDuringASequenceStartsOverFromWhereTheCounterStands) {
    Shop shop(25);
    shop.button->Press();
    shop.world.Frames(8);
    shop.button->Press();  // 15 -> 5, from y 70 and the balance it last stood for
    // The text still reads 25 here, as the first count never began, yet the new count starts from
    // 15, the balance before the second purchase.
    EXPECT_EQ(shop.counter->GetPreviousCoins(), 15);
    EXPECT_EQ(shop.counter->GetCoins(), 5);
    EXPECT_FLOAT_EQ(shop.counter->GetInPositions().inactive.y, 70.0f);
    // More than the 64 frames of a full sequence. The slide in began at 70, but the slide out must
    // still end at the resting height of 100.
    shop.world.Frames(100);
    EXPECT_EQ(shop.Shown(), 5);
    EXPECT_FLOAT_EQ(shop.Y(), 100.0f);
}

TEST(LevelPackGraphics, CompletionThenOpeningLeavesTheRingOffAndOnlyTheOpenedDecorations) {
    // Declared before world because the builder writes to it by reference while world is being
    // constructed.
    Game::UI::Common::LevelPackGraphics* badge = nullptr;
    TestSupport::MenuScene world([&](TestSupport::MenuScene&, Engine::Scene& s) {
        Engine::GameObject& object = *s.CreateObject("Badge");
        badge = object.AddComponent<Game::UI::Common::LevelPackGraphics>();
        badge->circle = object.CreateChild("Circle")->AddComponent<Engine::Image>();
        badge->ring = object.CreateChild("Ring")->AddComponent<Engine::Image>();
        badge->numberText = object.CreateChild("Number")->AddComponent<Engine::Text>();
        badge->unlockedGroup = object.CreateChild("Opened");
        badge->completedGroup = object.CreateChild("Completed");
    });
    Game::Assets::LevelPack pack;
    pack.number = 4;
    pack.color = {0.2f, 0.4f, 0.6f, 1.0f};
    badge->ConfigureForCompletion(pack);
    EXPECT_TRUE(badge->ring->enabled);
    EXPECT_TRUE(badge->completedGroup->ActiveSelf());
    // A different number on the same badge proves that the second call rewrites the text, just as
    // it must undo the ring and the completed group left on by the first.
    pack.number = 5;
    badge->ConfigureForUnlocked(pack);
    EXPECT_FALSE(badge->ring->enabled);
    EXPECT_TRUE(badge->unlockedGroup->ActiveSelf());
    EXPECT_FALSE(badge->completedGroup->ActiveSelf());
    EXPECT_EQ(badge->numberText->text, "5");
    EXPECT_EQ(badge->circle->color, pack.color);
}

}  // namespace
