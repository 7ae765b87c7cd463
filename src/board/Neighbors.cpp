/*
 * Maps a direction to one of four reference fields. Reading, writing and the reverse lookup all go
 * through the same field selection, so they cannot disagree about which side a direction means.
 * They differ in how they treat a direction without a side: reading gives an empty reference,
 * writing throws.
 */
#include "board/Neighbors.h"

#include <string>

namespace Tolvik::Data::Spatial {

// Self is deduced as const or non-const Neighbors, so one body yields a read-only pointer for the
// getter and a writable one for the setter.
template <class Self>
auto Neighbors::FieldFor(Self& self, const Direction& direction) -> decltype(&self.north) {
    // Matched by the step, not by identity, so that any direction value with a unit step finds
    // its side.
    if (direction.Is(Direction::NORTH())) {
        return &self.north;
    }
    if (direction.Is(Direction::WEST())) {
        return &self.west;
    }
    if (direction.Is(Direction::EAST())) {
        return &self.east;
    }
    if (direction.Is(Direction::SOUTH())) {
        return &self.south;
    }
    return nullptr;
}

Engine::Ref<Engine::GameObject> Neighbors::GetForDirectionOrNull(const Direction& direction) const {
    const Engine::Ref<Engine::GameObject>* field = FieldFor(*this, direction);
    return field ? *field : Engine::Ref<Engine::GameObject>();
}

void Neighbors::SetForDirection(const Direction& direction, Engine::Ref<Engine::GameObject> value) {
    Engine::Ref<Engine::GameObject>* field = FieldFor(*this, direction);
    if (!field) {
        throw InvalidDirectionException(direction);
    }
    *field = std::move(value);
}

// Builds the exception without throwing it; the throw stays with the caller.
std::invalid_argument Neighbors::InvalidDirectionException(const Direction& direction) {
    return std::invalid_argument("Invalid DirectionVector supplied: " +
                                 std::to_string(direction.x) + ", " + std::to_string(direction.z));
}

const Direction* Neighbors::GetDirectionOfOrNull(
    const Engine::Ref<Engine::GameObject>& value) const {
    // Without this check an empty value could match the first empty side and be reported as
    // standing there.
    if (!value) {
        return nullptr;
    }
    for (const Direction* direction : Direction::ALL()) {
        // The result is dereferenced unchecked, which relies on each entry of Direction::ALL()
        // matching one of the four sides.
        if (*FieldFor(*this, *direction) == value) {
            return direction;
        }
    }
    return nullptr;
}

}  // namespace Tolvik::Data::Spatial
