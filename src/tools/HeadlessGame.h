// The game scene without a window, as the tools and the scene tests play a level on it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "app/GameScene.h"
#include "app/PlayerMoves.h"
#include "board/LevelBlueprint.h"
#include "board/LevelId.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace Game::Slots {
class Slot;
}

namespace App {

// What one sequence of a move did.
struct SequenceRecord {
    std::string kind;
    int type = 0;
    int originX = 0, originZ = 0, destinationX = 0, destinationZ = 0;
    std::vector<std::string> legs;
};

// What one swipe, or one press of undo or restart, did.
struct MoveRecord {
    std::string move;
    // A press of undo or restart: it has a phase and a counter, no sequences.
    bool undo = false;
    bool restart = false;
    bool accepted = false;
    std::string reason;
    bool counts = false;
    std::vector<SequenceRecord> sequences;
    std::string phase;
    int movesLeft = 0;
};

// What stands on the board: open goals, creatures and eggs, column by column.
struct BoardRecord {
    std::vector<std::pair<int, int>> openGoals;
    struct Entity {
        int x, z, type;
    };
    std::vector<Entity> characters;
    std::vector<Entity> eggs;
};

// A level read for a headless game: a shipped level, or a level file outside the packs.
struct HeadlessLevel {
    Tolvik::Levels::Core::LevelId id;
    Game::Levels::LevelBlueprint blueprint;
    // "level 2-6", or the path of the file.
    std::string source;
    // Read from a file: played as HeadlessGame::LooseLevel(), from this text.
    bool loose = false;
    std::string text;
};

// The resource folder of a headless game: level texts of its own over another folder.
class OverlayResourceFolder : public Engine::ResourceFolder {
  public:
    explicit OverlayResourceFolder(std::shared_ptr<Engine::ResourceFolder> base)
        : base(std::move(base)) {}
    void Add(const std::string& path, std::string text) { texts[path] = std::move(text); }
    std::optional<std::string> ReadText(const std::string& path) const override;
    std::string Describe() const override;

  private:
    std::shared_ptr<Engine::ResourceFolder> base;
    std::map<std::string, std::string> texts;
};

// One level played through the game scene that the window plays, built by the same assembly,
// with the services it is given (the tools' keep saves and settings in memory). Swipes arrive
// as pointer events on the board's input plane, as the window's mouse sends them.
class HeadlessGame {
  public:
    using LevelId = Tolvik::Levels::Core::LevelId;

    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    // No move of a real level plays for minutes; a move that does not settle is a fault.
    static constexpr int MAX_FRAMES_PER_MOVE = 60 * 60 * 5;
    // A level file given by path is played as level 1 of a pack 0 that exists only in the run.
    static LevelId LooseLevel() { return {0, 1}; }

    // Installs `services` for the life of the game, with a layer over their resource folder
    // that can hold level texts of its own. Nothing is built yet.
    explicit HeadlessGame(Engine::Services services);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // A shipped level from the resource folder, or a level file; throws LevelFormatError for
    // bad level data, naming the level or the file.
    static HeadlessLevel LoadShipped(const LevelId& id);
    static HeadlessLevel LoadFile(const std::string& path);

    // The level's text under its resource path, over what the resource folder has there.
    void AddLevelText(const LevelId& id, std::string text);
    // The level as LooseLevel(), with its one-level pack added to the setup.
    void AddLooseLevel(GameSceneSetup& setup, std::string text);
    // Builds the game scene and starts the level at the first frame. Called again, it keeps the
    // scene and starts the level as a new game would: a fresh progress record, the in-game
    // menu, the level's first frame.
    void Start(const GameSceneSetup& setup, const LevelId& level);
    // The same for a level loaded above; a loose one gets its text and pack first.
    void Start(GameSceneSetup setup, const HeadlessLevel& level);

    // One swipe, or a press of undo or restart, played to its end.
    MoveRecord Play(const ReplaySwipe& swipe);
    // Waits until the progress writer has written every save asked for.
    void FlushSaves();

    // A pointer event on the input plane (off it when `onSurface` is false), dispatched at the
    // start of the next frame.
    void QueuePointer(Engine::PointerPhase phase, const glm::vec3& at, bool onSurface = true);
    void Frame();
    // Frames until the driver has no current move, at most `maxFrames`; the number of frames.
    int Settle(int maxFrames = MAX_FRAMES_PER_MOVE);

    // The board's cells, column by column (x ascending, then z).
    std::vector<Game::Slots::Slot*> Cells() const;
    BoardRecord Board() const;
    // The board picture, each line indented by two blanks.
    std::string Picture() const;
    std::string Phase() const;
    int MovesLeft() const;

    static nlohmann::ordered_json ToJson(const MoveRecord& record);
    static nlohmann::ordered_json ToJson(const BoardRecord& board);
    // {"moves": [...], "phase": ..., "movesLeft": ..., "board": {...}}: a whole game.
    static nlohmann::ordered_json ToJson(const std::vector<MoveRecord>& moves,
                                         const std::string& phase, int movesLeft,
                                         const BoardRecord& board);
    // "1,1,E: played; character SNAIL 1,1 -> 2,1 WALK; ONGOING, 3 moves left".
    static std::string DescribeForText(const MoveRecord& record);

    const std::shared_ptr<OverlayResourceFolder>& Resources() const { return resources; }
    // The services installed, to seed the random source between games, say.
    const Engine::Services& Services() const { return services; }

    // How swipes reach the board; pointer events by default.
    SwipeInput input = &QueueSwipe;
    // The frame time while a move plays out. Moves are planned whole at the swipe, so longer
    // frames change no outcome, only how many frames a move takes.
    float settleSeconds = FRAME_SECONDS;

  private:
    MoveRecord PlaySwipe(const ReplaySwipe& swipe);
    MoveRecord PlayPress(bool restart);

    std::shared_ptr<OverlayResourceFolder> resources;
    Engine::Services services;
    Engine::ScopedServices scoped;

  public:
    Engine::Scene scene;
    GameScene parts;

  private:
    // What the driver reported about the move it started last.
    std::vector<SequenceRecord> captured;
    bool started = false;
    bool counts = false;
    bool built = false;
};

}  // namespace App
