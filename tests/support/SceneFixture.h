#pragma once

// The whole game scene on the tools' headless game, playing one level made from a board
// picture (see BoardFixture.h). Swipes arrive as pointer events on the board's input plane, as
// the window's mouse sends them. Header-only, so test programs that do not include it need
// none of the game's layers.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameScene.h"
#include "app/PlayTemplates.h"
#include "board/Direction.h"
#include "board/LevelWriter.h"
#include "board/Slot.h"
#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "play/InputManager.h"
#include "play/LevelMovement.h"
#include "play/UndoManager.h"
#include "presentation/GameFx.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "support/BoardFixture.h"
#include "support/RecordingAnalytics.h"
#include "support/TestServices.h"
#include "tools/HeadlessGame.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"

namespace TestSupport {

struct SceneLevel {
    std::string picture;
    std::string solutionString;
    int pointerCount = 0;
    // Levels in pack 1; the picture is level 1 of it.
    int packLevels = 2;
    // A one-level pack 2 that opens with one completed level; without it pack 1 is the last.
    bool secondPack = true;
    // The developer's debug menu and Edit object, as BURROW_DEBUG=1 gives them.
    bool debugTools = false;
    // More one-level packs after pack 2, locked behind more stars than the game has.
    int lockedPacks = 0;
};

class SceneFixture {
  public:
    using Direction = Tolvik::Data::Spatial::Direction;
    static constexpr float FRAME = App::HeadlessGame::FRAME_SECONDS;

    // Creatures walk unless `sharedAssets` gives them other movements.
    explicit SceneFixture(const SceneLevel& level, const Direction& facing = Direction::EAST(),
                          std::shared_ptr<Game::Assets::SharedAssets> sharedAssets = nullptr)
        : game(services.services),
          resources(game.Resources()),
          scene(game.scene),
          parts(game.parts) {
        Game::Levels::LevelBlueprint blueprint = BlueprintFromPicture(level.picture);
        blueprint.metadata.solutionString = level.solutionString;
        blueprint.metadata.pointerCount = level.pointerCount;
        game.AddLevelText({1, 1}, Game::Levels::LevelWriter::Write(blueprint));

        auto assets = sharedAssets ? std::move(sharedAssets) : TestSharedAssets();
        assets->selectionTemplate = App::Templates::SelectionMarkerTemplate();
        assets->levelCompletedParticles = App::Templates::LevelCompletedParticlesTemplate();
        assets->undoParticles = App::Templates::UndoParticlesTemplate();
        App::GameSceneSetup setup;
        setup.sharedAssets = assets;
        setup.theme = TestTheme();
        setup.analytics = analytics;
        setup.debugTools = level.debugTools;
        Game::Assets::LevelPack pack;
        pack.number = 1;
        pack.levelCount = level.packLevels;
        setup.progressConfiguration.levelPacks = {pack};
        if (level.secondPack) {
            Game::Assets::LevelPack second;
            second.number = 2;
            second.levelCount = 1;
            second.starsToUnlock = 1;
            setup.progressConfiguration.levelPacks.push_back(second);
        }
        for (int i = 0; i < level.lockedPacks; ++i) {
            Game::Assets::LevelPack locked;
            locked.number = static_cast<int>(setup.progressConfiguration.levelPacks.size()) + 1;
            locked.levelCount = 1;
            locked.starsToUnlock = 1000;
            setup.progressConfiguration.levelPacks.push_back(locked);
        }

        game.Start(setup, {1, 1});
        for (Game::Slots::Slot* slot : Cells()) {
            if (slot->HasCharacter()) {
                BoardFixture::Face(*slot->GetCharacter(), facing);
            }
        }
    }

    std::vector<Game::Slots::Slot*> Cells() const {
        std::vector<Game::Slots::Slot*> cells;
        for (Engine::GameObject* child : parts.slotsParent->Children()) {
            cells.push_back(child->GetComponent<Game::Slots::Slot>());
        }
        return cells;
    }
    Game::Slots::Slot& At(int x, int z) const {
        for (Game::Slots::Slot* slot : Cells()) {
            if (slot->x == x && slot->z == z) {
                return *slot;
            }
        }
        throw std::out_of_range("No cell at " + std::to_string(x) + "," + std::to_string(z));
    }

    // Pointer events on the input plane (nullptr target: off the surface); dispatched at
    // the start of the next frame.
    void Press(glm::vec3 at) { game.QueuePointer(Engine::PointerPhase::DOWN, at); }
    void Drag(glm::vec3 at) { game.QueuePointer(Engine::PointerPhase::DRAG, at); }
    void Release(glm::vec3 at, bool onSurface = true) {
        game.QueuePointer(Engine::PointerPhase::UP, at, onSurface);
    }
    // A press on the cell, a drag to its neighbour's centre, a release there; one frame.
    void Swipe(int x, int z, const Direction& direction) {
        const glm::vec3 from(static_cast<float>(x), 0.0f, static_cast<float>(z));
        Press(from);
        Drag(from + direction.ToVector3());
        Release(from + direction.ToVector3());
        game.Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.Frame();
        }
    }
    // Frames until the driver has no current move; the number of frames.
    int Settle(int maxFrames = 10000) { return game.Settle(maxFrames); }

    Game::Levels::LevelMovement& Driver() const { return *parts.levelMovement; }
    Game::Slots::InputManager& Input() const { return *parts.inputManager; }
    Game::UI::Game::GameMenu& Menu() const { return *parts.gameMenu; }
    Game::Undos::Core::UndoManager& Undo() const { return *parts.undoManager; }
    Game::Persistence::Progress& Record() const { return *parts.progress; }
    Tolvik::UI::Core::Menu* CurrentMenu() const { return parts.menus->GetCurrentMenu(); }
    const std::deque<std::string>& Sounds() const { return parts.fx->GetSoundSource()->History(); }

    Burrow::Testing::TestServices services;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    App::HeadlessGame game;
    // Level texts laid over the (empty) resources of the test services.
    const std::shared_ptr<App::OverlayResourceFolder>& resources;
    Engine::Scene& scene;
    App::GameScene& parts;
};

}  // namespace TestSupport
