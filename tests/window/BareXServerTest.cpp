// The window on a real X server without a window manager (an Xvfb of its own): F11 twice gives
// back the window's size and a whole picture, and the desktop's Xft.dpi sizes the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Camera.h"
#include "platform/MeshRenderer.h"
#include "platform/Screen.h"
#include "platform/sdl/SdlHost.h"
#include "support/SceneFixture.h"
#include "support/TestServices.h"
#include "window/XServer.h"

namespace {

using Engine::Sdl::SdlHost;
using TestSupport::RealWindowSize;
using TestSupport::SceneFixture;
using TestSupport::Xvfb;

// Runs a window on a private X server and compares its size as the server holds it, as
// Engine::Screen tells the game, and as the saved picture shows it. A test calls Start first,
// which brings up the server, points the environment at it and then makes the host. The fullscreen
// test passes the host a hook that queues key presses at set frames and samples the sizes between
// them. The scale test looks at the window straight after Start. TearDown takes things down in
// reverse, with the server last.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

std::string Text(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

class BareXServer : public ::testing::Test {
  protected:
    void Start(const std::string& screen, const char* resources = nullptr) {
        server = std::make_unique<Xvfb>(screen);
        if (server->display.empty()) {
            GTEST_SKIP() << "no Xvfb to start";
        }
        // The resources have to be on the server before the host exists, because the window gets
        // its scaled size as it is made.
        if (resources != nullptr) {
            server->SetResources(resources);
        }
        setenv("DISPLAY", server->display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // A bare X server has no session bus; without an address libdbus would try to start
        // one through the X server, fail, and leak what it read on the way.
        if (getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
            setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/burrow-test-bus", 1);
            unsetBusAddress = true;
        }
        // Both variables outrank Xft.dpi in the desktop's scale, so a value from the developer's
        // own session would change the sizes the tests expect.
        unsetenv("GDK_SCALE");
        unsetenv("QT_SCALE_FACTOR");
        try {
            host =
                std::make_unique<SdlHost>(Engine::Sdl::WindowOptions{"bare", WIDTH, HEIGHT}, false);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no window on " << server->display << ": " << error.what();
        }
    }
    // The host closes its window while the server still runs. The offscreen driver is set so that
    // later tests in this process don't ask for x11 on a display that is gone.
    void TearDown() override {
        game.reset();
        host.reset();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (unsetBusAddress) {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
        server.reset();
    }

    std::unique_ptr<Xvfb> server;
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<SceneFixture> game;
    Burrow::Testing::TempDirectory folder{"burrow-bare-x-test"};
    // True when Start supplied the bus address itself; an address that was there before is left in
    // place.
    bool unsetBusAddress = false;
};

// Presses of F11 through SDL's queue, as the player's keyboard makes them.
struct FullscreenTwice : Engine::Sdl::FrameHooks {
    explicit FullscreenTwice(std::string display) : display(std::move(display)) {}
    static void PushF11() {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            // Zeroed, so the fields not set below say no modifier keys and no auto-repeat.
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = SDLK_F11;
            event.key.keysym.scancode = SDL_SCANCODE_F11;
            SDL_PushEvent(&event);
        }
    }
    void BeforeFrame(Engine::Scene& /*scene*/) override {
        ++frame;
        // The counter rises before this check, so the first frame is 1. The sizes are sampled at
        // 35, thirty frames after the first press, because the X server resizes windows
        // asynchronously; the second press leaves forty more of the run's 80 frames to shrink
        // back.
        if (frame == 5 || frame == 40) {
            PushF11();
        }
        if (frame == 35) {
            fullscreenScreen = {Engine::Screen::Width(), Engine::Screen::Height()};
            fullscreenWindow = RealWindowSize(display, "bare");
        }
    }
    std::string display;
    int frame = 0;
    glm::ivec2 fullscreenScreen{0};
    glm::ivec2 fullscreenWindow{0};
};

TEST_F(BareXServer, F11TwiceGivesBackTheWindowsSizeAndAWholePicture) {
    Start("1280x1024x24");
    game = std::make_unique<SceneFixture>(TestSupport::SceneLevel{". . . s", "", 0});
    // A red ball over the creature at the east end of the row, to find it in the picture.
    Engine::GameObject* ball = game->At(4, 1).GetCharacter()->gameObject()->CreateChild("Ball");
    // With the creature at (4, 0, 1) this puts the ball's centre at (4, 0.9, 1), the point
    // projected below. Change both together.
    ball->transform().SetLocalPosition({0, 0.9f, 0});
    ball->transform().SetLocalScale(glm::vec3(0.5f));
    Engine::Material red;
    red.color = {1, 0, 0, 1};
    red.unlit = true;
    ball->AddComponent<Engine::MeshRenderer>(Engine::MeshKind::SPHERE, red);

    const std::string shot = (folder.Path() / "shot.png").string();
    FullscreenTwice hooks(server->display);
    ASSERT_EQ(host->Run(game->scene, {80, shot}, hooks), 0);

    EXPECT_EQ(Text(hooks.fullscreenWindow), "1280x1024") << "full screen covers the screen";
    EXPECT_EQ(Text(hooks.fullscreenScreen), "1280x1024");
    EXPECT_EQ(Text(RealWindowSize(server->display, "bare")), "540x960");
    EXPECT_EQ(Engine::Screen::Width(), WIDTH);
    EXPECT_EQ(Engine::Screen::Height(), HEIGHT);
    EXPECT_FALSE(host->Window().IsFullscreen());

    int width = 0;
    int height = 0;
    const auto rgba = Engine::Sdl::SdlWindow::LoadPng(shot, width, height);
    ASSERT_EQ(width, WIDTH);
    ASSERT_EQ(height, HEIGHT);
    const glm::vec3 at = Engine::Camera::Main()->WorldToScreenPoint(glm::vec3(4, 0.9f, 1));
    const int x = static_cast<int>(at.x);
    // Screen points count y from the bottom and picture rows from the top: a y of 0 is row 959.
    const int y = HEIGHT - 1 - static_cast<int>(at.y);
    // The four bounds guard the index below, which reads the vector unchecked.
    ASSERT_GE(x, 0);
    ASSERT_LT(x, WIDTH);
    ASSERT_GE(y, 0);
    ASSERT_LT(y, HEIGHT);
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    EXPECT_TRUE(rgba[i] > 200 && rgba[i + 1] < 60 && rgba[i + 2] < 60)
        << "the creature is drawn where the camera of the restored window sees it";
}

TEST_F(BareXServer, ADesktopAt200PercentGetsAWindowOfTwiceThePixels) {
    // 192 dpi over the usual 96 is a scale of 2, so 540x960 becomes 1080x1920, which still fits
    // the screen's 2048 rows.
    Start("2560x2048x24", "Xft.antialias:\t1\nXft.dpi:\t192\n");
    EXPECT_EQ(Text(RealWindowSize(server->display, "bare")), "1080x1920");
    EXPECT_FLOAT_EQ(host->Window().ContentScale(), 2.0f);
    EXPECT_FLOAT_EQ(Engine::Screen::ScaleFactor(), 2.0f);
    EXPECT_EQ(Engine::Screen::Width(), 2 * WIDTH);
    EXPECT_EQ(Engine::Screen::Height(), 2 * HEIGHT);
}

}  // namespace
