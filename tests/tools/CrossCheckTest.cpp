// The compact board against the game: random swipes on random boards, played through the
// game scene on the tools' headless game (the shipped creature templates, swipes as pointer
// events on the input plane, the level movement driver) and through the compact model, with
// the two boards drawn as board pictures and compared after every swipe.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/BoardPicture.h"
#include "board/LevelWriter.h"
#include "platform/DirectoryResourceFolder.h"
#include "play/LevelMovement.h"
#include "solver/BlueprintLayout.h"
#include "solver/CompactBoard.h"
#include "solver/LevelGenerator.h"
#include "solver/SeededRandom.h"
#include "support/TestServices.h"
#include "tools/HeadlessGame.h"
#include "tools/SolveCommand.h"

namespace Game::Solver {
namespace {

using Levels::BoardPicture;

std::shared_ptr<Engine::DirectoryResourceFolder> Shipped() {
    return std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
}

Engine::Services ShippedServices() {
    Burrow::Testing::TestServices test;
    test.services.resources = Shipped();
    return test.services;
}

// One level in the game scene, as the replay tool plays it.
class GameLevel {
  public:
    explicit GameLevel(const Levels::LevelBlueprint& blueprint) : game(ShippedServices()) {
        App::GameSceneSetup setup = App::DefaultGameSceneSetup(*Shipped());
        game.AddLooseLevel(setup, Levels::LevelWriter::Write(blueprint));
        game.Start(setup, App::HeadlessGame::LooseLevel());
    }

    // Swipes as the window's mouse does and plays the move to its end; answers whether the
    // driver took the swipe.
    bool Swipe(int x, int z, int heading) {
        const App::MoveRecord record = game.Play({x, z, HEADING_NAMES[heading]});
        game.Frame();
        return record.accepted;
    }

    Levels::LevelPhase Phase() const { return game.parts.levelMovement->GetLastJudgedPhase(); }
    std::string Picture() const { return game.Picture(); }

  private:
    App::HeadlessGame game;
};

bool HasWall(const LevelLayout& layout, int x1, int z1, int x2, int z2) {
    for (const LevelLayout::Wall& wall : layout.walls) {
        if ((wall.x1 == x1 && wall.z1 == z1 && wall.x2 == x2 && wall.z2 == z2) ||
            (wall.x1 == x2 && wall.z1 == z2 && wall.x2 == x1 && wall.z2 == z1)) {
            return true;
        }
    }
    return false;
}

// The compact model's position in the board picture, as the game's board is drawn.
std::string Picture(const CompactBoard& board, const LevelLayout& layout, const Position& p) {
    std::vector<BoardPicture::Cell> cells;
    for (int z = 0; z < board.Height(); ++z) {
        for (int x = 0; x < board.Width(); ++x) {
            const int cell = board.Cell(x, z);
            BoardPicture::Cell drawn;
            drawn.x = x;
            drawn.z = z;
            drawn.platform = board.HasPlatform(cell);
            drawn.goal = (board.GoalBit(cell) & p.openGoals) != 0;
            const Occupant o = p.cells[cell];
            if (IsCharacter(o)) {
                drawn.character = static_cast<Levels::CharacterType>(TypeOf(o));
            } else if (IsEgg(o)) {
                drawn.egg = static_cast<Levels::CharacterType>(TypeOf(o));
            }
            drawn.wallEast = HasWall(layout, x, z, x + 1, z);
            drawn.wallSouth = HasWall(layout, x, z - 1, x, z);
            cells.push_back(drawn);
        }
    }
    return BoardPicture::Print(cells, "  ");
}

struct Played {
    int swipes = 0;
    std::set<int> kinds;
};

// Random boards of the generator, each played for up to `swipesPerBoard` swipes in both.
void PlayRandomBoards(const GeneratorOptions& options, int boards, int swipesPerBoard,
                      Played& played) {
    const KindRules rules = App::ShippedKindRules(*Shipped());
    Testing::SeededRandom random(11);
    LevelGenerator generator(random, options);
    for (int b = 0; b < boards; ++b) {
        const LevelLayout layout = generator.Propose();
        for (const auto* pieces : {&layout.characters, &layout.eggs}) {
            for (const LevelLayout::Piece& piece : *pieces) {
                played.kinds.insert(piece.type);
            }
        }
        const CompactBoard board(layout, rules);
        GameLevel game(BlueprintOf(layout));
        Position model = board.InitialPosition();
        ASSERT_EQ(game.Picture(), Picture(board, layout, model)) << "board " << b;
        Outcome out = board.MakeOutcome();
        for (int s = 0; s < swipesPerBoard; ++s) {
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
            const std::string before = Picture(board, layout, model);
            board.Plan(model, cell, heading, out);
            CompactBoard::Apply(model, out);
            const CompactBoard::Phase phase = CompactBoard::Judge(model, out);

            ASSERT_TRUE(game.Swipe(board.X(cell), board.Z(cell), heading));
            ++played.swipes;
            const std::string where =
                "board " + std::to_string(b) + ", swipe " + std::to_string(board.X(cell)) + "," +
                std::to_string(board.Z(cell)) + "," + HEADING_NAMES[heading] + " on\n" + before;
            ASSERT_EQ(game.Picture(), Picture(board, layout, model)) << where;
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
}

TEST(CompactBoardCrossCheck, RandomSwipesMatchTheGame) {
    GeneratorOptions options;
    options.maxWidth = 4;
    options.maxHeight = 4;
    options.minCreatures = 2;
    options.maxCreatures = 4;
    options.maxEggs = 2;
    options.maxWalls = 4;
    Played played;
    PlayRandomBoards(options, 150, 12, played);
    EXPECT_GT(played.swipes, 600) << played.swipes;
}

// Larger boards, more creatures of every kind and longer games: retreat chains, pushed rows,
// flights over several cells and hatchings that only room allows.
TEST(CompactBoardCrossCheck, FiveByFiveAndSixBySixBoardsWithEveryKindMatchTheGame) {
    Played played;
    for (const int side : {5, 6}) {
        SCOPED_TRACE(std::to_string(side) + " by " + std::to_string(side));
        GeneratorOptions options;
        options.minWidth = side;
        options.maxWidth = side;
        options.minHeight = side;
        options.maxHeight = side;
        options.minCreatures = 3;
        options.maxCreatures = side + 1;
        options.maxEggs = 3;
        options.maxGoals = 3;
        options.maxWalls = side;
        PlayRandomBoards(options, 60, 20, played);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_GT(played.swipes, 1000) << played.swipes;
    EXPECT_EQ(played.kinds.size(), static_cast<std::size_t>(Levels::CHARACTER_TYPE_COUNT))
        << "not every creature kind stood on the boards";
}

}  // namespace
}  // namespace Game::Solver
