// The game scene's camera keeps the whole board in view whatever the window's shape: portrait,
// landscape, and windows narrower than any phone, which a desktop window can be dragged to.
#include <gtest/gtest.h>

#include <string>

#include "platform/Camera.h"
#include "platform/Screen.h"
#include "support/SceneFixture.h"

namespace {

using TestSupport::SceneFixture;

TEST(Framing, EveryCellOfABigBoardIsOnScreenInEveryWindowShape) {
    SceneFixture game({R"(
        s . . . .
        . . . . .
        . . . . .
        . . . . .
        . . . . G
    )",
                       "", 0});
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{960, 540}, Size{1600, 400}, Size{400, 960},
                            Size{250, 960}, Size{160, 960}}) {
        Engine::Screen::SetResolution(size.width, size.height);
        game.Frames(1);  // reframed on the frame after the resize
        const Engine::Camera& camera = *Engine::Camera::Main();
        for (Game::Slots::Slot* cell : game.Cells()) {
            if (!cell->HasPlatform()) {
                continue;
            }
            for (const glm::vec3 corner : {glm::vec3(-0.5f, 0, -0.5f), glm::vec3(0.5f, 0, -0.5f),
                                           glm::vec3(-0.5f, 0, 0.5f), glm::vec3(0.5f, 0, 0.5f)}) {
                const glm::vec3 at = camera.WorldToScreenPoint(
                    glm::vec3(static_cast<float>(cell->x), 0, static_cast<float>(cell->z)) +
                    corner);
                SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                             ", cell " + std::to_string(cell->x) + "," + std::to_string(cell->z));
                EXPECT_GE(at.x, 0.0f);
                EXPECT_LE(at.x, static_cast<float>(size.width));
                EXPECT_GE(at.y, 0.0f);
                EXPECT_LE(at.y, static_cast<float>(size.height));
            }
        }
    }
    Engine::Screen::SetResolution(540, 960);
}

}  // namespace
