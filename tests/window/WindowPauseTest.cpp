// The window's pause and resume: minimising and the keyboard focus, each change reported once.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/WindowPause.h"

namespace {

using Engine::Sdl::WindowPause;

TEST(WindowPause, FocusAndMinimisingPauseOnceAndResumeOnce) {
    struct Step {
        bool minimise;  // else a focus change
        bool value;
        std::optional<bool> reported;
    };
    // Losing the focus to a browser, then minimising, restoring and coming back: one pause,
    // one resume.
    const std::vector<Step> steps = {
        {false, false, true}, {true, true, std::nullopt},  {true, false, std::nullopt},
        {false, true, false}, {false, true, std::nullopt}, {true, true, true},
        {true, false, false}, {false, false, true},        {false, false, std::nullopt},
        {false, true, false},
    };
    WindowPause pause;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const auto reported =
            step.minimise ? pause.Minimised(step.value) : pause.Focused(step.value);
        EXPECT_EQ(reported, step.reported) << "step " << i;
    }
    EXPECT_FALSE(pause.IsPaused());
}

TEST(WindowPause, FocusGainedAtStartIsNoResume) {
    WindowPause pause;
    EXPECT_EQ(pause.Focused(true), std::nullopt);
    EXPECT_EQ(pause.Minimised(false), std::nullopt);
}

}  // namespace
