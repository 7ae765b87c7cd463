// The free-hint countdown on a fake clock: shown only with an empty stock, its text from hours
// down to seconds, and the refill when the time has come.
#include <gtest/gtest.h>

#include <tuple>

#include "foundation/Times.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "ui/MenuScene.h"
#include "ui/RegenerationTimer.h"

namespace {

using Tolvik::Data::Time::Times;
using Tolvik::Items::RegenerationTimer;

// A moment of the calendar (a depletion moment of 0 means none).
constexpr std::int64_t DECEMBER_2026 = 639'000'000'000'000'000;

TEST(RegenerationTimer, CountsDownFromHoursToSecondsAndRefillsTheStockWhenDue) {
    RegenerationTimer* timer = nullptr;
    Engine::Text* text = nullptr;
    TestSupport::MenuScene menus([&](TestSupport::MenuScene& m, Engine::Scene& s) {
        Engine::GameObject& object = *s.CreateObject("Countdown");
        text = object.AddComponent<Engine::Text>();
        timer = object.AddComponent<RegenerationTimer>();
        timer->item = m.progress->VideoHints();
        timer->progress = m.progress;
    });
    auto& clock = *menus.services.clock;
    clock.Set(DECEMBER_2026);
    auto& hints = *menus.progress->VideoHints();
    menus.Frames(1);
    EXPECT_FALSE(timer->IsActive()) << "a full stock shows no countdown";
    EXPECT_EQ(timer->transform().LocalScale().x, 0.0f);

    for (int i = 0; i < 3; ++i) {
        menus.progress->Consume(hints);
    }
    const std::int64_t emptied = clock.UtcNowTicks();
    timer->Refresh();
    ASSERT_TRUE(timer->IsActive());
    EXPECT_EQ(timer->GetCompletedTime(), emptied + 3600 * Times::TICKS_PER_SECOND);

    // Seconds left on the clock, and what the countdown reads then.
    const std::tuple<double, const char*> readings[] = {{3600.0, "1:00:00"}, {3599.0, "59:59"},
                                                        {125.0, "2:05"},     {124.4, "2:05"},
                                                        {7.0, "7"},          {0.4, "1"}};
    for (const auto& [left, shown] : readings) {
        clock.Set(emptied + 3600 * Times::TICKS_PER_SECOND -
                  static_cast<std::int64_t>(left * Times::TICKS_PER_SECOND));
        menus.Frames(1);
        EXPECT_EQ(text->text, shown) << left << " s left";
    }
    EXPECT_EQ(hints.Remaining(), 0);

    clock.Set(emptied + 3600 * Times::TICKS_PER_SECOND);
    menus.Frames(1);
    EXPECT_EQ(hints.Remaining(), 3) << "refilled at the hour";
    EXPECT_FALSE(timer->IsActive());
    EXPECT_EQ(timer->transform().LocalScale().x, 0.0f);
}

}  // namespace
