// The window's size: it opens at the size asked for, and a window that would not fit the
// screen shrinks to fit with its shape kept.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sdl/SdlWindow.h"

namespace {

using Engine::Sdl::FitWindowSize;
using Engine::Sdl::SdlWindow;
using Engine::Sdl::WindowOptions;

TEST(WindowSize, AWindowSmallerThanTheResizingLimitOpensAtTheSizeAskedFor) {
    std::unique_ptr<SdlWindow> window;
    try {
        window = std::make_unique<SdlWindow>(WindowOptions{"test", 100, 120, false, true});
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "no offscreen video here: " << error.what();
    }
    int width = 0;
    int height = 0;
    window->GetDrawableSize(width, height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 120);
}

TEST(WindowSize, FitsTheScreenKeepingItsShape) {
    struct Case {
        int width, height, screenWidth, screenHeight, fittedWidth, fittedHeight;
    };
    const Case cases[] = {
        {540, 960, 1920, 1080, 540, 960},  // fits: unchanged
        {540, 960, 540, 960, 540, 960},    // exactly
        {540, 960, 1366, 704, 396, 704},   // a laptop screen: the height limits
        {960, 540, 800, 1200, 800, 450},   // a narrow screen: the width limits
        {2000, 2000, 1000, 500, 500, 500},
        {540, 960, 0, 0, 540, 960},  // no screen size known: unchanged
    };
    for (const Case& c : cases) {
        int width = c.width;
        int height = c.height;
        FitWindowSize(width, height, c.screenWidth, c.screenHeight);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " on " +
                     std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
        EXPECT_EQ(width, c.fittedWidth);
        EXPECT_EQ(height, c.fittedHeight);
    }
}

}  // namespace
