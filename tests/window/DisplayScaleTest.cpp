// The desktop's scale, read from X resources as `xrdb -query` prints them and from the
// environment, as the window backend reads it under X11.
#include "platform/sdl/DisplayScale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Engine::Sdl::DesktopScale;
using Engine::Sdl::EnvironmentScale;
using Engine::Sdl::XftDpiScale;

// Feeds plain strings to the scale functions, with no X server and no real environment involved.
// XftDpiScale reads a resource listing, EnvironmentScale takes the GDK value and then the Qt one,
// and DesktopScale puts both sources in order and ends at 1. An empty optional means that a source
// has no usable value, so the next one gets its turn.
struct ResourceCase {
    const char* name;
    const char* resources;
    std::optional<float> scale;
};

class XResources : public testing::TestWithParam<ResourceCase> {};

// An expected nullopt demands no value at all, which differs from a scale of 1. Exact comparison
// works because 192, 144 and 120 over 96 give 2, 1.5 and 1.25, all exact in a float.
TEST_P(XResources, GiveXftDpiOver96) {
    EXPECT_EQ(XftDpiScale(GetParam().resources), GetParam().scale);
}

// The case names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Strings, XResources,
    testing::Values(
        ResourceCase{"AGnomeDesktopAt200", "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n",
                     2.0f},
        ResourceCase{"Fractional", "Xft.dpi: 144\n", 1.5f},
        ResourceCase{"PlainAndNoNewline", "Xcursor.size:\t24\nXft.dpi:\t96", 1.0f},
        ResourceCase{"DecimalDpi", "Xft.dpi:\t120.0\n", 1.25f},
        ResourceCase{"TheLastLineWins", "Xft.dpi: 96\nXft.dpi: 192\n", 2.0f},
        ResourceCase{"CarriageReturns", "Xft.dpi:\t192\r\n", 2.0f},
        ResourceCase{"Missing", "Xft.antialias:\t1\nXcursor.theme:\tAdwaita\n", std::nullopt},
        ResourceCase{"Empty", "", std::nullopt},
        ResourceCase{"NotANumber", "Xft.dpi:\tlarge\n", std::nullopt},
        ResourceCase{"TrailingGarbage", "Xft.dpi:\t192dpi\n", std::nullopt},
        ResourceCase{"OtherResourceNamedAlike", "Xft.dpiScale:\t2\n*dpi:\t192\n", std::nullopt},
        ResourceCase{"AbsurdlyLarge", "Xft.dpi:\t9600\n", std::nullopt},
        ResourceCase{"Zero", "Xft.dpi:\t0\n", std::nullopt},
        ResourceCase{"Negative", "Xft.dpi:\t-192\n", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnvironmentScale, GdkScaleIsAWholeNumberAndComesBeforeQt) {
    EXPECT_EQ(EnvironmentScale("2", nullptr), 2.0f);
    EXPECT_EQ(EnvironmentScale("2", "1.5"), 2.0f);
    EXPECT_EQ(EnvironmentScale(nullptr, "1.5"), 1.5f);
    EXPECT_EQ(EnvironmentScale("1.5", "1.25"), 1.25f) << "GDK_SCALE takes whole numbers only";
    EXPECT_EQ(EnvironmentScale("", "x"), std::nullopt);
    EXPECT_EQ(EnvironmentScale("0", nullptr), std::nullopt);
    EXPECT_EQ(EnvironmentScale(nullptr, nullptr), std::nullopt);
}

TEST(DesktopScale, TheEnvironmentThenTheResourcesThenOne) {
    const std::string resources = "Xft.dpi:\t192\n";
    EXPECT_EQ(DesktopScale(nullptr, nullptr, resources), 2.0f);
    // A 1 from the environment is an answer, not a gap: it beats the 2 that the resources would
    // give.
    EXPECT_EQ(DesktopScale("1", nullptr, resources), 1.0f);
    EXPECT_EQ(DesktopScale(nullptr, "3", resources), 3.0f);
    // An unreadable value counts as unset, so the resources decide.
    EXPECT_EQ(DesktopScale("nonsense", nullptr, resources), 2.0f);
    EXPECT_EQ(DesktopScale(nullptr, nullptr, std::nullopt), 1.0f);
    EXPECT_EQ(DesktopScale(nullptr, nullptr, std::string("Xft.dpi: none")), 1.0f);
}

}  // namespace
