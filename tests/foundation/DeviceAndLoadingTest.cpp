// The loader scene, the device components that follow the screen, the hotkey and the debug
// tree.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "foundation/DebugMenu.h"
#include "foundation/DelayedSceneLoader.h"
#include "foundation/DeviceFitting.h"
#include "foundation/Hotkey.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Registers two scenes by name and loads the one holding the loader, which in turn asks for
// "Game". The counter goes up each time the game scene is built, so a repeated request would show
// as a second build.
class Loading : public ::testing::Test {
  protected:
    void BuildLoader(float delay) {
        scene.RegisterScene("Game", [this](Engine::Scene& s) {
            ++builds;
            s.CreateObject("Board");
        });
        // The delay is captured by value because the scene keeps this builder, while the parameter
        // is gone once BuildLoader returns.
        scene.RegisterScene("Loader", [delay](Engine::Scene& s) {
            auto* loader =
                s.CreateObject("Loader")->AddComponent<Tolvik::Loading::DelayedSceneLoader>();
            loader->sceneToLoad = "Game";
            loader->delay = delay;
        });
        scene.LoadScene("Loader");
    }

    Engine::Scene scene;
    int builds = 0;
};

TEST_F(Loading, AZeroDelayAsksForTheSceneInTheFirstFrameAndOnlyOnce) {
    BuildLoader(0.0f);
    const auto* loader = scene.Find("Loader")->GetComponent<Tolvik::Loading::DelayedSceneLoader>();
    scene.Frame(FRAME);
    // Stops here if nothing was requested, since the operation is used right after.
    ASSERT_TRUE(loader->IsLoadingScene());
    // The operation is held separately because the loader belongs to the scene being replaced;
    // after the next frame only the operation is asked.
    const auto operation = loader->GetOperation();
    EXPECT_FALSE(operation->IsDone());
    EXPECT_NE(scene.Find("Loader"), nullptr);  // the loader shows while the game is built
    scene.Frame(FRAME);
    EXPECT_TRUE(operation->IsDone());
    // Further frames would expose a loader that asks again.
    for (int i = 0; i < 5; ++i) {
        scene.Frame(FRAME);
    }
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(scene.SceneName(), "Game");
}

TEST_F(Loading, ADelayWaitsItsTimeFirst) {
    BuildLoader(0.1f);
    const auto* loader = scene.Find("Loader")->GetComponent<Tolvik::Loading::DelayedSceneLoader>();
    // Five frames make about 0.083 of the 0.1 seconds. The delay ends around the sixth, so two
    // more frames are run and float rounding cannot decide the outcome.
    for (int i = 0; i < 5; ++i) {
        scene.Frame(FRAME);
    }
    EXPECT_FALSE(loader->IsLoadingScene());
    scene.Frame(FRAME);
    scene.Frame(FRAME);
    EXPECT_TRUE(loader->IsLoadingScene());
}

TEST(DeviceFitting, TurningTheScreenRepositionsAndRescalesOnTheNextFrame) {
    Engine::Screen::SetResolution(540, 960);
    Engine::Scene scene;
    Engine::GameObject& widget = *scene.CreateObject("Title");
    widget.AddComponent<Engine::RectTransform>();
    auto* fit = widget.AddComponent<Tolvik::Device::AspectDependentY>();
    // An aspect equal to the threshold counts as taller, which is why -120 is expected first.
    fit->aspectThreshold = 0.5625f;  // 540 / 960 exactly: the taller case
    fit->tallerValue = -120.0f;
    fit->widerValue = -40.0f;
    fit->Reposition();
    Engine::GameObject& quad = *scene.CreateObject("Background");
    auto* scaler = quad.AddComponent<Tolvik::Device::BackgroundScaler>();
    scaler->backgroundHeight = 10.0f;
    scaler->ScaleBackground();

    const auto* rect = widget.GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect->anchoredPosition.y, -120.0f);
    // The width is the height times the aspect: 10 * 0.5625 = 5.625.
    EXPECT_NEAR(quad.transform().LocalScale().x, 5.625f, 1e-4f);

    Engine::Screen::SetResolution(1600, 900);
    // Neither component is called by hand this time; the frame alone must notice the new size.
    // 1600 / 900 is about 1.78, above the threshold, so the wider value applies.
    scene.Frame(FRAME);
    EXPECT_EQ(rect->anchoredPosition.y, -40.0f);
    EXPECT_NEAR(quad.transform().LocalScale().x, 1600.0f / 900.0f * 10.0f, 1e-3f);
    EXPECT_EQ(quad.transform().LocalScale().y, 10.0f);
    // The resolution is set through a static call and outlasts this scene, so the test leaves a
    // portrait size behind, not the landscape one.
    Engine::Screen::SetResolution(1080, 1920);
}

TEST(Hotkey, PressesItsButtonAsATapWouldSoNotWhenItTakesNoTaps) {
    Engine::Scene scene;
    Engine::GameObject& object = *scene.CreateObject("Button");
    object.AddComponent<Engine::RectTransform>();
    object.AddComponent<Engine::Image>();
    auto* button = object.AddComponent<Engine::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    object.AddComponent<Tolvik::Debugging::Hotkey>()->key = Engine::KeyCode::F2;

    scene.GetInput().QueueKey(Engine::KeyCode::F2, true);
    scene.Frame(FRAME);
    scene.Frame(FRAME);  // held: still one press
    EXPECT_EQ(clicks, 1);
    // The release has to be queued before the second press. Otherwise the key would still count as
    // held, and the missing click would say nothing about the button being disabled.
    scene.GetInput().QueueKey(Engine::KeyCode::F2, false);
    button->interactable = false;
    scene.GetInput().QueueKey(Engine::KeyCode::F2, true);
    scene.Frame(FRAME);
    EXPECT_EQ(clicks, 1);
}

TEST(DebugTree, ALeafHasNoChildren) {
    Tolvik::Debugging::DebugRootNode root;
    root.children.resize(2);
    root.children[1].children.resize(3);
    EXPECT_EQ(root.GetChildren().size(), 2u);
    EXPECT_EQ(root.GetChildren()[1]->GetChildren().size(), 3u);
    // The message is checked too, so the exception is caught by hand; FAIL ends the test if the
    // call returns.
    try {
        root.children[1].children[0].GetChildren();
        FAIL() << "a leaf gave children";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Leaf nodes don't have children");
    }
}

}  // namespace
