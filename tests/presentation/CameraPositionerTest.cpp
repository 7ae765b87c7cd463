#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "board/LevelBlueprint.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "presentation/CameraPositioner.h"

namespace {

using Game::Cameras::CameraPositioner;
using Game::Levels::LevelBlueprint;
using Game::Levels::PlatformBlueprint;

LevelBlueprint LevelOf(std::vector<std::pair<int, int>> cells) {
    LevelBlueprint level;
    for (const auto& [x, z] : cells) {
        level.platforms.emplace_back(x, z, false);
    }
    return level;
}

// The rig as the game scene has it: a turned pivot with the camera as its child.
class CameraRig : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Screen::SetResolution(500, 1000);  // exactly the standard aspect below
        GameObject* pivot = scene.CreateObject("Camera Rig");
        pivot->transform().SetLocalEulerAngles({50.0f, 45.0f, 0.0f});
        camera = pivot->CreateChild("Main Camera")->AddComponent<Engine::Camera>();
        positioner = pivot->AddComponent<CameraPositioner>();
        positioner->theCamera = camera;
        positioner->levelWidthSpan = {2.0f, 6.0f};
        positioner->cameraZSpan = {10.0f, 30.0f};
        positioner->standardAspect = 0.5f;
        positioner->tallExtremeAspect = 0.25f;
        positioner->tallExtremeZMultiplier = 2.0f;
        positioner->wideExtremeAspect = 1.0f;
        positioner->wideExtremeZMultiplier = 0.5f;
    }
    void TearDown() override { Engine::Screen::SetResolution(540, 960); }

    using GameObject = Engine::GameObject;
    float Distance() const { return -camera->transform().LocalPosition().z; }
    glm::vec3 Pivot() const { return positioner->transform().Position(); }

    Engine::Scene scene;
    Engine::Camera* camera = nullptr;
    CameraPositioner* positioner = nullptr;
};

struct LookAtCase {
    const char* name;
    std::vector<std::pair<int, int>> cells;
    glm::vec3 pivot;
    int minXMinusZ;
    int maxXMinusZ;
};

TEST_F(CameraRig, PivotGoesToTheCentreOfTheDiagonalBox) {
    const std::vector<LookAtCase> cases = {
        {"single cell", {{3, 1}}, {3, 0, 1}, 2, 2},
        // x - z is 0 for both: one cell wide although three cells long.
        {"diagonal pair", {{0, 0}, {2, 2}}, {1, 0, 1}, 0, 0},
        {"two cells side by side", {{1, 1}, {2, 1}}, {1.5f, 0, 1}, 0, 1},
        {"3 x 4 rectangle", {{1, 1}, {3, 1}, {1, 4}, {3, 4}, {2, 2}}, {2, 0, 2.5f}, -3, 2},
        // The diagonal box of an L is centred off the middle of its x-z box.
        {"L shape", {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}}, {1.5f, 0, 1.5f}, -2, 2},
    };
    for (const auto& c : cases) {
        int minD = 99, maxD = -99;
        positioner->PositionCameraLookAt(LevelOf(c.cells), minD, maxD);
        EXPECT_NEAR(Pivot().x, c.pivot.x, 1e-5f) << c.name;
        EXPECT_NEAR(Pivot().y, c.pivot.y, 1e-5f) << c.name;
        EXPECT_NEAR(Pivot().z, c.pivot.z, 1e-5f) << c.name;
        EXPECT_EQ(minD, c.minXMinusZ) << c.name;
        EXPECT_EQ(maxD, c.maxXMinusZ) << c.name;
    }
}

TEST_F(CameraRig, DistanceFollowsTheWidthWithinTheSpan) {
    const struct {
        int minD, maxD;
        float distance;
    } cases[] = {
        {0, 0, 10.0f},   // width 1, narrower than the span: its near end
        {0, 1, 10.0f},   // width 2: at the span's start
        {0, 3, 20.0f},   // width 4: halfway
        {-2, 2, 25.0f},  // width 5
        {0, 5, 30.0f},   // width 6: at the span's end
        {-9, 9, 30.0f},  // width 19, wider than the span: its far end
    };
    for (const auto& c : cases) {
        positioner->SetCameraDistance(c.minD, c.maxD);
        EXPECT_NEAR(Distance(), c.distance, 1e-4f) << c.minD << ".." << c.maxD;
    }
}

TEST_F(CameraRig, ReversedSpansWork) {
    positioner->levelWidthSpan = {6.0f, 2.0f};
    positioner->SetCameraDistance(0, 0);  // width 1 lies beyond the span's `to` end
    EXPECT_NEAR(Distance(), 30.0f, 1e-4f);
    positioner->SetCameraDistance(0, 4);  // width 5: a quarter of the way from 6 to 2
    EXPECT_NEAR(Distance(), 15.0f, 1e-4f);
}

TEST_F(CameraRig, OnlyTheCameraDistanceAndThePivotPositionChange) {
    const glm::quat rotation = positioner->transform().Rotation();
    positioner->PositionForLevel(LevelOf({{1, 1}, {4, 1}}));  // x - z from 0 to 3: width 4
    EXPECT_NEAR(Distance(), 20.0f, 1e-4f);
    const glm::vec3 local = camera->transform().LocalPosition();
    EXPECT_FLOAT_EQ(local.x, 0.0f);
    EXPECT_FLOAT_EQ(local.y, 0.0f);
    EXPECT_NEAR(glm::dot(positioner->transform().Rotation(), rotation), 1.0f, 1e-6f);
    // The camera looks at the pivot from 20 units back along the rig's forward axis.
    const glm::vec3 toPivot = Pivot() - camera->transform().Position();
    EXPECT_NEAR(glm::length(toPivot), 20.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::normalize(toPivot), camera->transform().Forward()), 1.0f, 1e-5f);
}

TEST_F(CameraRig, AspectCorrectsTheDistance) {
    const struct {
        int width, height;
        float multiplier;
    } cases[] = {
        {500, 1000, 1.0f},   // the standard aspect: no correction
        {375, 1000, 1.5f},   // halfway to the tall extreme
        {250, 1000, 2.0f},   // at the tall extreme
        {100, 1000, 2.0f},   // narrower still: stays at the tall multiplier
        {750, 1000, 0.75f},  // halfway to the wide extreme
        {1000, 1000, 0.5f},  // at the wide extreme
        {1920, 1080, 0.5f},  // wider still
    };
    for (const auto& c : cases) {
        Engine::Screen::SetResolution(c.width, c.height);
        EXPECT_NEAR(positioner->CalculateAspectRatioZMultiplier(), c.multiplier, 1e-5f)
            << c.width << "x" << c.height;
        positioner->SetCameraDistance(0, 0);
        EXPECT_NEAR(Distance(), 10.0f * c.multiplier, 1e-4f) << c.width << "x" << c.height;
    }
}

TEST_F(CameraRig, AScreenWithoutHeightIsNotCorrected) {
    Engine::Screen::SetResolution(500, 0);  // a minimised window
    EXPECT_FLOAT_EQ(positioner->CalculateAspectRatioZMultiplier(), 1.0f);
}

TEST_F(CameraRig, ResizingReframesTheLevelOnTheNextFrame) {
    scene.Frame(0.016f);
    positioner->PositionForLevel(LevelOf({{2, 2}}));
    ASSERT_NEAR(Distance(), 10.0f, 1e-4f);

    Engine::Screen::SetResolution(250, 1000);  // turned to the tall extreme
    EXPECT_NEAR(Distance(), 10.0f, 1e-4f);     // nothing moves until the frame runs
    scene.Frame(0.016f);
    EXPECT_NEAR(Distance(), 20.0f, 1e-4f);

    // Moving the camera by hand shows whether a frame reframes without a change.
    camera->transform().SetLocalPosition({0, 0, -3});
    scene.Frame(0.016f);
    EXPECT_NEAR(Distance(), 3.0f, 1e-4f);
}

TEST_F(CameraRig, ResizingBeforeAnyLevelDoesNothing) {
    camera->transform().SetLocalPosition({0, 0, -3});
    Engine::Screen::SetResolution(1000, 500);
    scene.Frame(0.016f);
    EXPECT_NEAR(Distance(), 3.0f, 1e-4f);
    EXPECT_FALSE(positioner->level.has_value());
    // The tracker took note of the new size, so the first framing is not repeated.
    positioner->PositionForLevel(LevelOf({{1, 1}}));
    camera->transform().SetLocalPosition({0, 0, -3});
    scene.Frame(0.016f);
    EXPECT_NEAR(Distance(), 3.0f, 1e-4f);
}

TEST_F(CameraRig, ResetPutsTheRigAtTheOrigin) {
    positioner->PositionForLevel(LevelOf({{3, 5}}));
    positioner->Reset();
    EXPECT_EQ(Pivot(), glm::vec3(0.0f));
    EXPECT_EQ(camera->transform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(CameraRig, MisuseIsReported) {
    int minD = 0, maxD = 0;
    EXPECT_THROW(positioner->PositionCameraLookAt(LevelBlueprint{}, minD, maxD),
                 std::invalid_argument);
    positioner->theCamera = nullptr;
    EXPECT_THROW(positioner->SetCameraDistance(0, 0), std::logic_error);
}

}  // namespace
