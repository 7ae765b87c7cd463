#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "board/Direction.h"
#include "board/Neighbors.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"

namespace Game::Characters {
class Character;
class Creature;
class Egg;
}  // namespace Game::Characters

namespace Game::Slots {

class Slot;

// The board array, indexed [x][z]: columns of rows.
using SlotGrid = std::vector<std::vector<Slot*>>;

// One cell of the board, on its own scene object whose first child is the platform tile. The
// cell holds weak references to its creature, egg and walls; they live under other containers.
class Slot : public Engine::Component {
  public:
    using Direction = Tolvik::Data::Spatial::Direction;
    using Neighbors = Tolvik::Data::Spatial::Neighbors;

    std::int32_t x = 0;
    std::int32_t z = 0;
    bool platform = false;
    // An open goal; never true without a platform.
    bool goal = false;
    Engine::Ref<Characters::Character> character;
    Engine::Ref<Characters::Egg> egg;
    // Scene objects of the neighbouring cells; empty at the board's edge.
    Neighbors neighbors;
    // Wall scene objects on the four sides.
    Neighbors walls;
    // The tile's rotation right after it was turned to show its goal face.
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Editor data of the cell template: the goal face (and what it carries), built under the
    // platform tile, on the tile's underside, the first time the cell becomes a goal, so that
    // the cells that never are one build nothing they would hide. Empty: the tile carries its
    // own goal face.
    Engine::Template goalFaceTemplate;

    void SetNeighbors(const SlotGrid& slots);

    // Shows or hides every mesh of the cell; the object itself stays active.
    void SetPlatform(bool value);
    bool HasPlatform() const { return platform; }

    // A creature whose object has been destroyed counts as absent.
    bool HasCharacter() const;
    Characters::Character* GetCharacter() const;
    void SetCharacter(Characters::Character* value);
    void ClearCharacter();
    bool HasEgg() const;
    Characters::Egg* GetEgg() const;
    void SetEgg(Characters::Egg* value);
    void ClearEgg();
    bool HasCreature() const { return HasCharacter() || HasEgg(); }
    // The character if present, else the egg; throws std::logic_error "Slot has no Creature".
    Characters::Creature& GetCreature() const;

    // goal = platform && value; when that changes the value, the tile turns over by 180 degrees
    // about the world x axis and its new rotation is kept in originalRotation. A cell that
    // becomes a goal for the first time builds its goal face first.
    void SetGoalStatusAndVisuals(bool value);
    void ToggleGoalStatusAndVisuals() { SetGoalStatusAndVisuals(!goal); }
    // The platform tile: the first child of the cell's object.
    Engine::GameObject* GetThePlatform() const;
    // Closes the goal; the goal-reached leg turns the tile.
    void GoalReached() { goal = false; }
    // Reopens the goal and puts the tile back as it was when the goal was made.
    void UndoGoalReached();
    bool HasGoal() const { return goal; }

    bool IsNeighbor(const Slot& other) const;
    // Throws std::invalid_argument "Not a neighbor: " + the other cell's name.
    const Direction& GetDirectionToNeighbor(const Slot& other) const;
    // nullptr at the board's edge.
    Slot* GetNeighborInDirection(const Direction& direction) const;

    void SetWall(const Direction& direction, Engine::Ref<Engine::GameObject> wall);
    bool HasWallInDirection(const Direction& direction) const;
    Engine::GameObject* GetWallInDirectionOrNull(const Direction& direction) const;
    const Direction* GetDirectionOfWallOrNull(const Engine::Ref<Engine::GameObject>& wall) const;

    // The cell's centre on the board plane.
    glm::vec3 CopyPosition() const { return {static_cast<float>(x), 0.0f, static_cast<float>(z)}; }
    // The cell's name, "Slot 3-0".
    std::string ToString() const;

  private:
    bool goalFaceBuilt = false;
};

}  // namespace Game::Slots
