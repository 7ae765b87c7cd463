// The loader scene's description: a canvas with the backdrop, the title and "Loading…", and
// the loader that asks for the game scene.
#include "app/LoaderScene.h"

#include <memory>

#include "app/UiStyle.h"
#include "app/UiTemplates.h"
#include "foundation/DelayedSceneLoader.h"
#include "localization/TextAssets.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/AssetText.h"

namespace App {

// Style and texts are read here, before the scene is registered, and the builder captures them as
// shared pointers by value. It can therefore run after this function has returned without reading
// the resources again.
void LoadLoaderScene(Engine::Scene& scene, const Engine::ResourceFolder& resources,
                     LoaderSceneSetup setup) {
    auto style = LoadUiStyle(resources);
    auto texts = std::make_shared<const Tolvik::Assets::Texts::Core::TextAssets>(
        Tolvik::Assets::Texts::Core::TextAssets::Load(resources));
    scene.RegisterScene(LOADER_SCENE_NAME, [style, texts, setup](Engine::Scene& target) {
        // appSettings is optional, and calling an empty std::function would throw.
        if (setup.appSettings) {
            setup.appSettings(target);
        }
        Engine::GameObject& canvas = *target.CreateObject("Canvas");
        Ui::CanvasOn(canvas, *style);
        Engine::GameObject& page = Ui::Stretched(canvas, "Loading");
        Ui::Panel(page, style->Color("backdrop"), 0.0f);
        Engine::Text& title = Ui::FittedLabel(
            Ui::Placed(page, "Title", {0.5f, 0.5f}, {900.0f, 160.0f}, {0.0f, 60.0f}), *style, "",
            style->titleSize + 32, style->headingSize, style->Color("textOnDark"));
        title.fontStyle = Engine::FontStyle::BOLD;
        // The label is made with an empty string; its words come from the asset given to
        // AssetText.
        title.gameObject()->AddComponent<Tolvik::Assets::Texts::Components::AssetText>()->asset =
            texts->Get("main.title");
        Engine::Text& loading = Ui::FittedLabel(
            Ui::Placed(page, "Loading", {0.5f, 0.5f}, {900.0f, 90.0f}, {0.0f, -80.0f}), *style, "",
            style->bodySize, style->smallSize, style->Color("textMuted"));
        loading.gameObject()->AddComponent<Tolvik::Assets::Texts::Components::AssetText>()->asset =
            texts->Get("common.loading");
        auto* loader = target.CreateObject("Scene Loader")
                           ->AddComponent<Tolvik::Loading::DelayedSceneLoader>();
        // The setup holds this name as a plain pointer, so a caller who replaces the default must
        // keep the characters alive for as long as the builder can run.
        loader->sceneToLoad = setup.sceneToLoad;
        loader->delay = setup.delay;
    });
    // The scene is loaded by name, so its registration has to come first.
    scene.LoadScene(LOADER_SCENE_NAME);
}

}  // namespace App
