// The window backend end to end, offscreen: what is drawn lands where the camera says,
// unmirrored, and a mouse swipe on the drawn creature moves it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/Camera.h"
#include "platform/MeshRenderer.h"
#include "platform/Screen.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlWindow.h"
#include "play/KeySwipeInput.h"
#include "support/SceneFixture.h"
#include "support/TestServices.h"

namespace {

using Engine::Sdl::SdlHost;
using TestSupport::SceneFixture;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

class Window : public ::testing::Test {
  protected:
    void SetUp() override {
        try {
            host =
                std::make_unique<SdlHost>(Engine::Sdl::WindowOptions{"test", WIDTH, HEIGHT}, true);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no offscreen video here: " << error.what();
        }
    }

    void Play(const char* picture) {
        game = std::make_unique<SceneFixture>(TestSupport::SceneLevel{picture, "", 0});
    }

    // Where a world point is drawn: image pixel, origin top left.
    glm::ivec2 ImagePoint(const glm::vec3& world) const {
        const glm::vec3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
        return {static_cast<int>(screen.x),
                Engine::Screen::Height() - 1 - static_cast<int>(screen.y)};
    }

    // A red ball over the creature on a cell, to find it in the picture.
    void MarkCreature(int x, int z) {
        Engine::GameObject* creature = game->At(x, z).GetCharacter()->gameObject();
        Engine::GameObject* ball = creature->CreateChild("Marker");
        ball->transform().SetLocalPosition({0, 0.9f, 0});
        ball->transform().SetLocalScale(glm::vec3(0.5f));
        Engine::Material red;
        red.color = {1, 0, 0, 1};
        red.unlit = true;
        ball->AddComponent<Engine::MeshRenderer>(Engine::MeshKind::SPHERE, red);
    }

    struct NoHooks : Engine::Sdl::FrameHooks {};

    std::unique_ptr<SdlHost> host;
    std::unique_ptr<SceneFixture> game;
    Burrow::Testing::TempDirectory folder{"burrow-window-test"};
};

bool IsRed(const std::vector<std::uint8_t>& rgba, int width, glm::ivec2 p) {
    const std::size_t i = (static_cast<std::size_t>(p.y) * width + p.x) * 4;
    return rgba[i] > 200 && rgba[i + 1] < 60 && rgba[i + 2] < 60;
}

TEST_F(Window, TheCreatureIsDrawnWhereTheCameraSeesItAndEastIsOnTheRight) {
    Play(". . . s");  // the creature at the east end of a row
    MarkCreature(4, 1);
    const std::string shot = (folder.Path() / "shot.png").string();
    NoHooks hooks;
    ASSERT_EQ(host->Run(game->scene, {2, shot}, hooks), 0);

    int width = 0;
    int height = 0;
    const auto rgba = Engine::Sdl::SdlWindow::LoadPng(shot, width, height);
    ASSERT_EQ(width, WIDTH);
    ASSERT_EQ(height, HEIGHT);
    const glm::ivec2 ball = ImagePoint(glm::vec3(4, 0.9f, 1));
    ASSERT_GE(ball.x, 0);
    ASSERT_LT(ball.x, width);
    EXPECT_TRUE(IsRed(rgba, width, ball)) << "at " << ball.x << "," << ball.y;
    // Not mirrored: the east end of the board is right of the west end, and the mirror
    // image of the ball's spot is not red.
    EXPECT_GT(ball.x, ImagePoint(glm::vec3(1, 0.9f, 1)).x);
    EXPECT_FALSE(IsRed(rgba, width, {width - 1 - ball.x, ball.y}));
}

TEST_F(Window, AMouseSwipeOnTheCreatureMovesIt) {
    Play(". s . .");
    const glm::ivec2 from = ImagePoint(glm::vec3(2, 0, 1));
    const glm::ivec2 to = ImagePoint(glm::vec3(3, 0, 1));
    // Window points equal image pixels without HiDPI; the host turns them into the
    // engine's pixels with y up.
    ASSERT_FLOAT_EQ(host->Window().PixelScaleX(), 1.0f);
    host->PushMouseEvent(Engine::PointerPhase::DOWN, from.x, from.y);
    host->PushMouseEvent(Engine::PointerPhase::DRAG, (from.x + to.x) / 2, (from.y + to.y) / 2);
    host->PushMouseEvent(Engine::PointerPhase::DRAG, to.x, to.y);
    host->PushMouseEvent(Engine::PointerPhase::UP, to.x, to.y);
    NoHooks hooks;
    ASSERT_EQ(host->Run(game->scene, {90, ""}, hooks), 0);
    EXPECT_FALSE(game->At(2, 1).HasCharacter());
    EXPECT_TRUE(game->At(3, 1).HasCharacter());
}

// Made-up controller events in SDL's queue, a few frames apart: A shows the selection, A with
// the d-pad held right swipes east, and the controller is pulled out with the d-pad still held.
TEST_F(Window, AControllerPlaysTheBoardAndPullingItOutChangesNothing) {
    Play(". s . .");
    struct Script : Engine::Sdl::FrameHooks {
        int frame = 0;
        static void Push(Uint32 type, Uint8 button) {
            SDL_Event event{};
            event.type = type;
            if (type == SDL_CONTROLLERDEVICEREMOVED) {
                event.cdevice.which = 7;
            } else {
                event.cbutton.which = 7;
                event.cbutton.button = button;
                event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            }
            SDL_PushEvent(&event);
        }
        void BeforeFrame(Engine::Scene& /*scene*/) override {
            switch (++frame) {
                case 2:
                    Push(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
                    Push(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
                    break;
                case 4:
                    Push(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
                    break;
                case 6:
                    Push(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
                    break;
                case 8:
                    Push(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
                    break;
                case 60:
                    Push(SDL_CONTROLLERDEVICEREMOVED, 0);
                    break;
                default:
                    break;
            }
        }
    } script;
    ASSERT_EQ(host->Run(game->scene, {120, ""}, script), 0);
    EXPECT_TRUE(game->At(3, 1).HasCharacter());
    const Game::Slots::Slot* selected = game->parts.keySwipeInput->GetSelectedSlot();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->x, 3);
    EXPECT_FALSE(game->scene.GetInput().GetKey(Engine::KeyCode::GAMEPAD_RIGHT));
}

TEST_F(Window, AScreenshotNeedsFrames) {
    Play(". s");
    NoHooks hooks;
    EXPECT_THROW(host->Run(game->scene, {0, (folder.Path() / "x.png").string()}, hooks),
                 std::invalid_argument);
}

TEST(FrameSequence, FramesAreNumberedBeforeTheExtension) {
    using Engine::Sdl::FrameSequencePath;
    EXPECT_EQ(FrameSequencePath("shot.png", 12), "shot-0012.png");
    EXPECT_EQ(FrameSequencePath("/tmp/a.b/shot", 3), "/tmp/a.b/shot-0003.png");
    EXPECT_EQ(FrameSequencePath("f.png", 123456), "f-123456.png");
}

TEST_F(Window, AFrameSequenceWritesEveryKthFrameAndTheLast) {
    Play(". s");
    const std::string shot = (folder.Path() / "seq.png").string();
    NoHooks hooks;
    Engine::Sdl::RunOptions options{5, shot};
    options.screenshotEvery = 2;
    ASSERT_EQ(host->Run(game->scene, options, hooks), 0);
    namespace fs = std::filesystem;
    EXPECT_TRUE(fs::exists(folder.Path() / "seq-0002.png"));
    EXPECT_TRUE(fs::exists(folder.Path() / "seq-0004.png"));
    EXPECT_FALSE(fs::exists(folder.Path() / "seq-0003.png"));
    EXPECT_FALSE(fs::exists(folder.Path() / "seq-0005.png"));
    EXPECT_TRUE(fs::exists(shot));
}

// The picture is written whole or the run fails: a full disk is an error, not a short file.
TEST_F(Window, AScreenshotIsWrittenWholeOrFails) {
    Play(". s");
    NoHooks hooks;
    const std::string path = (folder.Path() / "shot.png").string();
    ASSERT_EQ(host->Run(game->scene, {1, path}, hooks), 0);
    int width = 0;
    int height = 0;
    EXPECT_FALSE(Engine::Sdl::SdlWindow::LoadPng(path, width, height).empty());
    EXPECT_GT(width, 0);
    try {
        host->Run(game->scene, {1, "/dev/full"}, hooks);
        FAIL() << "a screenshot on a full device succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write /dev/full: No space left on device");
    }
}

}  // namespace
