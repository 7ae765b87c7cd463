#pragma once

// The whole game scene, built by the same assembly as the game, playing one level made from a
// board picture (see BoardFixture.h). Swipes arrive as pointer events on the board's input
// plane, as the window's mouse sends them. Header-only, so test programs that do not include
// it need none of the game's layers.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameScene.h"
#include "app/PlayTemplates.h"
#include "board/Direction.h"
#include "board/LevelReader.h"
#include "board/LevelWriter.h"
#include "board/Slot.h"
#include "play/LevelMovement.h"
#include "play/UndoManager.h"
#include "platform/AudioSource.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/Scene.h"
#include "progress/CurrentLevel.h"
#include "play/InputManager.h"
#include "presentation/GameFx.h"
#include "progress/Progress.h"
#include "support/BoardFixture.h"
#include "support/TestServices.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"

namespace TestSupport {

// Keeps every analytics event, as "name level_index key=value ...".
class RecordingAnalytics : public Game::Tracking::AnalyticsService {
  public:
    void LevelComplete(std::int32_t levelIndex,
                       const Game::Tracking::AnalyticsParameters& parameters) override {
        events.push_back(Line("level_complete", levelIndex, parameters));
    }
    void LevelSkip(std::int32_t levelIndex,
                   const Game::Tracking::AnalyticsParameters& parameters) override {
        events.push_back(Line("level_skip", levelIndex, parameters));
    }
    void CustomEvent(const std::string& eventName,
                     const Game::Tracking::AnalyticsParameters& parameters) override {
        events.push_back(Line(eventName, -1, parameters));
    }

    std::vector<std::string> events;

  private:
    static std::string Line(const std::string& name, std::int32_t index,
                            const Game::Tracking::AnalyticsParameters& parameters) {
        std::string line = name;
        if (index >= 0) {
            line += " " + std::to_string(index);
        }
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=";
            if (const auto* text = std::get_if<std::string>(&value)) {
                line += *text;
            } else if (const auto* small = std::get_if<std::int32_t>(&value)) {
                line += std::to_string(*small);
            } else {
                line += std::to_string(std::get<std::int64_t>(value));
            }
        }
        return line;
    }
};

struct SceneLevel {
    std::string picture;
    std::string solutionString;
    int pointerCount = 0;
    // Levels in pack 1; the picture is level 1 of it.
    int packLevels = 2;
    // A one-level pack 2 that opens with one completed level; without it pack 1 is the last.
    bool secondPack = true;
};

class SceneFixture {
  public:
    using Direction = Tolvik::Data::Spatial::Direction;
    static constexpr float FRAME = 1.0f / 60.0f;

    // Creatures walk unless `sharedAssets` gives them other movements.
    explicit SceneFixture(const SceneLevel& level, const Direction& facing = Direction::EAST(),
                          std::shared_ptr<Game::Assets::SharedAssets> sharedAssets = nullptr)
        : scoped(Install()) {
        Game::Levels::LevelBlueprint blueprint = BlueprintFromPicture(level.picture);
        blueprint.metadata.solutionString = level.solutionString;
        blueprint.metadata.pointerCount = level.pointerCount;
        resources->Add("Levels/1/1", Game::Levels::LevelWriter::Write(blueprint));

        auto assets = sharedAssets ? std::move(sharedAssets) : TestSharedAssets();
        assets->selectionTemplate = App::Templates::SelectionMarkerTemplate();
        assets->levelCompletedParticles = App::Templates::LevelCompletedParticlesTemplate();
        assets->undoParticles = App::Templates::UndoParticlesTemplate();
        App::GameSceneSetup setup;
        setup.sharedAssets = assets;
        setup.theme = TestTheme();
        setup.analytics = analytics;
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

        parts = App::LoadGameScene(scene, setup);
        parts.currentLevel->ChangeTo({1, 1});
        scene.Frame(FRAME);  // the level starts at the first frame
        for (Game::Slots::Slot* slot : Cells()) {
            if (slot->HasCharacter()) {
                BoardFixture::Face(*slot->GetCharacter(), facing);
            }
        }
    }

    ~SceneFixture() {
        if (auto* progress = parts.progress.Get()) {
            progress->Quit();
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
    void Press(glm::vec3 at) { Queue(Engine::PointerPhase::DOWN, at); }
    void Drag(glm::vec3 at) { Queue(Engine::PointerPhase::DRAG, at); }
    void Release(glm::vec3 at, bool onSurface = true) {
        Queue(Engine::PointerPhase::UP, at, onSurface);
    }
    // A press on the cell, a drag to its neighbour's centre, a release there; one frame.
    void Swipe(int x, int z, const Direction& direction) {
        const glm::vec3 from(static_cast<float>(x), 0.0f, static_cast<float>(z));
        Press(from);
        Drag(from + direction.ToVector3());
        Release(from + direction.ToVector3());
        scene.Frame(FRAME);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Frame(FRAME);
        }
    }
    // Frames until the driver has no current move; the number of frames.
    int Settle(int maxFrames = 10000) {
        int frames = 0;
        while (parts.levelMovement->GetCurrentMove() != nullptr && frames < maxFrames) {
            scene.Frame(FRAME);
            ++frames;
        }
        return frames;
    }

    Game::Levels::LevelMovement& Driver() const { return *parts.levelMovement; }
    Game::Slots::InputManager& Input() const { return *parts.inputManager; }
    Game::UI::Game::GameMenu& Menu() const { return *parts.gameMenu; }
    Game::Undos::Core::UndoManager& Undo() const { return *parts.undoManager; }
    Game::Persistence::Progress& Record() const { return *parts.progress; }
    Tolvik::UI::Core::Menu* CurrentMenu() const { return parts.menus->GetCurrentMenu(); }
    const std::deque<std::string>& Sounds() const { return parts.fx->GetSoundSource()->History(); }

    Burrow::Testing::TestServices services;
    std::shared_ptr<Engine::MemoryResourceFolder> resources =
        std::make_shared<Engine::MemoryResourceFolder>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();

  private:
    Engine::Services Install() {
        services.services.resources = resources;
        return services.services;
    }
    void Queue(Engine::PointerPhase phase, glm::vec3 at, bool onSurface = true) {
        scene.GetInput().QueuePointerHit(phase, onSurface ? parts.inputPlaneObject.Get() : nullptr,
                                         at);
    }

    Engine::ScopedServices scoped;

  public:
    Engine::Scene scene;
    App::GameScene parts;
};

}  // namespace TestSupport
