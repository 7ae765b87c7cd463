// The multisampling choice: none on a software renderer, four on a GPU, a forced count wins,
// the driver's maximum caps it; and a bad forced value is refused with its text.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/sdl/Multisampling.h"

namespace {

using Engine::Sdl::ChooseSamples;
using Engine::Sdl::ParseForcedSamples;

TEST(Multisampling, ChosenByTheDriverUnlessForced) {
    struct Case {
        const char* renderer;
        std::optional<int> forced;
        int maxSamples;
        int expected;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", std::nullopt, 8, 0},
        {"softpipe", std::nullopt, 4, 0},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", std::nullopt, 16, 4},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", std::nullopt, 8, 4},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 4, 8, 4},  // forced on software
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 0, 16, 0},  // forced off on a GPU
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 8, 4, 4},   // capped by the driver
        {"Some GPU", std::nullopt, 1, 0},  // a driver without multisampling
        {"Some GPU", std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseSamples(c.renderer, c.forced, c.maxSamples), c.expected)
            << c.renderer << " forced " << c.forced.value_or(-1) << " max " << c.maxSamples;
    }
}

TEST(Multisampling, ForcedValues) {
    EXPECT_EQ(ParseForcedSamples(nullptr), std::nullopt);
    EXPECT_EQ(ParseForcedSamples(""), std::nullopt);
    EXPECT_EQ(ParseForcedSamples("0"), 0);
    EXPECT_EQ(ParseForcedSamples("1"), 0);
    EXPECT_EQ(ParseForcedSamples("4"), 4);
    EXPECT_EQ(ParseForcedSamples("16"), 16);
    for (const char* bad : {"3", "four", "-4", "4x", " 4", "32"}) {
        try {
            ParseForcedSamples(bad);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + bad + "\""),
                      std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
