/*
 * Keeps one board cell's state and the look of its tile in step. Links to neighbours and walls are
 * weak references to scene objects, so a lookup goes from direction to object and, for a
 * neighbour, on to its Slot component. SetNeighbors has to run after the grid is filled, since it
 * copies the links that exist at that moment. Goal changes go through the tile's rotation, which
 * is remembered so that a reached goal can be undone.
 */
#include "board/Slot.h"

#include <cstdlib>
#include <stdexcept>

#include "board/Character.h"
#include "board/Egg.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"

namespace Game::Slots {

void Slot::SetNeighbors(const SlotGrid& slots) {
    const auto columns = static_cast<std::int64_t>(slots.size());
    // The row count comes from the first column, so all columns must have the same length.
    const auto rows = columns > 0 ? static_cast<std::int64_t>(slots.front().size()) : 0;
    const auto objectAt = [&](std::int64_t column, std::int64_t row) {
        Slot* slot = slots[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
        return Engine::Ref<Engine::GameObject>(slot ? slot->gameObject() : nullptr);
    };
    // Starting from an empty table clears links left by an earlier call, including sides now at
    // the edge.
    neighbors = Neighbors();
    if (z + 1 < rows) {
        neighbors.north = objectAt(x, z + 1);
    }
    if (z > 0) {
        neighbors.south = objectAt(x, z - 1);
    }
    if (x > 0) {
        neighbors.west = objectAt(x - 1, z);
    }
    if (x + 1 < columns) {
        neighbors.east = objectAt(x + 1, z);
    }
}

void Slot::SetPlatform(bool value) {
    platform = value;
    gameObject()->ForEachComponentInChildren<Engine::MeshRenderer>(
        [value](Engine::MeshRenderer& mesh) { mesh.enabled = value; }, true);
}

bool Slot::HasCharacter() const {
    return static_cast<bool>(character);
}

Characters::Character* Slot::GetCharacter() const {
    return character.Get();
}

void Slot::SetCharacter(Characters::Character* value) {
    character = value;
}

void Slot::ClearCharacter() {
    character.Reset();
}

bool Slot::HasEgg() const {
    return static_cast<bool>(egg);
}

Characters::Egg* Slot::GetEgg() const {
    return egg.Get();
}

void Slot::SetEgg(Characters::Egg* value) {
    egg = value;
}

void Slot::ClearEgg() {
    egg.Reset();
}

Characters::Creature& Slot::GetCreature() const {
    if (Characters::Character* found = character.Get()) {
        return *found;
    }
    if (Characters::Egg* found = egg.Get()) {
        return *found;
    }
    throw std::logic_error("Slot has no Creature");
}

void Slot::SetGoalStatusAndVisuals(bool value) {
    const bool next = platform && value;
    // Asking for a goal on a cell without a platform gives false here. An unchanged value returns
    // early, because another half turn would show the wrong face.
    if (next == goal) {
        return;
    }
    goal = next;
    Engine::GameObject* platformTile = GetThePlatform();
    if (next && goalFaceTemplate && !goalFaceBuilt) {
        // The flag outlives the goal status, so switching the goal off and on again reuses the
        // face already built.
        goalFaceBuilt = true;
        // The face is built under the tile before the turn below, so it is carried round with the
        // tile.
        GetScene().Instantiate(goalFaceTemplate, platformTile);
    }
    Engine::Transform& tile = platformTile->transform();
    tile.Rotate(glm::vec3(next ? 180.0f : -180.0f, 0.0f, 0.0f), Engine::Space::WORLD);
    // Saved after either turn, so it also holds the plain side's rotation once a goal is switched
    // off.
    originalRotation = tile.Rotation();
}

Engine::GameObject* Slot::GetThePlatform() const {
    return gameObject()->GetChild(0);
}

// Sets the flag directly because GoalReached cleared only the flag. SetGoalStatusAndVisuals would
// add a half turn to wherever the tile is now and overwrite the saved rotation.
void Slot::UndoGoalReached() {
    goal = true;
    GetThePlatform()->transform().SetRotation(originalRotation);
}

// The steps along both axes must add up to exactly 1: from (3,0), cell (3,1) gives 0 + 1 = 1, the
// diagonal (4,1) gives 2 and the cell itself 0. Widening to 64 bits keeps the subtraction from
// overflowing.
bool Slot::IsNeighbor(const Slot& other) const {
    return std::abs(static_cast<std::int64_t>(other.x) - x) +
               std::abs(static_cast<std::int64_t>(other.z) - z) ==
           1;
}

const Slot::Direction& Slot::GetDirectionToNeighbor(const Slot& other) const {
    if (!IsNeighbor(other)) {
        throw std::invalid_argument("Not a neighbor: " + other.ToString());
    }
    return Direction::Of(other.x - x, other.z - z);
}

// Walls are not considered; a cell behind a wall is still returned.
Slot* Slot::GetNeighborInDirection(const Direction& direction) const {
    Engine::GameObject* object = neighbors.GetForDirectionOrNull(direction).Get();
    return object ? object->GetComponent<Slot>() : nullptr;
}

// Records the wall on this cell only. The cell across the border needs its own call, with the
// opposite direction.
void Slot::SetWall(const Direction& direction, Engine::Ref<Engine::GameObject> wall) {
    walls.SetForDirection(direction, std::move(wall));
}

bool Slot::HasWallInDirection(const Direction& direction) const {
    return static_cast<bool>(walls.GetForDirectionOrNull(direction));
}

Engine::GameObject* Slot::GetWallInDirectionOrNull(const Direction& direction) const {
    return walls.GetForDirectionOrNull(direction).Get();
}

const Slot::Direction* Slot::GetDirectionOfWallOrNull(
    const Engine::Ref<Engine::GameObject>& wall) const {
    return walls.GetDirectionOfOrNull(wall);
}

std::string Slot::ToString() const {
    return gameObject() ? gameObject()->Name() : "Slot";
}

}  // namespace Game::Slots
