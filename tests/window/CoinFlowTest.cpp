// Coins flying into the coin counter, drawn by the window backend: mid-flight they are on screen
// between the reward and the counter, and once the flow is over none is left.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app/FlowTemplates.h"
#include "app/UiTemplates.h"
#include "foundation/ParticleFlow.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/sdl/SdlHost.h"
#include "support/TestServices.h"

namespace {

using Engine::GameObject;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

struct NoHooks : Engine::Sdl::FrameHooks {};

// Pixels of a coin's gold: much red, a fair green, little blue.
int GoldPixels(const std::vector<std::uint8_t>& rgba, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * WIDTH + x) * 4];
            count += p[0] > 200 && p[1] > 130 && p[2] < 90 ? 1 : 0;
        }
    }
    return count;
}

TEST(CoinFlow, CoinsFlyFromTheRewardIntoTheCounterAndAreGoneAfter) {
    std::unique_ptr<Engine::Sdl::SdlHost> host;
    try {
        host = std::make_unique<Engine::Sdl::SdlHost>(
            Engine::Sdl::WindowOptions{"test", WIDTH, HEIGHT}, true);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "no offscreen video here: " << error.what();
    }
    Burrow::Testing::TestServices services;
    services.services.resources =
        std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
    Engine::ScopedServices scoped(services.services);
    Burrow::Testing::TempDirectory folder("burrow-coin-flow");

    const auto run = [&](int frames, const std::string& name) {
        Engine::Scene scene;
        scene.MakeActive();
        scene.CreateObject("Camera")->AddComponent<Engine::Camera>()->backgroundColor = {
            0.1f, 0.2f, 0.3f, 1.0f};
        GameObject& canvas = *scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::RectTransform>();
        // The counter at the top; the reward low in the middle.
        GameObject& counter =
            App::Ui::Placed(canvas, "Coin Counter", {0.5f, 1.0f}, {90, 90}, {0, -80});
        GameObject& reward = App::Ui::Placed(canvas, "Reward", {0.5f, 0.0f}, {90, 90}, {0, 300});
        const App::ParticleEffectsLook look =
            App::LoadParticleEffects(*services.services.resources);
        App::Ui::CoinFlow(canvas, counter, look).StartFlow(reward, 10);
        const std::string shot = (folder.Path() / name).string();
        NoHooks hooks;
        EXPECT_EQ(host->Run(scene, {frames, shot}, hooks), 0);
        int width = 0, height = 0;
        return Engine::Sdl::SdlWindow::LoadPng(shot, width, height);
    };
    // Half a second in: coins on their way, in the middle of the screen.
    const std::vector<std::uint8_t> during = run(30, "during.png");
    EXPECT_GT(GoldPixels(during, HEIGHT / 5, HEIGHT * 4 / 5), 500);
    // Two seconds in: every coin has arrived and is gone.
    const std::vector<std::uint8_t> after = run(120, "after.png");
    EXPECT_EQ(GoldPixels(after, 0, HEIGHT), 0);
    if (const char* keep = std::getenv("BURROW_KEEP_SHOTS")) {
        std::filesystem::copy_file(folder.Path() / "during.png",
                                   std::filesystem::path(keep) / "coin-flow.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
