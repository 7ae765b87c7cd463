// The window at rest: a still picture is drawn at the idle rate while the game's frames run on,
// a moving one every frame, and a minimised window draws nothing while its time still passes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"
#include "platform/sdl/SdlHost.h"

namespace {

using Engine::Application;

// Counts the game's frames and their time, turns its object if asked, and quits after a while.
class Clock : public Engine::Component {
  public:
    float quitAfter = 0.5f;
    bool spin = false;
    int frames = 0;
    float time = 0.0f;

    void Update(float dt) override {
        ++frames;
        time += dt;
        if (spin) {
            transform().SetLocalEulerAngles({0.0f, time * 90.0f, 0.0f});
        }
        if (time >= quitAfter) {
            Application::Quit();
        }
    }
};

class IdleWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        Application::Reset();
        Application::SetTargetFrameRate(60);
        Application::SetIdleFrameRate(30);
        Application::SetMaximumDeltaTime(0.1f);
        try {
            host = std::make_unique<Engine::Sdl::SdlHost>(Engine::Sdl::WindowOptions{"test", 160, 160},
                                                          true);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no offscreen video here: " << error.what();
        }
        scene.MakeActive();
        Engine::GameObject* camera = scene.CreateObject("Camera");
        camera->AddComponent<Engine::Camera>();
        camera->transform().SetLocalPosition({0, 0, -3});
        Engine::GameObject* box = scene.CreateObject("Box");
        box->AddComponent<Engine::MeshRenderer>(Engine::MeshKind::BOX);
        clock = box->AddComponent<Clock>();
    }
    void TearDown() override {
        host.reset();
        Application::Reset();
    }

    long Run() {
        Engine::Sdl::FrameHooks hooks;
        const long before = host->FramesDrawn();
        host->Run(scene, Engine::Sdl::RunOptions{}, hooks);
        return host->FramesDrawn() - before;
    }

    Engine::Scene scene;
    std::unique_ptr<Engine::Sdl::SdlHost> host;
    Clock* clock = nullptr;
};

TEST_F(IdleWindow, AStillPictureIsDrawnAtTheIdleRate) {
    const long drawn = Run();
    EXPECT_GT(drawn, 0);
    // About 15 in half a second of 30 a second; the first one and a late tick or two besides.
    EXPECT_LE(drawn, 18) << clock->frames << " frames of the game";
    EXPECT_GE(clock->time, 0.5f);
}

TEST_F(IdleWindow, AMovingPictureIsDrawnEveryFrame) {
    clock->spin = true;
    const long drawn = Run();
    EXPECT_EQ(drawn, clock->frames);
    EXPECT_GT(clock->frames, 15);
}

TEST_F(IdleWindow, AMinimisedWindowDrawsNothingAndItsTimePasses) {
    clock->spin = true;
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&event);
    const long drawn = Run();
    EXPECT_EQ(drawn, 0);
    EXPECT_GE(clock->time, 0.5f);
    // At 20 frames a second, each well under the frame-time limit.
    EXPECT_LE(clock->frames, 14);
}

}  // namespace
