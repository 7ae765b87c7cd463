// The compact board against the game: random swipes on random small boards, played through the
// game scene (the shipped creature templates, swipes as pointer events on the input plane, the
// level movement driver) and through the compact model, with the boards compared after every
// swipe.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "tools/SolveCommand.h"
#include "board/Direction.h"
#include "board/LevelReader.h"
#include "board/LevelWriter.h"
#include "board/Slot.h"
#include "board/Character.h"
#include "board/Egg.h"
#include "play/LevelMovement.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "solver/BlueprintLayout.h"
#include "solver/CompactBoard.h"
#include "solver/LevelGenerator.h"
#include "solver/SeededRandom.h"
#include "support/TestServices.h"

namespace Game::Solver {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The shipped asset records with one extra level file on top.
class OverlayResources : public Engine::ResourceFolder {
  public:
    explicit OverlayResources(std::shared_ptr<Engine::ResourceFolder> base)
        : base(std::move(base)) {}
    void Add(const std::string& path, std::string text) { texts[path] = std::move(text); }
    std::optional<std::string> ReadText(const std::string& path) const override {
        if (auto found = texts.find(path); found != texts.end()) {
            return found->second;
        }
        return base->ReadText(path);
    }
    std::string Describe() const override { return base->Describe(); }

  private:
    std::shared_ptr<Engine::ResourceFolder> base;
    std::map<std::string, std::string> texts;
};

const Tolvik::Data::Spatial::Direction& DirectionOf(int heading) {
    using Tolvik::Data::Spatial::Direction;
    switch (heading) {
        case NORTH:
            return Direction::NORTH();
        case WEST:
            return Direction::WEST();
        case EAST:
            return Direction::EAST();
        default:
            return Direction::SOUTH();
    }
}

// One level in the game scene, as the replay tool plays it.
class GameLevel {
  public:
    explicit GameLevel(const Levels::LevelBlueprint& blueprint) : scoped(Install()) {
        resources->Add("Levels/0/1", Levels::LevelWriter::Write(blueprint));
        App::GameSceneSetup setup = App::DefaultGameSceneSetup(*shipped);
        Assets::LevelPack pack;
        pack.number = 0;
        pack.levelCount = 1;
        setup.progressConfiguration.levelPacks.push_back(pack);
        parts = App::LoadGameScene(scene, setup);
        parts.currentLevel->ChangeTo({0, 1});
        scene.Frame(FRAME);
    }
    ~GameLevel() {
        if (auto* progress = parts.progress.Get()) {
            progress->Quit();
        }
    }

    // Swipes as the window's mouse does and plays the move to its end; answers whether the
    // driver took the swipe.
    bool Swipe(int x, int z, int heading) {
        bool started = false;
        parts.levelMovement->SetMoveStartedListener(
            [&](const Moves::Core::Move&) { started = true; });
        const glm::vec3 press(static_cast<float>(x), 0.0f, static_cast<float>(z));
        const glm::vec3 target = press + DirectionOf(heading).ToVector3();
        Engine::Input& input = scene.GetInput();
        input.QueuePointerHit(Engine::PointerPhase::DOWN, parts.inputPlaneObject.Get(), press);
        input.QueuePointerHit(Engine::PointerPhase::DRAG, parts.inputPlaneObject.Get(), target);
        input.QueuePointerHit(Engine::PointerPhase::UP, parts.inputPlaneObject.Get(), target);
        scene.Frame(FRAME);
        for (int frames = 0; parts.levelMovement->GetCurrentMove() != nullptr && frames < 2000;
             ++frames) {
            scene.Frame(FRAME);
        }
        scene.Frame(FRAME);
        return started;
    }

    Levels::LevelPhase Phase() const { return parts.levelMovement->GetLastJudgedPhase(); }

    // The board in the compact model's form.
    Position Read(const CompactBoard& board) const {
        Position p;
        p.cells.assign(static_cast<std::size_t>(board.Width() * board.Height()), EMPTY);
        for (Engine::GameObject* child : parts.slotsParent->Children()) {
            const auto* slot = child->GetComponent<Slots::Slot>();
            const int cell = board.Cell(slot->x, slot->z);
            if (slot->HasCharacter()) {
                p.cells[cell] = CharacterOccupant(static_cast<int>(slot->GetCharacter()->type));
            } else if (slot->HasEgg()) {
                p.cells[cell] = EggOccupant(static_cast<int>(slot->GetEgg()->characterType));
            }
            if (slot->HasGoal()) {
                p.openGoals |= board.GoalBit(cell);
            }
        }
        return p;
    }

  private:
    Engine::Services Install() {
        services.services.resources = resources;
        return services.services;
    }

    Burrow::Testing::TestServices services;
    std::shared_ptr<Engine::DirectoryResourceFolder> shipped =
        std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
    std::shared_ptr<OverlayResources> resources = std::make_shared<OverlayResources>(shipped);
    Engine::ScopedServices scoped;
    Engine::Scene scene;
    App::GameScene parts;
};

std::string Text(const CompactBoard& board, const Position& p) {
    std::string text;
    for (int z = board.Height() - 2; z >= 1; --z) {
        for (int x = 1; x <= board.Width() - 2; ++x) {
            const int cell = board.Cell(x, z);
            const Occupant o = p.cells[cell];
            if (!board.HasPlatform(cell)) {
                text += ' ';
            } else if (o != EMPTY) {
                text += static_cast<char>((IsEgg(o) ? 'a' : 'A') + TypeOf(o));
            } else {
                text += (board.GoalBit(cell) & p.openGoals) ? 'o' : '.';
            }
        }
        text += '\n';
    }
    return text;
}

TEST(CompactBoardCrossCheck, RandomSwipesMatchTheGame) {
    const Engine::DirectoryResourceFolder assets(BURROW_SOURCE_ASSETS);
    const KindRules rules = App::ShippedKindRules(assets);
    Testing::SeededRandom random(11);
    GeneratorOptions options;
    options.maxWidth = 4;
    options.maxHeight = 4;
    options.minCreatures = 2;
    options.maxCreatures = 4;
    options.maxEggs = 2;
    options.maxWalls = 4;
    LevelGenerator generator(random, options);
    int swipes = 0;
    for (int b = 0; b < 150; ++b) {
        const LevelLayout layout = generator.Propose();
        const CompactBoard board(layout, rules);
        GameLevel game(BlueprintOf(layout));
        Position model = board.InitialPosition();
        ASSERT_EQ(Text(board, game.Read(board)), Text(board, model)) << "board " << b;
        Outcome out = board.MakeOutcome();
        for (int s = 0; s < 12; ++s) {
            // Mostly swipes that keep the level going, so that boards get played for a while;
            // now and then any swipe, to see falls and completions too.
            std::vector<std::pair<int, int>> all;
            std::vector<std::pair<int, int>> going;
            for (int cell : board.PlatformCells()) {
                if (!IsCharacter(model.cells[cell])) {
                    continue;
                }
                for (int heading = 0; heading < 4; ++heading) {
                    all.emplace_back(cell, heading);
                    Position after = model;
                    board.Plan(after, cell, heading, out);
                    CompactBoard::Apply(after, out);
                    if (CompactBoard::Judge(after, out) == CompactBoard::Phase::ONGOING) {
                        going.emplace_back(cell, heading);
                    }
                }
            }
            const auto& pool = (!going.empty() && random.Range(0, 10) < 8) ? going : all;
            const auto [cell, heading] = pool[random.Range(0, static_cast<int>(pool.size()))];
            const std::string before = Text(board, model);
            board.Plan(model, cell, heading, out);
            CompactBoard::Apply(model, out);
            const CompactBoard::Phase phase = CompactBoard::Judge(model, out);

            ASSERT_TRUE(game.Swipe(board.X(cell), board.Z(cell), heading));
            ++swipes;
            const std::string where =
                "board " + std::to_string(b) + ", swipe " + std::to_string(board.X(cell)) + "," +
                std::to_string(board.Z(cell)) + "," + HEADING_NAMES[heading] + " on\n" + before;
            ASSERT_EQ(Text(board, game.Read(board)), Text(board, model)) << where;
            if (out.Changes()) {
                const Levels::LevelPhase expected =
                    phase == CompactBoard::Phase::COMPLETED ? Levels::LevelPhase::LEVEL_COMPLETED
                    : phase == CompactBoard::Phase::DEATH   ? Levels::LevelPhase::DEATH
                                                            : Levels::LevelPhase::ONGOING;
                ASSERT_EQ(game.Phase(), expected) << where;
            }
            if (phase != CompactBoard::Phase::ONGOING) {
                break;
            }
        }
    }
    EXPECT_GT(swipes, 600) << swipes;
}

}  // namespace
}  // namespace Game::Solver
