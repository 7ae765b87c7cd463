// The user interface's logic: a frame of the game scene while a menu transition runs over the
// largest benchmark level (the one of bench_scene), and the cost of laying out and drawing a
// string the text cache has not seen yet.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/GameScene.h"
#include "app/Sprites.h"
#include "app/UiStyle.h"
#include "app/UiTemplates.h"
#include "board/Direction.h"
#include "BenchLevel.h"
#include "ShippedResources.h"
#include "board/LevelBlueprint.h"
#include "board/LevelWriter.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasDrawList.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/MemoryDataFolder.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/MersenneRandomSource.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"
#include "platform/TextMetrics.h"
#include "platform/raster/TextRasterizer.h"
#include "play/LevelMovement.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/DeathMenu.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"

namespace {

using Game::Levels::CharacterType;
using Tolvik::Data::Spatial::Direction;

// Game time moves by this fixed step, not by measured time, so the animations go through the same
// steps however long a frame takes to compute.
constexpr float FRAME = 1.0f / 60.0f;


std::string ReadSourceAsset(const std::string& path) {
    // The path is relative to the source assets folder. The stream is not checked: a file that
    // cannot be opened yields an empty string.
    std::ifstream in(std::string(BURROW_SOURCE_ASSETS) + "/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// About what an in-game or outcome menu holds: a title, a counter, a panel, six buttons.
void Furnish(Engine::GameObject& menu, const App::UiStyle& style, bool veiled) {
    using namespace App;
    Ui::Label(Ui::Placed(menu, "Title", {0.5f, 1.0f}, {800.0f, 120.0f}, {0.0f, -40.0f}), style,
              "Level 3-14", style.headingSize, style.Color("textOnDark"));
    Ui::Label(Ui::Placed(menu, "Moves", {0.5f, 1.0f}, {400.0f, 90.0f}, {0.0f, -170.0f}), style,
              "7 moves left", style.bodySize, style.Color("textOnDark"));
    // Only the death menu is furnished with this set. Its text is inset by 60 on each side of the
    // panel and gets two sizes, so it goes through best fit, which the plain labels above do not.
    if (veiled) {
        Engine::GameObject& panel = Ui::Placed(menu, "Panel", {0.5f, 0.5f}, {820.0f, 700.0f});
        Ui::Panel(panel, style.Color("panel"), style.panelRadius);
        Ui::FittedLabel(Ui::Stretched(panel, "Text", glm::vec4(60.0f)), style,
                        "A creature fell off the board. Undo the last move or start again.",
                        style.bodySize, style.captionSize, style.Color("text"));
    }
    const char* icons[] = {Sprites::UNDO, Sprites::RESTART,  Sprites::HINT,
                           Sprites::HOME, Sprites::SETTINGS, Sprites::NEXT};
    for (int i = 0; i < 6; ++i) {
        // The horizontal anchors run from 0.1 to 0.9 in steps of 0.16, which spreads the six
        // buttons evenly across the menu. Each icon's string serves both as the button's name and
        // as its picture.
        Ui::RoundButton(menu, icons[i], style, icons[i],
                        {0.1f + 0.16f * static_cast<float>(i), 0.0f}, {0.0f, 60.0f});
    }
}

// Holds the game scene with furnished menus and keeps it busy. The constructor fills the
// resources, assembles the scene and opens the level; after that a benchmark calls the Keep
// methods before each frame, and they start something new only when the last transition or move
// has ended.
class TransitionBench {
  public:
    TransitionBench() : scoped(Services()) {
        Engine::Screen::SetResolution(1080, 1920);
        // The level and both records must be in the folder before DefaultGameSceneSetup is handed
        // it on the next lines.
        resources->Add("Levels/1/1", Game::Levels::LevelWriter::Write(BenchLevel()));
        resources->Add(App::UI_STYLE_RECORD, ReadSourceAsset(App::UI_STYLE_RECORD));
        resources->Add(App::MENU_TRANSITIONS_RECORD, ReadSourceAsset(App::MENU_TRANSITIONS_RECORD));
        App::GameSceneSetup setup = App::DefaultGameSceneSetup(*resources);
        style = setup.uiStyle;
        // The setup is captured by value because the constructor's local is gone once it returns,
        // while the registered function stays with the scene. It writes the assembled objects into
        // parts, which the rest of the class relies on.
        scene.RegisterScene("Game", [this, setup](Engine::Scene& target) {
            App::AssembleGameScene(target, setup, &parts);
            // Comes after AssembleGameScene, which fills parts; before that there is no menu to
            // furnish.
            Furnish(*parts.gameMenu->gameObject(), *style, false);
            auto* death =
                parts.menus->gameObject()->GetComponentInChildren<Game::UI::Death::DeathMenu>(true);
            death->veil = true;
            Furnish(*death->gameObject(), *style, true);
        });
        // Runs the function registered above, so parts is filled before currentLevel is used on
        // the next line. The pair {1, 1} selects the level stored as "Levels/1/1".
        scene.LoadScene("Game");
        parts.currentLevel->ChangeTo({1, 1});
        scene.Frame(FRAME);
    }
    // The body runs before any member is destroyed, so the progress quits while scene and services
    // still exist. The resolution goes to a fixed 720 by 1280, not to whatever was set before the
    // constructor.
    ~TransitionBench() {
        parts.progress->Quit();
        Engine::Screen::SetResolution(720, 1280);
    }

    // Starts the next transition, between the in-game menu and the death menu, when one ends.
    void KeepATransitionRunning() {
        Tolvik::UI::Core::Menus& menus = *parts.menus;
        if (menus.IsTransitionRunning()) {
            return;
        }
        auto* death = menus.Get<Game::UI::Death::DeathMenu>();
        // Any current menu other than the in-game one leads back to the in-game menu, so the two
        // alternate for as long as the benchmark runs.
        if (menus.GetCurrentMenu() == parts.gameMenu.Get()) {
            menus.Transition(*death);
        } else {
            menus.Transition(*parts.gameMenu);
        }
    }
    void KeepAMovePlaying() {
        if (parts.levelMovement->GetCurrentMove() != nullptr) {
            return;
        }
        // Refilled before each swipe, so a long run cannot use up the moves and leave the spider
        // standing.
        parts.gameMenu->SetMovesLeft(100);
        // Each swipe starts where the previous run ended: at (1, 0, 10) when heading east, at (10,
        // 0, 10) when heading west.
        const float x = eastwards ? 1.0f : 10.0f;
        const glm::vec3 from(x, 0.0f, 10.0f);
        const glm::vec3 to = from + (eastwards ? Direction::EAST() : Direction::WEST()).ToVector3();
        Engine::GameObject* plane = parts.inputPlaneObject.Get();
        // All three phases are queued at once for the coming frame. DRAG and UP share the end
        // point, so the whole swipe is the step from DOWN to DRAG.
        scene.GetInput().QueuePointerHit(Engine::PointerPhase::DOWN, plane, from);
        scene.GetInput().QueuePointerHit(Engine::PointerPhase::DRAG, plane, to);
        scene.GetInput().QueuePointerHit(Engine::PointerPhase::UP, plane, to);
        // Flips when the swipe is queued, not when the move ends. This relies on the spider
        // running the full row each time.
        eastwards = !eastwards;
    }

  private:
    Engine::Services Services() {
        Engine::Services services;
        services.clock = std::make_shared<Engine::SystemClock>();
        // The fixed seed gives each run the same random sequence, so figures can be compared.
        // Preferences and data are kept in memory, apart from a player's own files.
        services.random = std::make_shared<Engine::MersenneRandomSource>(7);
        services.preferences = std::make_shared<Engine::MemoryPreferenceStore>();
        services.dataFolder = std::make_shared<Engine::MemoryDataFolder>();
        services.resources = resources;
        return services;
    }
    bool eastwards = true;

  public:
    // The order of these members matters. Services() reads resources while scoped is being
    // initialised, so resources comes first; scene and parts come last, so they are destroyed
    // while the services are still installed.
    std::shared_ptr<ShippedResources> resources = std::make_shared<ShippedResources>();
    Engine::ScopedServices scoped;
    std::shared_ptr<const App::UiStyle> style;
    Engine::Scene scene;
    App::GameScene parts;
};

void BM_MenuTransitionFrameOverTheLargestLevel(benchmark::State& state) {
    // Installed before the bench is built, so the scene's texts are measured by Pango from the
    // start. The previous measurer is kept and put back at the end for the benchmarks that follow.
    const auto previous =
        Engine::TextMetrics::Install(std::make_shared<Engine::Raster::PangoTextMeasurer>());
    TransitionBench bench;
    // Argument 0 times the transition alone, argument 1 adds a running move; the difference shows
    // what the move costs.
    const bool withMove = state.range(0) != 0;
    std::int64_t transitioning = 0;
    std::int64_t moving = 0;
    for (auto _ : state) {
        bench.KeepATransitionRunning();
        if (withMove) {
            bench.KeepAMovePlaying();
        }
        bench.scene.Frame(FRAME);
        // Sampled after the frame, so a frame in which the transition ends counts as 0. The
        // counters are shares of all frames: a value near 1 confirms that the benchmark measured
        // what its name says.
        transitioning += bench.parts.menus->IsTransitionRunning() ? 1 : 0;
        moving += bench.parts.levelMovement->GetCurrentMove() != nullptr ? 1 : 0;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["transitioning"] = static_cast<double>(transitioning) / iterations;
    state.counters["moving"] = static_cast<double>(moving) / iterations;
    Engine::TextMetrics::Install(previous);
}
BENCHMARK(BM_MenuTransitionFrameOverTheLargestLevel)
    ->ArgName("move")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The same frame plus what the backend asks of the canvas before it draws: the draw list,
// with best fit and text boxes from the (warm) layout cache.
void BM_MenuTransitionFrameAndDrawList(benchmark::State& state) {
    const auto previous =
        Engine::TextMetrics::Install(std::make_shared<Engine::Raster::PangoTextMeasurer>());
    TransitionBench bench;
    // Lives outside the loop so that its storage can be reused from one frame to the next.
    std::vector<Engine::UiDrawItem> items;
    const Engine::Canvas& canvas = *bench.scene.FindObjectOfType<Engine::Canvas>();
    std::size_t drawn = 0;
    for (auto _ : state) {
        bench.KeepATransitionRunning();
        bench.KeepAMovePlaying();
        bench.scene.Frame(FRAME);
        Engine::CanvasDrawList::Build(canvas, items);
        // The number of items can change as the menus come and go, so the counter reports the
        // average per frame.
        drawn += items.size();
    }
    state.counters["items"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
    Engine::TextMetrics::Install(previous);
}
BENCHMARK(BM_MenuTransitionFrameAndDrawList)->Unit(benchmark::kMicrosecond);

// A string the cache has never seen: its first layout (fontconfig's fallback, HarfBuzz's
// shaping) and its picture, at 40 pixels.
void BM_NewStringFirstLayoutAndRender(benchmark::State& state, const std::string& sample,
                                      const std::string& language) {
    Engine::Raster::TextRasterizer text(64);
    Engine::TextStyle style;
    // Neither family covers Japanese, so that sample depends on the fallback to another installed
    // font.
    style.font = "Noto Sans, Noto Sans Thai";
    style.size = 40.0f;
    style.language = language;
    text.Measure(sample, style, 0.0f);  // the font system is up before the clock starts
    std::int64_t n = 0;
    std::int64_t pixels = 0;
    for (auto _ : state) {
        // The growing number makes each string new: "Use a free hint? 0", then "Use a free hint?
        // 1". The warm-up above measured the sample without a number, so it does not match any of
        // them. Building the string is timed as well.
        const std::string fresh = sample + " " + std::to_string(n++);
        benchmark::DoNotOptimize(text.Measure(fresh, style, 0.0f));
        const auto bitmap = text.Render(fresh, style, 0.0f, Engine::Raster::TextAlign::LEFT);
        // The width is widened before the multiplication, so the product and the sum are 64-bit.
        pixels += static_cast<std::int64_t>(bitmap.width) * bitmap.height;
    }
    state.counters["pixels"] =
        static_cast<double>(pixels) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_NewStringFirstLayoutAndRender, latin, std::string("Use a free hint?"),
                  std::string("en"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NewStringFirstLayoutAndRender, thai, std::string("ใช้คำใบ้ฟรีไหม"),
                  std::string("th"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NewStringFirstLayoutAndRender, japanese,
                  std::string("無料ヒントを使いますか？"), std::string("ja"))
    ->Unit(benchmark::kMicrosecond);

// Measuring a string the cache holds: what best fit and preferred sizes cost each frame.
void BM_CachedMeasure(benchmark::State& state) {
    Engine::Raster::TextRasterizer text;
    Engine::TextStyle style;
    style.size = 40.0f;
    // Same text, style and width as in the loop, so even the first timed call is a repeat.
    text.Measure("Use a free hint?", style, 0.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.Measure("Use a free hint?", style, 0.0f));
    }
}
BENCHMARK(BM_CachedMeasure);

}  // namespace
