#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "board/Slot.h"
#include "platform/Ref.h"

namespace Game::Slots {

// Finds the creature's cell nearest to a press on the board.
class SlotSelector {
  public:
    // Flattens the board array column after column (x ascending, then z ascending). The
    // length is the number of columns times the length of the first column.
    explicit SlotSelector(const SlotGrid& slots);

    // The cell of the character nearest to the position when it lies within the threshold of
    // that cell's centre on both axes (strictly); otherwise nullptr. Eggs are not selected.
    Slot* GetSelectedSlotOrNull(const glm::vec3& worldPosition, float distanceThreshold) const;
    // The nearest of the given cells; on equal distances the earlier one. nullptr for none.
    static Slot* GetNearestCharacterSlot(const std::vector<Slot*>& characterSlots,
                                         const glm::vec3& worldPosition);
    // The distance in the board plane between the cell's centre and the position.
    static float CalculateDistance(const Slot& characterSlot, const glm::vec3& worldPosition);

    const std::vector<Engine::Ref<Slot>>& GetSlots() const { return slots; }

  private:
    std::vector<Engine::Ref<Slot>> slots;
};

}  // namespace Game::Slots
