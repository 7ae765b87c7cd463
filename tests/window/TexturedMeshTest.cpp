// Textured meshes in the 3D renderer: a picture on a quad stands upright with u to the right and
// v up, the material's scale and offset pick a part of it, the colour tints it, and a picture
// that cannot be found leaves the plain colour and is reported once, also when it is asked for
// beside pictures that are painted; a backdrop kept between frames follows every change.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include <glm/vec3.hpp>
#include <stdexcept>

#include "platform/Camera.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"
#include "platform/raster/Bitmap.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlHost.h"
#include "support/TestServices.h"

namespace {

using Engine::GameObject;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Four solid quarters: red top left, green top right, blue bottom left, yellow bottom right.
Engine::Raster::Bitmap Quarters() {
    constexpr int SIDE = 64;
    Engine::Raster::Bitmap bitmap;
    bitmap.width = bitmap.height = SIDE;
    bitmap.stride = SIDE * 4;
    bitmap.pixels.resize(static_cast<std::size_t>(SIDE) * bitmap.stride);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const bool right = x >= SIDE / 2, bottom = y >= SIDE / 2;
            // R, G, B of each quarter.
            const glm::ivec3 c = !bottom
                                     ? (right ? glm::ivec3(0, 255, 0) : glm::ivec3(255, 0, 0))
                                     : (right ? glm::ivec3(255, 255, 0) : glm::ivec3(0, 0, 255));
            std::uint8_t* px = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.stride + x * 4];
            // B, G, R, A: Cairo's words on a little-endian machine.
            px[0] = static_cast<std::uint8_t>(c.b);
            px[1] = static_cast<std::uint8_t>(c.g);
            px[2] = static_cast<std::uint8_t>(c.r);
            px[3] = 255;
        }
    }
    return bitmap;
}

class TexturedMesh : public testing::Test {
  protected:
    void SetUp() override {
        try {
            host = std::make_unique<Engine::Sdl::SdlHost>(
                Engine::Sdl::WindowOptions{"test", WIDTH, HEIGHT}, true);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no offscreen video here: " << error.what();
        }
        renderer = std::make_unique<Engine::Sdl::SceneRenderer>();
        renderer->Textures().Upload("quarters", Quarters());
        GameObject& camera = *scene.CreateObject("Camera");
        camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera.AddComponent<Engine::Camera>()->backgroundColor = {0, 0, 0, 1};
        // A quad facing the camera two units ahead, its north edge up, wider than the view.
        GameObject& quad = *camera.CreateChild("Picture");
        quad.transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
        quad.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        quad.transform().SetLocalScale({2.6f, 1.0f, 2.6f});
        Engine::Material material;
        material.texture = "quarters";
        material.unlit = true;
        picture = quad.AddComponent<Engine::MeshRenderer>(Engine::MeshKind::QUAD, material);
    }
    void TearDown() override { renderer.reset(); }
    // The colour at a share of the screen's width and height from the top left.
    glm::ivec3 At(float across, float down) {
        if (pixels.empty()) {
            renderer->Render(scene, WIDTH, HEIGHT);
            pixels = renderer->Gl().ReadPixels(WIDTH, HEIGHT);
        }
        const int x = static_cast<int>(across * WIDTH), y = static_cast<int>(down * HEIGHT);
        const std::size_t i = (static_cast<std::size_t>(y) * WIDTH + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    std::unique_ptr<Engine::Sdl::SdlHost> host;
    std::unique_ptr<Engine::Sdl::SceneRenderer> renderer;
    Engine::Scene scene;
    Engine::MeshRenderer* picture = nullptr;
    std::vector<std::uint8_t> pixels;
};

TEST_F(TexturedMesh, APictureStandsUprightWithUToTheRightAndVUp) {
    EXPECT_EQ(At(0.3f, 0.4f), glm::ivec3(255, 0, 0));
    EXPECT_EQ(At(0.7f, 0.4f), glm::ivec3(0, 255, 0));
    EXPECT_EQ(At(0.3f, 0.6f), glm::ivec3(0, 0, 255));
    EXPECT_EQ(At(0.7f, 0.6f), glm::ivec3(255, 255, 0));
}

TEST_F(TexturedMesh, ScaleAndOffsetFrameOnePictureOfASheet) {
    // The top right quarter of a two by two sheet: u from 0.5, v from 0.5 (v runs up).
    picture->material.textureScale = {0.5f, 0.5f};
    picture->material.textureOffset = {0.5f, 0.5f};
    for (const auto& [across, down] : {std::pair{0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}}) {
        EXPECT_EQ(At(across, down), glm::ivec3(0, 255, 0)) << across << "," << down;
    }
}

TEST_F(TexturedMesh, TheColourTintsThePicture) {
    picture->material.color = {0.5f, 1.0f, 1.0f, 1.0f};
    const glm::ivec3 red = At(0.3f, 0.4f);
    EXPECT_NEAR(red.r, 128, 1);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(At(0.7f, 0.6f), glm::ivec3(red.r, 255, 0));
}

TEST_F(TexturedMesh, APictureNotFoundLeavesThePlainColourAndIsReportedOnce) {
    Burrow::Testing::TestServices services;  // an empty resource folder: no picture record
    Engine::ScopedServices scoped(services.services);
    picture->material.texture = "nowhere";
    picture->material.color = {0.0f, 0.0f, 1.0f, 1.0f};
    testing::internal::CaptureStderr();
    EXPECT_EQ(At(0.5f, 0.5f), glm::ivec3(0, 0, 255));
    renderer->Render(scene, WIDTH, HEIGHT);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("pictures/pictures.json"), std::string::npos) << said;
    EXPECT_EQ(said.find("burrow:"), said.rfind("burrow:")) << "once: " << said;
}

// The pictures of a frame are painted side by side on threads; a name the record lacks comes
// back from its thread as a failure, and only its part goes without a picture.
TEST_F(TexturedMesh, APictureMissingFromTheRecordFailsAloneBesideOnesThatArePainted) {
    Burrow::Testing::TestServices services;
    services.services.resources =
        std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
    Engine::ScopedServices scoped(services.services);
    picture->material.texture = "sand-tile";  // a tile of the shipped record
    picture->material.color = {0.0f, 0.0f, 1.0f, 1.0f};
    GameObject& box = *scene.CreateObject("Box");
    box.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    box.transform().SetLocalScale(glm::vec3(0.5f));
    Engine::Material missing;
    missing.unlit = true;
    missing.texture = "no-such-picture";
    box.AddComponent<Engine::MeshRenderer>(Engine::MeshKind::BOX, missing);
    testing::internal::CaptureStderr();
    EXPECT_EQ(At(0.5f, 0.5f), glm::ivec3(255, 255, 255));  // the box's plain white
    const glm::ivec3 tile = At(0.05f, 0.05f);              // sand seen through blue
    EXPECT_EQ(tile.r, 0);
    EXPECT_GT(tile.b, 0);
    renderer->Render(scene, WIDTH, HEIGHT);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no-such-picture"), std::string::npos) << said;
    EXPECT_EQ(said.find("burrow:"), said.rfind("burrow:")) << "once: " << said;
    EXPECT_EQ(renderer->Textures().Count(), 2u);  // the quarters and the sand
}

// On a single-sampled window the picture behind everything is kept between frames and copied
// in; each frame must still show what it would draw afresh.
TEST_F(TexturedMesh, ABackdropKeptBetweenFramesFollowsEveryChange) {
    const auto fresh = [&](float across, float down) {
        pixels.clear();
        return At(across, down);
    };
    EXPECT_EQ(fresh(0.3f, 0.4f), glm::ivec3(255, 0, 0));
    EXPECT_EQ(fresh(0.3f, 0.4f), glm::ivec3(255, 0, 0));  // from the copy

    picture->material.textureScale = {0.5f, 0.5f};  // the green quarter only
    picture->material.textureOffset = {0.5f, 0.5f};
    EXPECT_EQ(fresh(0.3f, 0.4f), glm::ivec3(0, 255, 0));

    picture->material.color = {1.0f, 0.5f, 1.0f, 1.0f};
    EXPECT_NEAR(fresh(0.3f, 0.4f).g, 128, 1);
    picture->material.color = {1.0f, 1.0f, 1.0f, 1.0f};
    EXPECT_EQ(fresh(0.3f, 0.4f), glm::ivec3(0, 255, 0));

    // The same name painted anew (the driver may give it its old GL name again).
    Engine::Raster::Bitmap blue = Quarters();
    for (std::size_t i = 0; i < blue.pixels.size(); i += 4) {
        blue.pixels[i] = 255;
        blue.pixels[i + 1] = blue.pixels[i + 2] = 0;
    }
    renderer->Textures().Upload("quarters", blue);
    EXPECT_EQ(fresh(0.3f, 0.4f), glm::ivec3(0, 0, 255));

    // A part in front of it is drawn over it.
    GameObject& box = *scene.CreateObject("Box");
    box.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    box.transform().SetLocalScale(glm::vec3(0.5f));
    Engine::Material white;
    white.unlit = true;
    box.AddComponent<Engine::MeshRenderer>(Engine::MeshKind::BOX, white);
    EXPECT_EQ(fresh(0.5f, 0.5f), glm::ivec3(255, 255, 255));
    EXPECT_EQ(fresh(0.05f, 0.05f), glm::ivec3(0, 0, 255));
}

// The kept backdrop leaves out the background gradient when one of its quads covers the whole
// view; a quad that leaves a border, or one that shrinks again, has the gradient around it.
TEST_F(TexturedMesh, TheGradientShowsAroundAKeptBackdropThatLeavesABorder) {
    const auto fresh = [&](float across, float down) {
        pixels.clear();
        return At(across, down);
    };
    // The camera's black at the bottom, 35 % of the way to white at the top.
    const glm::ivec3 top(89, 89, 89);
    EXPECT_EQ(fresh(0.01f, 0.01f), glm::ivec3(255, 0, 0)) << "the quad covers the corner";

    GameObject& quad = *picture->gameObject();
    quad.transform().SetLocalScale({1.0f, 1.0f, 1.0f});  // a border all around
    const glm::ivec3 corner = fresh(0.3f, 0.005f);
    EXPECT_NE(corner, glm::ivec3(255, 0, 0)) << "not the picture kept from before";
    EXPECT_NEAR(corner.g, top.g, 8) << "the gradient near the top";
    EXPECT_EQ(fresh(0.3f, 0.45f), glm::ivec3(255, 0, 0));

    quad.transform().SetLocalScale({2.6f, 1.0f, 2.6f});
    EXPECT_EQ(fresh(0.3f, 0.005f), glm::ivec3(255, 0, 0));
    quad.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    EXPECT_NEAR(fresh(0.3f, 0.005f).g, top.g, 8) << "the gradient again, once it shrinks";
}

}  // namespace
