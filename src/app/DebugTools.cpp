// The debug menu's tree, templates and actions, and the Edit object's accessors.
#include "app/DebugTools.h"

#include <cstdlib>
#include <string>

#include "app/GameScene.h"
#include "app/UiStyle.h"
#include "app/UiTemplates.h"
#include "board/LevelPopulator.h"
#include "foundation/PrefConstants.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "play/LevelStarter.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/CoinInventory.h"
#include "ui/GameMenu.h"

namespace Game::Debugging {

using Tolvik::Levels::Core::LevelId;

// Runs the developer's debug menu and publishes parts of the scene through a tagged object.
// DebugTools builds both by copying references out of GameScene, so those must be filled in before
// it is called. Each leaf of the menu tree carries an identifier, which Act compares as text; one
// it does not know does nothing. The static accessors of Edit all start from a tag lookup in the
// active scene.
void GameDebugMenu::Act(const Tolvik::Debugging::DebugLeafNode& leaf) {
    // Copied by value, so the id stays that of the level in play when the action began, whatever
    // the calls below do to the current level.
    const LevelId id = currentLevel->id;
    if (leaf.identifier == "complete") {
        progress->LevelCompleted(id, true, false);
        levelStarter->ChangeToNextLevel();
    } else if (leaf.identifier == "next" || leaf.identifier == "previous") {
        // The pack number is kept, so stepping never crosses into another pack: from level 7,
        // "next" gives 8 and "previous" gives 6.
        const LevelId to(id.packNo, id.levelNo + (leaf.identifier == "next" ? 1 : -1));
        // From level 1, "previous" gives 0, which the first test rejects before LevelExists is
        // asked. A rejected step leaves the current level running.
        if (to.levelNo >= 1 && progress->LevelExists(to)) {
            levelStarter->StartAsNewLevel(to);
        }
    } else if (leaf.identifier == "restart") {
        levelStarter->Restart();
    } else if (leaf.identifier == "coins" && !leaf.inputs.empty()) {
        // atoi turns "100" into 100, and text that does not start with a number into 0.
        progress->AddCoins(std::atoi(leaf.inputs.front().c_str()));
        // The coins are added whether or not there is a counter; it is told afterwards, when the
        // new total is in place.
        if (auto* counter = coinInventory.Get()) {
            counter->AnimateIfCoinsChanged();
        }
    }
}

// Gives null if there is no active scene, no tagged object or no Edit component on it. Nothing is
// cached, so the answer follows a change of scene.
Edit* Edit::Get() {
    Engine::Scene* scene = Engine::Scene::Active();
    Engine::GameObject* object =
        scene ? scene->FindWithTag(Tolvik::Constants::TolvikTags::EDIT) : nullptr;
    return object ? object->GetComponent<Edit>() : nullptr;
}

// Null can come from a missing Edit or from an empty reference in it, so callers must test the
// result. The accessors below that return a Ref's target work the same way.
Levels::LevelStarter* Edit::LevelStarter() {
    Edit* edit = Get();
    return edit ? edit->levelStarter.Get() : nullptr;
}
Engine::GameObject* Edit::SlotsParent() {
    Edit* edit = Get();
    return edit ? edit->slotsParent.Get() : nullptr;
}
Engine::GameObject* Edit::WallsParent() {
    Edit* edit = Get();
    return edit ? edit->wallsParent.Get() : nullptr;
}
Engine::GameObject* Edit::CharactersParent() {
    Edit* edit = Get();
    return edit ? edit->charactersParent.Get() : nullptr;
}
Engine::GameObject* Edit::EggsParent() {
    Edit* edit = Get();
    return edit ? edit->eggsParent.Get() : nullptr;
}
UI::Game::MovesLeft* Edit::MovesLeft() {
    Edit* edit = Get();
    return edit ? edit->movesLeft.Get() : nullptr;
}
Tolvik::Assets::Texts::Components::LocalizedTemplateText* Edit::CurrentLevelText() {
    Edit* edit = Get();
    return edit ? edit->currentLevelText.Get() : nullptr;
}
// Points into the Edit component itself, so the pointer must not be kept beyond the component's
// life.
const Assets::Theme* Edit::Theme() {
    Edit* edit = Get();
    return edit ? &edit->theme : nullptr;
}
Persistence::Progress* Edit::Progress() {
    Edit* edit = Get();
    return edit ? edit->progress.Get() : nullptr;
}
// The component keeps the shared ownership; the raw pointer does not prolong the life of the
// assets.
const Assets::SharedAssets* Edit::A() {
    Edit* edit = Get();
    return edit ? edit->sharedAssets.get() : nullptr;
}

}  // namespace Game::Debugging

namespace App {

using Engine::GameObject;
using Engine::KeyCode;
using Tolvik::Debugging::DebugLeafNode;
using Tolvik::Debugging::DebugParentNode;

// Only the exact text "1" counts: "true" or "01" leaves the tools off. The null test must come
// first, as a std::string cannot be built from a null pointer.
bool DebugToolsRequested() {
    const char* value = std::getenv("BURROW_DEBUG");
    return value != nullptr && std::string(value) == "1";
}

namespace {

// A row of the panel: a heading, or a button with its label.
Engine::Template Row(const UiStyle& style, bool button) {
    // The style is captured by copy, so the template does not depend on the caller's object when
    // it is used later.
    return Engine::Template(
        button ? "Debug Button" : "Debug Heading", [style, button](GameObject& root) {
            Engine::RectTransform& rect = Ui::Rect(root);
            rect.Pin({0.0f, 1.0f}, {460.0f, 96.0f}, {0.0f, 0.0f});
            // With anchor and pivot both at (0, 1), a row is positioned by the same corner it is
            // anchored to.
            rect.pivot = {0.0f, 1.0f};
            if (button) {
                Engine::Image& face = Ui::Panel(root, style.Color("panel"), style.buttonRadius);
                root.AddComponent<Engine::Button>()->targetGraphic = &face;
            }
            Ui::FittedLabel(Ui::Stretched(root, "Label", {20.0f, 4.0f, 20.0f, 4.0f}), style, "",
                            button ? style.bodySize : style.headingSize, style.captionSize,
                            style.Color(button ? "text" : "textOnDark"),
                            Engine::TextAnchor::MIDDLE_LEFT);
        });
}

DebugLeafNode Leaf(const std::string& text, const std::string& identifier, KeyCode key,
                   std::vector<std::string> inputs = {}) {
    DebugLeafNode leaf;
    leaf.text = text;
    leaf.identifier = identifier;
    leaf.quickKey = key;
    leaf.inputs = std::move(inputs);
    return leaf;
}

}  // namespace

void DebugTools(Engine::Scene& scene, GameObject& canvas, const GameSceneSetup& setup,
                const UiStyle& style, GameScene& parts) {
    GameObject& object =
        Ui::Placed(canvas, "Debug Menu", {0.0f, 1.0f}, {500.0f, 1200.0f}, {30.0f, -220.0f});
    auto* debug = object.AddComponent<Game::Debugging::GameDebugMenu>();
    debug->progress = parts.progress;
    debug->currentLevel = parts.currentLevel;
    debug->levelStarter = parts.levelStarter;
    debug->coinInventory = parts.coinInventory;
    debug->spacing = 170.0f;
    debug->headingTemplate = Row(style, false);
    debug->textButtonTemplate = Row(style, true);
    // Developer keys, clear of the player's (Z, U, R, H, N, Tab, the arrows, digits).
    DebugParentNode level;
    level.text = "Level";
    // The key named in each label is plain text; change it together with the KeyCode beside it.
    // The second string must match one that Act compares against.
    level.children = {Leaf("F2  complete, then next", "complete", KeyCode::F2),
                      Leaf("F3  previous level", "previous", KeyCode::F3),
                      Leaf("F4  next level", "next", KeyCode::F4),
                      Leaf("F5  restart", "restart", KeyCode::F5)};
    DebugParentNode coins;
    coins.text = "Coins";
    coins.children = {Leaf("F6  +100 coins", "coins", KeyCode::F6, {"100"})};
    // The nodes are copied here, so their children must be complete by now; later additions to the
    // local variables would not reach the menu.
    debug->tree.children = {level, coins};

    GameObject& edit = *scene.CreateObject("Edit");
    // Edit::Get finds the object by this tag; without it every accessor returns null.
    edit.SetTag(Tolvik::Constants::TolvikTags::EDIT);
    auto* fields = edit.AddComponent<Game::Debugging::Edit>();
    fields->levelStarter = parts.levelStarter;
    fields->slotsParent = parts.slotsParent;
    // Without a populator the three parents stay unset, and their accessors return null.
    if (auto* populator = parts.populator.Get()) {
        fields->wallsParent = populator->wallsParent;
        fields->charactersParent = populator->charactersParent;
        fields->eggsParent = populator->eggsParent;
    }
    fields->movesLeft = parts.movesLeft;
    if (auto* menu = parts.gameMenu.Get()) {
        fields->currentLevelText = menu->currentLevelText;
    }
    fields->theme = setup.theme;
    fields->progress = parts.progress;
    fields->sharedAssets = setup.sharedAssets;
}

}  // namespace App
