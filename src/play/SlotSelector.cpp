/*
 * Turns a press at a world position into the creature's cell it was meant for. The constructor
 * flattens the grid once into a list of references; each query then gathers the cells that hold a
 * character at that moment, picks the nearest by straight distance in the x-z plane, and accepts
 * it only if it passes a per-axis threshold. The height of the press is ignored throughout.
 */
#include "play/SlotSelector.h"

#include <cmath>

namespace Game::Slots {

SlotSelector::SlotSelector(const SlotGrid& grid) {
    if (grid.empty()) {
        return;
    }
    // The first column sets the row count for the whole grid, so the check for an empty grid has
    // to come before front().
    const std::size_t rows = grid.front().size();
    slots.reserve(grid.size() * rows);
    for (const auto& column : grid) {
        // A ragged array would index past a shorter column; the board is rectangular.
        for (std::size_t z = 0; z < rows && z < column.size(); ++z) {
            slots.emplace_back(column[z]);
        }
    }
}

Slot* SlotSelector::GetSelectedSlotOrNull(const glm::vec3& worldPosition,
                                          float distanceThreshold) const {
    std::vector<Slot*> characterSlots;
    for (const auto& ref : slots) {
        Slot* slot = ref.Get();
        if (slot != nullptr && slot->HasCharacter()) {
            characterSlots.push_back(slot);
        }
    }
    Slot* nearest = GetNearestCharacterSlot(characterSlots, worldPosition);
    if (nearest == nullptr) {
        return nullptr;
    }
    // The accepted area is a square, not a circle: with a threshold of 0.5, a press at (2.4, 3.4)
    // selects a creature at (2, 3) although it is about 0.57 away. Only the nearest cell is
    // tested, with no fallback to a farther one.
    const bool withinX =
        std::abs(worldPosition.x - static_cast<float>(nearest->x)) < distanceThreshold;
    const bool withinZ =
        std::abs(worldPosition.z - static_cast<float>(nearest->z)) < distanceThreshold;
    return withinX && withinZ ? nearest : nullptr;
}

Slot* SlotSelector::GetNearestCharacterSlot(const std::vector<Slot*>& characterSlots,
                                            const glm::vec3& worldPosition) {
    Slot* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Slot* slot : characterSlots) {
        const float distance = CalculateDistance(*slot, worldPosition);
        // The first cell is taken whatever its distance, so the initial 0 is never compared.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = slot;
            nearestDistance = distance;
        }
    }
    return nearest;
}

float SlotSelector::CalculateDistance(const Slot& characterSlot, const glm::vec3& worldPosition) {
    const float dx = static_cast<float>(characterSlot.x) - worldPosition.x;
    const float dz = static_cast<float>(characterSlot.z) - worldPosition.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace Game::Slots
