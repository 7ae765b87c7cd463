// Clock ticks as ISO 8601 UTC text.
#include "platform/IsoUtc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace PlatformTests {
namespace {

TEST(IsoUtc, WritesTheCalendarDateAndTimeToTheMillisecond) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    const Case cases[] = {
        {0, "0001-01-01T00:00:00.000Z"},
        {621'355'968'000'000'000LL, "1970-01-01T00:00:00.000Z"},
        // Truncated, not rounded: 5.6789999 s.
        {639'029'198'450'000'000LL + 6'789'999, "2026-01-02T03:04:05.678Z"},
        // The last moment of a leap day.
        {638'448'479'999'990'000LL, "2024-02-29T23:59:59.999Z"},
        {3'155'378'975'999'999'999LL, "9999-12-31T23:59:59.999Z"},
        // A clock outside the calendar keeps the form.
        {-5, "0001-01-01T00:00:00.000Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::FormatIsoUtc(c.ticks), c.text) << c.ticks;
    }
}

}  // namespace
}  // namespace PlatformTests
