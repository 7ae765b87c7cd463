/*
 * Checks that a float is printed with the fewest digits that still read back as the same float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/FormatFloat.h"

namespace {

TEST(FormatFloat, ShortestFormThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // A third needs eight digits to be told from its neighbours, while 0.1 needs one.
    const Case cases[] = {
        {0.0f, "0"},
        {-1.0f, "-1"},
        {0.1f, "0.1"},
        {3.8f, "3.8"},
        {1.0f / 3.0f, "0.33333334"},
        {1e-7f, "1e-07"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tolvik::FormatFloat(c.value), c.text);
        if (std::isfinite(c.value)) {
            EXPECT_EQ(std::stof(Tolvik::FormatFloat(c.value)), c.value);
        }
    }
}

}  // namespace
