// Where the board's cells lie on screen: the grid direction an arrow key means, the creatures
// in reading order, and the creature next in a screen direction, all under the camera's view.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/Direction.h"

namespace Engine {
class Camera;
}

namespace Game::Slots {

class Slot;

// The four ways an arrow key or a d-pad points on screen.
enum class ScreenArrow { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

// The arrow's way on screen: x to the right, y up.
glm::vec2 ArrowVector(ScreenArrow arrow);

// The grid direction whose neighbouring cell lies, on screen, nearest to the arrow's way from
// the cell at `cellCentre`. Where two lie almost equally near, as on a board seen along its
// diagonal, the one a little anticlockwise of the arrow wins, so that on such a view up is
// always north, right east, down south and left west.
const Tolvik::Data::Spatial::Direction& DirectionForArrow(const Engine::Camera& camera,
                                                          const glm::vec3& cellCentre,
                                                          ScreenArrow arrow);

// The cells in the order a reader takes them in on screen: rows from the top, each row from
// the left. Cells count as one row when their centres are drawn at nearly the same height.
std::vector<Slot*> ReadingOrder(const Engine::Camera& camera, const std::vector<Slot*>& slots);

// Of `candidates`, the one drawn nearest to `from` in the arrow's way (within 60 degrees of
// it, nearness along the way counting less than nearness across it); nullptr for none.
Slot* NextOnScreen(const Engine::Camera& camera, const Slot& from,
                   const std::vector<Slot*>& candidates, ScreenArrow arrow);

}  // namespace Game::Slots
