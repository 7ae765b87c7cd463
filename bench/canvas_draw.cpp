// Drawing the canvas with the window backend: the text-heavy gallery with a warm picture
// cache, and a label that changes to a string never drawn before, each frame.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>

#include "app/GalleryScene.h"
#include "platform/Canvas.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/sdl/CanvasRenderer.h"
#include "platform/sdl/SdlHost.h"

namespace {

// Times how long a frame of the canvas takes to draw, ending each timed pass with glFinish so the
// GPU's work is counted and not just the queueing of commands. Both benchmarks build a Window
// first, since the GL calls and the current services depend on it, then a scene, then a renderer.
// One redraws an unchanged scene, the other changes its label before each draw.
struct Window {
    explicit Window(int width, int height)
        : host(Engine::Sdl::WindowOptions{"bench", width, height}, true),
          width(width),
          height(height) {
        // Only the resource folder is replaced; the other services stay those already current.
        Engine::Services services = Engine::Services::Current();
        services.resources =
            std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
        scoped = std::make_unique<Engine::ScopedServices>(services);
        Engine::Screen::SetResolution(width, height);
    }
    Engine::Sdl::SdlHost host;
    int width;
    int height;
    // Declared last, so it is destroyed first, while the host still exists.
    std::unique_ptr<Engine::ScopedServices> scoped;
};

void BM_DrawGalleryWarmCache(benchmark::State& state) {
    Window window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Engine::Scene scene;
    App::LoadGalleryScene(scene, *Engine::Services::Current().resources);
    // The scene is stepped once here and not in the loop, so each pass draws the same state.
    scene.Frame(1.0f / 60.0f);
    Engine::Sdl::CanvasRenderer renderer;
    renderer.Render(scene, window.width, window.height);  // the cache fills here
    // Waits for the first render's work, which would otherwise run into the first timed pass.
    glFinish();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Render(scene, window.width, window.height);
        glFinish();
    }
    state.counters["draw_calls"] = static_cast<double>(renderer.DrawCallsLastFrame());
    state.counters["textures"] = static_cast<double>(renderer.CachedTextures());
}
BENCHMARK(BM_DrawGalleryWarmCache)
    ->Args({540, 960})
    ->Args({1600, 900})
    ->Unit(benchmark::kMicrosecond);

void BM_DrawANewStringEachFrame(benchmark::State& state) {
    Window window(540, 960);
    Engine::Scene scene;
    Engine::GameObject& root = *scene.CreateObject("Canvas");
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::RectTransform>();
    Engine::GameObject& label = *root.CreateChild("Label");
    label.AddComponent<Engine::RectTransform>()->Pin({0.5f, 0.5f}, {900.0f, 120.0f});
    auto* text = label.AddComponent<Engine::Text>();
    text->fontSize = 60;
    Engine::Sdl::CanvasRenderer renderer;
    std::int64_t n = 0;
    for (auto _ : state) {
        // The number only grows, "Level 0 completed", then "Level 1 completed", so no pass repeats
        // an earlier string.
        text->text = "Level " + std::to_string(n++) + " completed";
        renderer.Render(scene, window.width, window.height);
        glFinish();
    }
}
BENCHMARK(BM_DrawANewStringEachFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
