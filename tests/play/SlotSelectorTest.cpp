#include "play/SlotSelector.h"

#include <gtest/gtest.h>

#include "support/BoardFixture.h"

namespace {

using Game::Slots::Slot;
using Game::Slots::SlotSelector;
using TestSupport::BoardFixture;

struct PressCase {
    const char* picture;
    glm::vec3 press;
    int x, z;  // -1: nothing selected
    float threshold = 0.5f;
};

class Selection : public testing::TestWithParam<PressCase> {};

TEST_P(Selection, PicksTheNearestCreatureWithinTheThresholdOnBothAxes) {
    const PressCase& c = GetParam();
    BoardFixture board(c.picture);
    SlotSelector selector(board.slots);
    Slot* selected = selector.GetSelectedSlotOrNull(c.press, c.threshold);
    if (c.x < 0) {
        EXPECT_EQ(selected, nullptr);
    } else {
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->x, c.x);
        EXPECT_EQ(selected->z, c.z);
    }
}

// Rows from the top: z = 3 is the first line of these pictures.
INSTANTIATE_TEST_SUITE_P(
    Presses, Selection,
    testing::Values(PressCase{". s .\n. . .\n. . .", {2.4f, 0.0f, 3.4f}, 2, 3},
                    PressCase{". s s\n. . .\n. . .", {2.6f, 0.0f, 3.0f}, 3, 3},
                    // Nearest is (2, 3), but 0.6 is not below the threshold.
                    PressCase{". s .\n. . .\n. . .", {2.6f, 0.0f, 3.0f}, -1, -1},
                    // Exactly on the threshold is outside.
                    PressCase{". s .\n. . .\n. . .", {2.5f, 0.0f, 3.0f}, -1, -1},
                    // An equal distance goes to the earlier column ...
                    PressCase{"s s .\n. . .\n. . .", {1.5f, 0.0f, 3.0f}, 1, 3, 0.6f},
                    // ... and within a column to the lower row.
                    PressCase{". s .\n. s .\n. . .", {2.0f, 0.0f, 2.5f}, 2, 2, 0.6f},
                    // Eggs cannot be selected, even under the press.
                    PressCase{". 0 .\n. . .\n. . s", {2.0f, 0.0f, 3.0f}, -1, -1},
                    // The height of the press does not count.
                    PressCase{". . .\n. s .\n. . .", {2.2f, 7.0f, 1.8f}, 2, 2}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SlotSelector, FlattensColumnAfterColumnAndIgnoresAnEmptyBoard) {
    BoardFixture board(". .\n. .");
    SlotSelector selector(board.slots);
    ASSERT_EQ(selector.GetSlots().size(), 16u);
    EXPECT_EQ(selector.GetSlots()[1]->z, 1);
    EXPECT_EQ(selector.GetSlots()[4]->x, 1);
    EXPECT_EQ(SlotSelector(Game::Slots::SlotGrid{}).GetSelectedSlotOrNull({0, 0, 0}, 1.0f),
              nullptr);
}

}  // namespace
