// The window's drawing decision: every changed frame at once, a still one at the idle rate,
// nothing while hidden and everything again once shown; the frame time's cap.
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/FramePacer.h"

namespace {

using Engine::FramePacer;

FramePacer Pacer() {
    FramePacer::Caps caps;
    caps.fps = 60;
    caps.idleFps = 30;
    caps.hiddenFps = 20;
    caps.maxDeltaTime = 0.1f;
    return FramePacer(caps);
}

// Runs the game's frames at 60 a second and returns which of them were drawn.
std::string Drawn(FramePacer& pacer, const std::string& frames) {
    std::string drawn;
    double now = 0.0;
    for (const char frame : frames) {
        // c: something moved; i: only idle animations; h: the window is hidden.
        const bool visible = frame != 'h';
        drawn += pacer.ShouldDraw(now, visible, frame == 'c') ? 'D' : '.';
        now += 1.0 / 60.0;
    }
    return drawn;
}

TEST(FramePacer, DrawsWhatChangesAtOnceAndAStillPictureAtTheIdleRate) {
    struct Case {
        const char* frames;
        const char* drawn;
    };
    const Case cases[] = {
        {"iiiiiiii", "D.D.D.D."},        // still: 30 a second
        {"cccccccc", "DDDDDDDD"},        // moving: every frame
        {"iiciiiii", "D.D.D.D."},        // a change on an idle frame that is due anyway
        {"iiicciii", "D.DDD.D."},        // a move of two frames, then rest again
        {"iihhhhii", "D.....D."},        // hidden: nothing, and the first frame back at once
        {"ichhhcii", "DD...D.D"},
    };
    for (const Case& c : cases) {
        FramePacer pacer = Pacer();
        EXPECT_EQ(Drawn(pacer, c.frames), c.drawn) << c.frames;
    }
}

TEST(FramePacer, AnUncoveredWindowIsDrawnAgainAtOnce) {
    FramePacer pacer = Pacer();
    EXPECT_TRUE(pacer.ShouldDraw(0.0, true, false));
    EXPECT_FALSE(pacer.ShouldDraw(1.0 / 60, true, false));
    pacer.Invalidate();
    EXPECT_TRUE(pacer.ShouldDraw(2.0 / 60, true, false));
    EXPECT_FALSE(pacer.ShouldDraw(3.0 / 60, true, false));
}

TEST(FramePacer, PaceAndFrameTime) {
    const FramePacer pacer = Pacer();
    EXPECT_DOUBLE_EQ(pacer.FrameInterval(true, true), 1.0 / 60);
    EXPECT_DOUBLE_EQ(pacer.FrameInterval(true, false), 1.0 / 30);
    EXPECT_DOUBLE_EQ(pacer.FrameInterval(false, true), 1.0 / 20);
    EXPECT_FLOAT_EQ(pacer.DeltaTime(0.05), 0.05f);
    EXPECT_FLOAT_EQ(pacer.DeltaTime(3.0), 0.1f);  // a stall plays as the longest frame
    EXPECT_FLOAT_EQ(pacer.DeltaTime(-1.0), 0.0f);
}

TEST(FramePacer, CapsComeFromTheApplication) {
    Engine::Application::Reset();
    FramePacer::Caps caps = FramePacer::FromApplication();
    EXPECT_EQ(caps.fps, 60);  // left to the backend
    EXPECT_EQ(caps.idleFps, 60);
    EXPECT_EQ(caps.maxDeltaTime, 0.0f);

    Engine::Application::SetTargetFrameRate(50);
    Engine::Application::SetIdleFrameRate(80);  // never above the frame rate
    Engine::Application::SetMaximumDeltaTime(0.25f);
    caps = FramePacer::FromApplication();
    EXPECT_EQ(caps.fps, 50);
    EXPECT_EQ(caps.idleFps, 50);
    EXPECT_EQ(caps.maxDeltaTime, 0.25f);

    Engine::Application::SetIdleFrameRate(12);
    caps = FramePacer::FromApplication();
    EXPECT_EQ(caps.idleFps, 12);
    EXPECT_EQ(caps.hiddenFps, 12);  // hidden is never faster than idle
    Engine::Application::Reset();
}

}  // namespace
