// Arrows to grid directions and the reading order of the creatures, under cameras that look at
// the board from every side, and under the game's own diagonal view in every window shape.
#include "play/ScreenDirections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Screen.h"
#include "support/SceneFixture.h"

namespace {

using Game::Slots::DirectionForArrow;
using Game::Slots::ReadingOrder;
using Game::Slots::ScreenArrow;
using Game::Slots::Slot;
using TestSupport::SceneFixture;
using Tolvik::Data::Spatial::Direction;

constexpr ScreenArrow ARROWS[] = {ScreenArrow::UP, ScreenArrow::RIGHT, ScreenArrow::DOWN,
                                  ScreenArrow::LEFT};

// A camera 60 degrees above the board, heading the given way (degrees clockwise from north),
// looking at the middle of a 7 by 9 board from far enough to see all of it.
Engine::Camera& Look(Engine::Scene& scene, float heading) {
    Engine::GameObject& pivot = *scene.CreateObject("Pivot");
    pivot.transform().SetLocalPosition({4.0f, 0.0f, 5.0f});
    pivot.transform().SetLocalEulerAngles({60.0f, heading, 0.0f});
    Engine::GameObject& eye = *pivot.CreateChild("Camera");
    eye.transform().SetLocalPosition({0.0f, 0.0f, -30.0f});
    auto* camera = eye.AddComponent<Engine::Camera>();
    camera->fieldOfView = 30.0f;
    return *camera;
}

struct ArrowCase {
    float heading;
    const char* expected;  // the directions of up, right, down and left
};

class ArrowUnderView : public testing::TestWithParam<ArrowCase> {};

// Wherever the creature stands on the board, and whichever way the camera looks, an arrow takes
// the neighbour drawn nearest its way; on a diagonal view, the one anticlockwise of it.
TEST_P(ArrowUnderView, PicksTheNeighbourDrawnNearestTheArrow) {
    Engine::Screen::SetResolution(540, 960);
    Engine::Scene scene;
    scene.MakeActive();
    const Engine::Camera& camera = Look(scene, GetParam().heading);
    for (const glm::vec3 cell : {glm::vec3(4, 0, 5), glm::vec3(1, 0, 1), glm::vec3(7, 0, 1),
                                 glm::vec3(1, 0, 9), glm::vec3(7, 0, 9)}) {
        std::string got;
        for (const ScreenArrow arrow : ARROWS) {
            got += DirectionForArrow(camera, cell, arrow).name;
        }
        EXPECT_EQ(got, GetParam().expected) << "cell " << cell.x << "," << cell.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Headings, ArrowUnderView,
                         testing::Values(ArrowCase{0.0f, "NESW"}, ArrowCase{30.0f, "NESW"},
                                         ArrowCase{45.0f, "NESW"}, ArrowCase{90.0f, "ESWN"},
                                         ArrowCase{135.0f, "ESWN"}, ArrowCase{180.0f, "SWNE"},
                                         ArrowCase{300.0f, "WNES"}, ArrowCase{-30.0f, "NESW"}));

// The game looks along the board's diagonal: up is north, right east, down south and left
// west for every cell of a big board, in portrait, landscape and narrow windows.
TEST(ArrowInTheGame, UpIsNorthRightEastDownSouthLeftWestEverywhereOnTheBoard) {
    SceneFixture game({R"(
        s . . . . . s
        . . . . . . .
        . . . . . . .
        . . . . . . .
        . . . s . . .
        . . . . . . .
        . . . . . . .
        . . . . . . .
        s . . . . . G
    )",
                       "", 0});
    for (const auto& [width, height] :
         {std::pair{540, 960}, std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{300, 960}}) {
        Engine::Screen::SetResolution(width, height);
        game.Frames(1);
        for (Slot* cell : game.Cells()) {
            std::string got;
            for (const ScreenArrow arrow : ARROWS) {
                got += DirectionForArrow(*Engine::Camera::Main(), cell->CopyPosition(), arrow).name;
            }
            EXPECT_EQ(got, "NESW")
                << width << "x" << height << ", cell " << cell->x << "," << cell->z;
        }
    }
    Engine::Screen::SetResolution(540, 960);
}

std::string Order(const std::vector<Slot*>& slots) {
    std::string text;
    for (const Slot* slot : slots) {
        text += text.empty() ? "" : " ";
        text += std::to_string(slot->x) + "," + std::to_string(slot->z);
    }
    return text;
}

std::vector<Slot*> Creatures(const SceneFixture& game) {
    std::vector<Slot*> creatures;
    for (Slot* cell : game.Cells()) {
        if (cell->HasCharacter()) {
            creatures.push_back(cell);
        }
    }
    return creatures;
}

// On the diagonal view a row of the screen is a line of cells with the same x + z; the top
// row comes first and each row is read from the left.
TEST(ReadingOrder, RowsFromTheTopOfTheScreenEachFromTheLeft) {
    Engine::Screen::SetResolution(540, 960);
    SceneFixture game({R"(
        s . s
        . s .
        s . s
    )",
                       "", 0});
    game.Frames(1);
    // Screen rows: 3,3 at the top; then 1,3 and 3,1 (x + z = 4) from the left; 2,2 (also 4) sits
    // between them; 1,1 at the bottom.
    EXPECT_EQ(Order(ReadingOrder(*Engine::Camera::Main(), Creatures(game))), "3,3 1,3 2,2 3,1 1,1");
}

TEST(ReadingOrder, AStraightViewReadsTheBoardLikeAPage) {
    Engine::Screen::SetResolution(540, 960);
    SceneFixture game({R"(
        s . s
        . s .
        s . s
    )",
                       "", 0});
    Engine::Scene scene;
    scene.MakeActive();
    const Engine::Camera& camera = Look(scene, 0.0f);
    EXPECT_EQ(Order(ReadingOrder(camera, Creatures(game))), "1,3 3,3 2,2 1,1 3,1");
    game.scene.MakeActive();
}

TEST(NextOnScreen, TakesTheNearestCreatureThatWayAndNoneBeyondTheEdge) {
    Engine::Screen::SetResolution(540, 960);
    Engine::Scene scene;
    scene.MakeActive();
    const Engine::Camera& camera = Look(scene, 0.0f);
    SceneFixture game({R"(
        . . s . .
        s . s . s
        . . . . .
        . . s . .
    )",
                       "", 0});
    const std::vector<Slot*> all = Creatures(game);
    Slot& middle = game.At(3, 3);
    const auto next = [&](ScreenArrow arrow) {
        Slot* found = Game::Slots::NextOnScreen(camera, middle, all, arrow);
        return found == nullptr ? std::string("none")
                                : std::to_string(found->x) + "," + std::to_string(found->z);
    };
    EXPECT_EQ(next(ScreenArrow::UP), "3,4");
    EXPECT_EQ(next(ScreenArrow::DOWN), "3,1");
    EXPECT_EQ(next(ScreenArrow::LEFT), "1,3");
    EXPECT_EQ(next(ScreenArrow::RIGHT), "5,3");
    EXPECT_EQ(Game::Slots::NextOnScreen(camera, game.At(3, 4), all, ScreenArrow::UP), nullptr);
    game.scene.MakeActive();
}

}  // namespace
