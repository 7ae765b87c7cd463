// The daily puzzle's screens laid out by the real text layout: its heads-up display and its
// outcome menu, in every language and in a tall and a wide window, keep every label inside its
// rectangle and on the screen, and every button a thumb high.
#include <gtest/gtest.h>

#include "app/DailyGame.h"
#include "app/GameScene.h"
#include "app/PlayerMoves.h"
#include "localization/Language.h"
#include "localization/LanguageCache.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasDrawList.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SystemClock.h"
#include "platform/Text.h"
#include "platform/TextMetrics.h"
#include "platform/raster/TextRasterizer.h"
#include "play/LevelMovement.h"
#include "support/TestServices.h"
#include "ui/DailyCompletedMenu.h"
#include "ui/Menus.h"

namespace {

using Tolvik::Assets::Texts::Core::LanguageCache;
using Tolvik::Dates::CalendarDate;

// The clock and the game are both given this day, so the result does not depend on when the test
// runs.
const CalendarDate MONDAY(2026, 3, 2);
constexpr float FRAME = 1.0f / 60.0f;

// The parameter is the window size in pixels. The fixture swaps in the real text measurer and that
// resolution before a scene is loaded, since the layout depends on both.
class DailyLayout : public testing::TestWithParam<glm::ivec2> {
  protected:
    DailyLayout() {
        // Static, so that all cases in one run share a single measurer instead of building one
        // each.
        static const auto measurer = std::make_shared<Engine::Raster::PangoTextMeasurer>();
        previous = Engine::TextMetrics::Install(measurer);
        Engine::Screen::SetResolution(GetParam().x, GetParam().y);
        services.services.resources = resources;
        // Sets the clock to the start of MONDAY: whole days turned into ticks, moved by the offset
        // of the Unix epoch on the clock's own scale.
        services.clock->Set(Engine::UNIX_EPOCH_TICKS +
                            MONDAY.DaysSinceEpoch() * CalendarDate::TICKS_PER_DAY);
    }
    ~DailyLayout() override {
        // The resolution and the measurer are global and outlive the fixture, so they are put back
        // for the tests that follow.
        Engine::Screen::SetResolution(720, 1280);
        Engine::TextMetrics::Install(previous);
        LanguageCache::Reset();
    }

    void Frames(Engine::Scene& scene, int count) {
        for (int i = 0; i < count; ++i) {
            scene.Frame(FRAME);
        }
    }

    // The texts and buttons on screen: inside their rectangles, on the screen, big enough.
    void ExpectLaidOut(Engine::Scene& scene, const std::string& what) {
        std::vector<Engine::UiDrawItem> items;
        Engine::CanvasDrawList::Build(*scene.FindObjectOfType<Engine::Canvas>(), items);
        const glm::vec2 screen(GetParam());
        int texts = 0;
        for (const auto& item : items) {
            if (item.text == nullptr) {
                continue;
            }
            ++texts;
            const std::string name =
                what + ": " + item.text->gameObject()->Name() + " \"" + item.text->text + "\"";
            // Here and below, half a unit of slack absorbs rounding in the layout.
            EXPECT_LE(item.textBox.height, item.rect.height + 0.5f) << name;
            EXPECT_LE(item.textBox.width, item.rect.width + 0.5f) << name;
            // Carries two opposite corners of the rectangle to the screen. The checks sort them
            // with min and max, as the mapping may flip an axis and turn the lower corner into the
            // upper one.
            const Engine::UiAffine a = Engine::UiAffine::From(item.matrix);
            const glm::vec2 lo = a.Apply(item.rect.Min());
            const glm::vec2 hi = a.Apply(item.rect.Max());
            EXPECT_GE(std::min(lo.x, hi.x), -0.5f) << name;
            EXPECT_GE(std::min(lo.y, hi.y), -0.5f) << name;
            EXPECT_LE(std::max(lo.x, hi.x), screen.x + 0.5f) << name;
            EXPECT_LE(std::max(lo.y, hi.y), screen.y + 0.5f) << name;
        }
        // Keeps the test from passing on an empty screen, where the loop above would have nothing
        // to check.
        EXPECT_GE(texts, 4) << what;
        for (Engine::Button* button : scene.FindObjectsOfType<Engine::Button>()) {
            if (button->gameObject()->ActiveInHierarchy()) {
                // Measured in the rectangle's own units, before any canvas scaling, so the limit
                // is the same in each window.
                EXPECT_GE(button->GetComponent<Engine::RectTransform>()->GetRect().height,
                          120.0f - 0.5f)
                    << what << ": " << button->gameObject()->Name();
            }
        }
    }

    Burrow::Testing::TestServices services;
    std::shared_ptr<Engine::DirectoryResourceFolder> resources =
        std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
    std::shared_ptr<Engine::TextMeasurer> previous;
};

TEST_P(DailyLayout, TheBoardsDisplayAndTheOutcomeFitInEveryLanguage) {
    for (const auto* language : Tolvik::Utilities::Core::Language::ALL()) {
        Engine::ScopedServices scoped(services.services);
        // Drops what the previous round of the loop cached, so that the selection below starts
        // afresh for this language.
        LanguageCache::Reset();
        LanguageCache::SelectForThisRun(*language);
        Engine::Scene scene;
        scene.MakeActive();
        const App::GameScene parts =
            App::LoadGameScene(scene, App::DefaultGameSceneSetup(*resources));
        Frames(scene, 1);
        App::DailyGame& daily = *parts.dailyGame;
        daily.Begin(MONDAY);
        // The puzzle has to be there before its solution is read further down.
        daily.WaitForPuzzle();
        Frames(scene, 90);  // the intro, and the menus settled
        ExpectLaidOut(scene, std::string(language->isoCode) + " board");

        // Plays the puzzle's own solution through queued swipes, so the outcome menu is reached by
        // playing and not opened directly.
        for (const App::ReplaySwipe& swipe :
             App::ParseReplayMoves(daily.Puzzle()->blueprint.metadata.solutionString)) {
            App::QueueSwipe(scene, parts, swipe);
            // Gives the scene a frame to take up the swipe. Without it there might be no current
            // move yet, and the loop below would end before the move began.
            Frames(scene, 1);
            for (int frame = 0; parts.levelMovement->GetCurrentMove() != nullptr; ++frame) {
                // A move may take 3600 frames, a minute of game time at 60 a second; one that
                // never ends fails the test instead of hanging it.
                ASSERT_LT(frame, 3600);
                Frames(scene, 1);
            }
        }
        Frames(scene, 90);
        // The cast gives null both for another menu and for no menu at all, so either one fails
        // here.
        ASSERT_NE(dynamic_cast<Game::UI::Daily::DailyCompletedMenu*>(parts.menus->GetCurrentMenu()),
                  nullptr)
            << language->isoCode;
        ExpectLaidOut(scene, std::string(language->isoCode) + " outcome");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DailyLayout,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1600, 900)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // Names the cases by their size, such as 540x960, so a failure tells
                             // which window it was.
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
