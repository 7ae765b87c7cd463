/*
 * Checks that a tracker takes the screen size when it is made, and that asking it for a change
 * also stores the new size, so the same change is not reported twice.
 */
#include <gtest/gtest.h>

#include "platform/Screen.h"
#include "foundation/ViewportTracker.h"

namespace {

using Tolvik::Device::ViewportTracker;

TEST(ViewportTracker, ReportsEachChangeOnce) {
    Engine::Screen::SetResolution(540, 960);
    ViewportTracker tracker;
    EXPECT_EQ(tracker.width, 540);
    EXPECT_EQ(tracker.height, 960);
    EXPECT_FALSE(tracker.HasChanged());

    Engine::Screen::SetResolution(960, 540);
    EXPECT_TRUE(tracker.HasChanged());
    EXPECT_FALSE(tracker.HasChanged());
    EXPECT_EQ(tracker.width, 960);

    Engine::Screen::SetResolution(960, 541);  // one side is enough
    EXPECT_TRUE(tracker.HasChanged());
    // The resolution is static, so the size set at the start is restored for later tests.
    Engine::Screen::SetResolution(540, 960);
}

TEST(ViewportTracker, AspectRatioIsWidthOverHeight) {
    Engine::Screen::SetResolution(540, 960);
    EXPECT_FLOAT_EQ(ViewportTracker::GetAspectRatio(), 0.5625f);
    // A height of zero must give a ratio of 1 and not a division by zero.
    Engine::Screen::SetResolution(800, 0);
    EXPECT_FLOAT_EQ(ViewportTracker::GetAspectRatio(), 1.0f);
    Engine::Screen::SetResolution(540, 960);
}

}  // namespace
