// The free-hint stock through the progress record: consumed one by one, the moment it runs out
// recorded and stored, topped up; and the economy's record.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/DirectoryResourceFolder.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "progress/Economy.h"
#include "progress/Progress.h"
#include "progress/TestDataFolder.h"
#include "support/FakeClock.h"

namespace {

using Burrow::Testing::FakeClock;
using Burrow::Testing::TestDataFolder;
using Game::Persistence::Economy;
using Game::Persistence::LevelId;
using Game::Persistence::Progress;
using Game::Persistence::ProgressConfiguration;
using Tolvik::Items::RegeneratingItemStatus;
using Tolvik::Progress::ProgressKey;

const ProgressKey::Bytes KEY = ProgressKey::Parse("8899aabbccddeeff0011223344556677");
constexpr std::int64_t NOW = 638'000'000'000'000'000;

std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "no error";
}

class FreeHints : public ::testing::Test {
  protected:
    FreeHints() {
        Engine::Services s = Engine::Services::Current();
        s.dataFolder = folder;
        s.clock = clock;
        scoped.emplace(s);
        ProgressConfiguration configuration = ProgressConfiguration::Defaults();
        configuration.videoHints->capacity = 3;
        configuration.videoHints->regenerationIntervalSeconds = 3600;
        progress = scene.CreateObject("Progress")->AddComponent<Progress>(configuration, KEY);
    }
    RegeneratingItemStatus Stored() {
        progress->GetIo().Flush();
        return Progress::Io::Decode(folder->ReadAll("p-1.dat"), KEY).videoHints;
    }
    Tolvik::Items::RegeneratingItem& Item() { return *progress->VideoHints(); }

    std::shared_ptr<TestDataFolder> folder = std::make_shared<TestDataFolder>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(NOW);
    std::optional<Engine::ScopedServices> scoped;
    Engine::Scene scene;
    Progress* progress = nullptr;
};

TEST_F(FreeHints, AFreshStockOfThreeRecordsAndStoresTheMomentTheLastIsTaken) {
    ASSERT_TRUE(progress->HasRemaining(Item()));
    progress->Consume(Item());
    EXPECT_EQ(Stored(), RegeneratingItemStatus(2, 0));
    progress->Consume(Item());
    clock->AdvanceSeconds(5);
    progress->Consume(Item());
    EXPECT_FALSE(progress->HasRemaining(Item()));
    EXPECT_TRUE(progress->HasDepletedTime(Item()));
    const std::int64_t depleted = NOW + 5 * Engine::TICKS_PER_SECOND;
    EXPECT_EQ(Stored(), RegeneratingItemStatus(0, depleted));
    EXPECT_EQ(progress->GetRegenerationTime(Item()), depleted + 3600 * Engine::TICKS_PER_SECOND);

    EXPECT_EQ(MessageOf([&] { progress->Consume(Item()); }), "Consumable already depleted");
    EXPECT_EQ(Stored(), RegeneratingItemStatus(0, depleted));

    progress->TopUp(Item());
    EXPECT_EQ(Stored(), RegeneratingItemStatus(3, 0));
    EXPECT_FALSE(progress->HasDepletedTime(Item()));
}

TEST_F(FreeHints, TheDepletionMomentIsOnlyRecordedForAnEmptyStock) {
    EXPECT_EQ(MessageOf([&] { progress->SetDepleted(Item()); }),
              "Consumable not actually depleted");
    EXPECT_EQ(progress->GetIo().RequestedSaves(), 0u);
    EXPECT_EQ(MessageOf([&] { progress->GetRegenerationTime(Item()); }),
              "Regeneration time not available when there is no depleted time");
    // A stored empty stock without a moment (a capacity of 0, say) gets one now.
    progress->File().videoHints = RegeneratingItemStatus(0, 0);
    progress->SetDepleted(Item());
    EXPECT_EQ(Stored(), RegeneratingItemStatus(0, NOW));
}

TEST(Economy, TheShippedRecordHasThePricesAndAPlayerWhoNeverPaysFinishesEveryPack) {
    const Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
    ASSERT_TRUE(resources.ReadText(Economy::RESOURCE_PATH).has_value());
    const Economy economy = Economy::Load(resources);
    EXPECT_EQ(economy.coinHintPrice->value, 25);
    EXPECT_EQ(economy.extraMovePrice->value, 10);
    EXPECT_EQ(economy.skipLevelPrice->value, 50);
    EXPECT_EQ(economy.skipOfferedEveryRestarts, 3);
    EXPECT_EQ(economy.unlockLevelEarlyPrice->value, 40);
    EXPECT_EQ(economy.socialPageReward->value, 50);

    // Every level played in order, nothing bought: each one is open when its turn comes.
    auto folder = std::make_shared<TestDataFolder>();
    Engine::Services s = Engine::Services::Current();
    s.dataFolder = folder;
    Engine::ScopedServices scoped(s);
    Engine::Scene scene;
    const ProgressConfiguration configuration = ProgressConfiguration::Load(resources);
    EXPECT_EQ(configuration.earningsPerLevel->value, 10);
    EXPECT_EQ(configuration.earningsLastLevel->value, 50);
    EXPECT_EQ(configuration.videoHints->capacity, 3);
    EXPECT_EQ(configuration.videoHints->regenerationIntervalSeconds, 3600);
    auto& progress = *scene.CreateObject("Progress")->AddComponent<Progress>(configuration, KEY);
    int levels = 0;
    for (const auto& pack : progress.LevelPacks()) {
        for (int level = 1; level <= pack.levelCount; ++level) {
            ASSERT_TRUE(progress.IsLevelUnlocked(LevelId(pack.number, level)))
                << "level " << pack.number << "-" << level << " after " << levels
                << " completed levels";
            progress.LevelCompleted(LevelId(pack.number, level));
            ++levels;
        }
    }
    // What the packs pay covers a hint, a move and a skip many times over.
    EXPECT_GT(progress.GetCoins(),
              10 * (economy.coinHintPrice->value + economy.extraMovePrice->value +
                    economy.skipLevelPrice->value));
}

TEST(Economy, BadRecordsNameTheFileAndTheProblem) {
    const std::string good =
        R"("coinHintPriceCoins": 25, "extraMovePriceCoins": 10, "skipLevelPriceCoins": 50,
           "unlockLevelEarlyPriceCoins": 40, "socialPageFirstVisitRewardCoins": 50)";
    EXPECT_EQ(Economy::FromJson("{" + good + R"(, "skipOfferedEveryRestarts": 2})", "e.json")
                  .skipOfferedEveryRestarts,
              2);
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"[]", "e.json: not a JSON object"},
        {"{" + good + "}", "e.json: missing key \"skipOfferedEveryRestarts\""},
        {"{" + good + R"(, "skipOfferedEveryRestarts": 0})",
         "e.json: \"skipOfferedEveryRestarts\" is out of range: 0"},
        {"{" + good + R"(, "skipOfferedEveryRestarts": 3, "skipPrice": 1})",
         "e.json: unknown key \"skipPrice\""},
        {R"({"coinHintPriceCoins": 2.5})", "e.json: \"coinHintPriceCoins\" is not a whole number"},
        {R"({"coinHintPriceCoins": -1})", "e.json: \"coinHintPriceCoins\" is out of range: -1"},
    };
    for (const auto& c : cases) {
        try {
            Economy::FromJson(c.text, "e.json");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
}

}  // namespace
