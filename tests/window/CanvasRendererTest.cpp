// The canvas drawn by the window backend: shapes and text land where the layout puts them,
// blended with premultiplied alpha over the scene, which an empty canvas leaves as it was;
// pictures that are no longer drawn are let go.
#include "platform/sdl/CanvasRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/sdl/SdlHost.h"
#include "support/SceneFixture.h"
#include "support/TestServices.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Sdl::SdlHost;

// Draws small canvases in an offscreen window and checks the saved picture pixel by pixel. Stage
// makes the camera and the canvas root, Box hangs panels on that root, Shoot runs the host and
// loads the picture, and At finds the pixel for a canvas point. Stage therefore comes before Box,
// and changes to the scene before Shoot. One test sends mouse events through the host instead, and
// another calls a renderer of its own for hundreds of frames to watch its texture count.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

class CanvasDrawing : public ::testing::Test {
  protected:
    // A skip in SetUp keeps the test body from running, so the tests use host without checking it.
    void SetUp() override {
        try {
            host =
                std::make_unique<SdlHost>(Engine::Sdl::WindowOptions{"test", WIDTH, HEIGHT}, true);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no offscreen video here: " << error.what();
        }
    }
    // A camera for the background; the canvas at half the reference size (540 x 960).
    void Stage(Engine::Scene& scene) {
        scene.CreateObject("Camera")->AddComponent<Engine::Camera>()->backgroundColor = {1, 1, 1,
                                                                                         1};
        root = scene.CreateObject("Canvas");
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<RectTransform>();
    }
    // Takes the centre's offset first and the size second, the other way round from Pin. The image
    // comes back by reference so that a test can round its corners or add a button before the
    // scene is drawn.
    Engine::Image& Box(const glm::vec2& at, const glm::vec2& size, const Engine::Color& color) {
        GameObject& object = *root->CreateChild("Box");
        object.AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, size, at);
        auto* image = object.AddComponent<Engine::Image>();
        image->color = color;
        return *image;
    }
    // Uses EXPECT because an ASSERT can't return from a function with a result. A second call
    // overwrites the same file, which is fine since the first picture is already in memory.
    std::vector<std::uint8_t> Shoot(Engine::Scene& scene, int& width, int& height) {
        const std::string shot = (folder.Path() / "canvas.png").string();
        NoHooks hooks;
        EXPECT_EQ(host->Run(scene, {2, shot}, hooks), 0);
        return Engine::Sdl::SdlWindow::LoadPng(shot, width, height);
    }
    // The pixel at a canvas point (canvas units; origin at the centre, y up).
    static glm::ivec3 At(const std::vector<std::uint8_t>& rgba, int width, glm::vec2 canvas) {
        // Two canvas units make a pixel: (-200, 300) is 270 - 100 = 170 across and 480 - 150 = 330
        // down. Nothing is clamped, so callers stay within 540 units of the centre sideways and
        // 960 up or down.
        const int x = static_cast<int>(WIDTH / 2 + canvas.x * 0.5f);
        const int y = static_cast<int>(HEIGHT / 2 - canvas.y * 0.5f);
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    struct NoHooks : Engine::Sdl::FrameHooks {};
    std::unique_ptr<SdlHost> host;
    // Null until Stage sets it to an object of the test's own scene; it must not be used after
    // that scene ends.
    GameObject* root = nullptr;
    Burrow::Testing::TempDirectory folder{"burrow-canvas-test"};
};

TEST_F(CanvasDrawing, PanelsLandWhereTheLayoutPutsThemWithRoundCornersAndBlendedAlpha) {
    Engine::Scene scene;
    Stage(scene);
    Box({-200.0f, 300.0f}, {300.0f, 200.0f}, {1, 0, 0, 1}).cornerRadius = 60.0f;
    // Half-transparent black over the white background: half grey, as premultiplied blending gives.
    Box({200.0f, -300.0f}, {200.0f, 200.0f}, {0, 0, 0, 0.5f});
    int width = 0, height = 0;
    const auto rgba = Shoot(scene, width, height);
    ASSERT_EQ(width, WIDTH);
    const glm::ivec3 centre = At(rgba, width, {-200.0f, 300.0f});
    EXPECT_GT(centre.r, 240);
    EXPECT_LT(centre.g, 20);
    // Just inside the bounding box's corner the rounded panel leaves the background.
    const glm::ivec3 corner = At(rgba, width, {-200.0f - 146.0f, 300.0f + 96.0f});
    EXPECT_GT(corner.g, 200);
    // Beside the panel, background; in the middle of an edge, panel.
    EXPECT_GT(At(rgba, width, {-200.0f, 300.0f + 104.0f}).g, 200);
    // Four units from the edge at 400 is two pixels, enough to keep clear of a smoothed edge on
    // either side.
    EXPECT_LT(At(rgba, width, {-200.0f, 300.0f + 96.0f}).g, 20);
    const glm::ivec3 grey = At(rgba, width, {200.0f, -300.0f});
    // Half of white's 255 is 127.5; the margin of 6 takes up rounding.
    EXPECT_NEAR(grey.r, 128, 6);
    EXPECT_NEAR(grey.g, 128, 6);
}

TEST_F(CanvasDrawing, TextIsDrawnInsideItsBoxInItsColour) {
    Engine::Scene scene;
    Stage(scene);
    // The black backing covers the whole area scanned below, so any green found there comes from
    // the label.
    Box({0.0f, 0.0f}, {800.0f, 200.0f}, {0, 0, 0, 1});
    GameObject& label = *root->CreateChild("Label");
    label.AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, {800.0f, 200.0f});
    auto* text = label.AddComponent<Engine::Text>();
    text->text = "HELLO ภาษาไทย 日本語";
    text->fontSize = 80;
    text->color = {0, 1, 0, 1};
    text->alignment = Engine::TextAnchor::MIDDLE_CENTER;
    text->horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;
    int width = 0, height = 0;
    const auto rgba = Shoot(scene, width, height);
    // The label is centred on the canvas, so its text box and the scanned points share an origin.
    const Engine::UiRect box = text->GetTextBox();
    int green = 0;
    int greenOutside = 0;
    // Steps of two units visit each pixel once: 100 rows of 400, or 40000 samples.
    for (float y = -100.0f; y < 100.0f; y += 2.0f) {
        for (float x = -400.0f; x < 400.0f; x += 2.0f) {
            const glm::ivec3 p = At(rgba, width, {x, y});
            if (p.g > 128 && p.r < 80) {
                // Glyphs may reach 4 units past the sides and 30 past the top and bottom, that is
                // 2 and 15 pixels.
                const bool inside = x >= box.XMin() - 4 && x <= box.XMax() + 4 &&
                                    y >= box.YMin() - 30 && y <= box.YMax() + 30;
                (inside ? green : greenOutside) += 1;
            }
        }
    }
    EXPECT_GT(green, 400);
    EXPECT_EQ(greenOutside, 0);
}

TEST_F(CanvasDrawing, AnEmptyCanvasLeavesTheScenePictureAsItWas) {
    TestSupport::SceneFixture game(TestSupport::SceneLevel{". s . .\n. . e .", "", 0});
    auto* canvas = game.scene.FindObjectOfType<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The game's canvas with nothing on it: its menus, counter and notices put away, the veil
    // hidden.
    for (Engine::GameObject* child : canvas->gameObject()->Children()) {
        child->SetActive(false);
    }
    int width = 0, height = 0;
    const auto with = Shoot(game.scene, width, height);
    canvas->enabled = false;
    const auto without = Shoot(game.scene, width, height);
    // Compares every byte, so a blend that is off by one level fails. It also relies on nothing
    // visible moving between the two runs.
    EXPECT_EQ(with, without);
}

TEST_F(CanvasDrawing, TheMouseInTheWindowHighlightsAndClicksACanvasButton) {
    Engine::Scene scene;
    Stage(scene);
    // Centred on window point (70, 265): 270 - 400 / 2 across, 480 - 430 / 2 down.
    Engine::Image& face = Box({-400.0f, 430.0f}, {100.0f, 100.0f}, {1, 1, 1, 1});
    auto* button = face.gameObject()->AddComponent<Engine::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    NoHooks hooks;
    // The face covers 45 to 95 across and 240 to 290 down, so this point misses by its height
    // alone.
    host->PushMouseEvent(Engine::PointerPhase::DRAG, 60, 100);  // no button held: a hover
    ASSERT_EQ(host->Run(scene, {2, ""}, hooks), 0);
    EXPECT_FALSE(button->IsHighlighted());
    host->PushMouseEvent(Engine::PointerPhase::DRAG, 70, 265);
    ASSERT_EQ(host->Run(scene, {2, ""}, hooks), 0);
    EXPECT_TRUE(button->IsHighlighted());
    host->PushMouseEvent(Engine::PointerPhase::DOWN, 70, 265);
    // Press and release are queued together and handled in one run. The release is 2 pixels across
    // and 3 up from the press, still on the face, and counts as a click.
    host->PushMouseEvent(Engine::PointerPhase::UP, 72, 262);
    ASSERT_EQ(host->Run(scene, {2, ""}, hooks), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasDrawing, PicturesNoLongerDrawnAreLetGo) {
    Engine::Scene scene;
    Stage(scene);
    GameObject& label = *root->CreateChild("Counter");
    label.AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, {400.0f, 100.0f});
    auto* text = label.AddComponent<Engine::Text>();
    // Declared in the test, so it is destroyed before the fixture's host.
    Engine::Sdl::CanvasRenderer renderer;
    const auto frame = [&] { renderer.Render(scene, WIDTH, HEIGHT); };
    for (int i = 0; i < 400; ++i) {
        text->text = std::to_string(i);  // a new picture every frame
        frame();
    }
    // Without letting go, the cache would hold about 400 pictures by now.
    EXPECT_LE(renderer.CachedTextures(), Engine::Sdl::CanvasRenderer::UNUSED_FRAMES + 3);
    text->text = "steady";
    // The loop has to outlast UNUSED_FRAMES for the old numbers to age out; raise it if that
    // constant comes near 300.
    for (int i = 0; i < 300; ++i) {
        frame();
    }
    EXPECT_LE(renderer.CachedTextures(), 3u);
}

}  // namespace
