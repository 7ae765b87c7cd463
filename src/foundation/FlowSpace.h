// Where a particle flow reads and sets positions: in the scene, or on a canvas.
#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
}

namespace Tolvik::Particles {

// The position of `object` in the space of the flow whose particles hang from `flowObject`.
// Under a canvas that is the screen point of the object's pivot (pixels, origin at the bottom
// left, z 0); a scene object seen from a flow on a canvas is projected through the main camera,
// so a flow can start at a creature or a cell and end at a counter of the user interface. In
// the scene it is the world position.
glm::vec3 FlowPosition(const Engine::GameObject& object, const Engine::GameObject& flowObject);

// Puts `object` at a position of that space: under a canvas, its pivot on the screen point;
// in the scene, its world position.
void PlaceAtFlowPosition(Engine::GameObject& object, const glm::vec3& position);

}  // namespace Tolvik::Particles
