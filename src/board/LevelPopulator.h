#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "board/DestroyStrategy.h"
#include "board/LevelBlueprint.h"
#include "board/LevelPopulation.h"
#include "board/Slot.h"
#include "board/Theme.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
}
namespace Game::Assets {
class SharedAssets;
}
namespace Game::Characters {
class Character;
}

namespace Game::Levels {

// Builds the board of a level: one cell per board position with an empty ring around the
// platforms, then the walls, creatures and eggs. Sits on the level's controlling object.
class LevelPopulator : public Engine::Component {
  public:
    using DestroyStrategy = Tolvik::Data::Events::DestroyStrategy;

    static constexpr const char* NAME_SLOT_PREFIX = "Slot ";

    // The theme of the level being built.
    Assets::Theme theme;
    // Root of everything that belongs to the current level, and its four containers.
    Engine::Ref<Engine::GameObject> level;
    Engine::Ref<Engine::GameObject> slotsParent;
    Engine::Ref<Engine::GameObject> wallsParent;
    Engine::Ref<Engine::GameObject> charactersParent;
    Engine::Ref<Engine::GameObject> eggsParent;
    // Creature and egg templates.
    std::shared_ptr<const Assets::SharedAssets> a;

    // Hook for swipe input: called with the board array once the board is complete, so that
    // the input component can build its cell lookup over it. Connected by the scene assembly;
    // nothing happens while it is empty.
    std::function<void(const Slots::SlotGrid& slots)> slotSelectorHandOver;

    // Throws LevelFormatError, before anything is cleared, for a blueprint whose records do
    // not fit on the board.
    LevelPopulation PopulateFromBlueprint(const LevelBlueprint& levelBlueprint,
                                          const Assets::Theme& theme,
                                          DestroyStrategy destroyStrategy = DestroyStrategy::SAFE);
    // Removes the current level's objects; the four containers stay.
    void Clear(DestroyStrategy destroyStrategy = DestroyStrategy::SAFE);

    // maxX + 2 columns of maxZ + 2 empty elements.
    Slots::SlotGrid CreateEmptySlots(const LevelBlueprint& levelBlueprint) const;
    std::vector<Slots::Slot*> CreateSlots(Slots::SlotGrid& slots,
                                          const LevelBlueprint& levelBlueprint);
    Slots::Slot* CreateSlot(const LevelBlueprint& levelBlueprint, int x, int z,
                            Engine::GameObject& parent);
    // A quarter turn about the vertical axis: 0, 90, 180 or 270 degrees.
    glm::quat CreateRandomRotation() const;
    std::vector<Engine::GameObject*> CreateWalls(const Slots::SlotGrid& slots,
                                                 const LevelBlueprint& levelBlueprint);
    void CreateCharacters(const Slots::SlotGrid& slots, const LevelBlueprint& level);
    // Restarts the looping "idle" state at a random point of its cycle, so creatures do not
    // move in step.
    static void RandomizeAnimationOffset(Characters::Character& character);
    void CreateEggs(const Slots::SlotGrid& slots, const LevelBlueprint& level);

  private:
    Engine::GameObject& Container(const Engine::Ref<Engine::GameObject>& container,
                                  const char* name) const;
};

}  // namespace Game::Levels
