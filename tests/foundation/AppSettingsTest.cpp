// The run's settings: the first AppSettings applies its values and stays across scene loads; one
// in a scene loaded later removes itself and changes nothing.
#include <gtest/gtest.h>

#include "foundation/AppSettings.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"

namespace {

using Engine::Application;
using Tolvik::Settings::AppSettings;

// The values are captured by copy because the builder runs only when the template is instantiated.
Engine::Template Settings(int fps, int idleFps, float maxDeltaTime, bool multiTouch, bool awake) {
    return Engine::Template("App Settings", [=](Engine::GameObject& root) {
        auto* settings = root.AddComponent<AppSettings>();
        settings->fps = fps;
        settings->idleFps = idleFps;
        settings->maxDeltaTime = maxDeltaTime;
        settings->multiTouch = multiTouch;
        settings->keepScreenAwake = awake;
    });
}

// The application settings and the created flag are static and outlive a single test. They are
// reset on both sides so that no test inherits them or leaves them behind.
class AppSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Application::Reset();
        AppSettings::created = false;
    }
    void TearDown() override {
        Application::Reset();
        AppSettings::created = false;
    }
};

// The two templates differ in all five values, so anything the second one applied would show.
TEST_F(AppSettingsTest, TheFirstOneAppliesItsValuesAndOutlivesTheLoaderScene) {
    Engine::Scene scene;
    scene.RegisterScene("Loader", [](Engine::Scene& s) { s.Instantiate(Settings(50, 25, 0.2f, false, true)); });
    scene.RegisterScene("Game", [](Engine::Scene& s) {
        s.CreateObject("Level");
        s.Instantiate(Settings(20, 10, 0.5f, true, false));
    });
    // The values are checked without running a frame, so they have to be applied during the load.
    scene.LoadScene("Loader");
    EXPECT_TRUE(AppSettings::created);
    EXPECT_EQ(Application::TargetFrameRate(), 50);
    EXPECT_EQ(Application::IdleFrameRate(), 25);
    EXPECT_FLOAT_EQ(Application::MaximumDeltaTime(), 0.2f);
    EXPECT_FALSE(Application::MultiTouchEnabled());
    EXPECT_TRUE(Application::KeepScreenAwake());

    // Loading the second scene would normally take the first one's objects away; the settings
    // object has to survive that.
    scene.LoadScene("Game");
    scene.Frame(0.0f);  // the second one's removal happens at the end of a frame
    EXPECT_EQ(Application::TargetFrameRate(), 50);
    EXPECT_EQ(Application::IdleFrameRate(), 25);
    EXPECT_FLOAT_EQ(Application::MaximumDeltaTime(), 0.2f);
    EXPECT_FALSE(Application::MultiTouchEnabled());
    EXPECT_TRUE(Application::KeepScreenAwake());
    const auto all = scene.FindObjectsOfType<AppSettings>();
    ASSERT_EQ(all.size(), 1u);
    // The frame rate tells which of the two is left: 50 belongs to the first.
    EXPECT_EQ(all[0]->fps, 50);
}

}  // namespace
