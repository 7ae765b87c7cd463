/*
 * Holds what is needed to reverse a character's move: the character, its two cells, its former
 * facing and parent, and whether a goal was reached. The character and the slots are resolved with
 * Get() at each call, so users of the pointer getters must be ready for null.
 */
#pragma once

#include "moves/SequenceCommand.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
}
namespace Game::Characters {
class Character;
}
namespace Tolvik::Data::Spatial {
class Direction;
}

namespace Game::Undos::Sequences {

// Takes a creature's own movement back: goal reopened, creature back on its origin cell with
// its old facing, full size, under its old container.
class CharacterSequenceCommand final : public SequenceCommand {
  public:
    CharacterSequenceCommand(Engine::Ref<Engine::GameObject> charactersParent,
                             Engine::Ref<Characters::Character> character,
                             Engine::Ref<Slots::Slot> originSlot,
                             Engine::Ref<Slots::Slot> destinationSlot,
                             const Tolvik::Data::Spatial::Direction& originDirection,
                             bool goalReached);

    Slots::Slot* GetDestinationSlot() const override { return destinationSlot.Get(); }
    void Undo(Engine::DestroyStrategy destroyStrategy) override;

    Characters::Character* GetCharacter() const { return character.Get(); }
    Slots::Slot* GetOriginSlot() const { return originSlot.Get(); }
    const Tolvik::Data::Spatial::Direction& GetOriginDirection() const { return *originDirection; }
    bool GoalReached() const { return goalReached; }

  private:
    Engine::Ref<Engine::GameObject> charactersParent;
    Engine::Ref<Characters::Character> character;
    Engine::Ref<Slots::Slot> originSlot;
    Engine::Ref<Slots::Slot> destinationSlot;
    // Points at the object passed to the constructor, which must outlive this command. It is taken
    // from a reference, so it is dereferenced without a null test.
    const Tolvik::Data::Spatial::Direction* originDirection;
    // When set, Undo calls UndoGoalReached on the destination before it releases the character
    // there.
    bool goalReached;
};

}  // namespace Game::Undos::Sequences
