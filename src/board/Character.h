#pragma once

#include "board/CharacterType.h"
#include "board/Creature.h"
#include "board/Direction.h"

namespace Game::Characters {

// Names of the creature animator's triggers.
struct Triggers {
    static constexpr const char* BOUNCED_ON = "bouncedOn";
};

// A creature on the board. The move rules read `direction`, never the scene object's
// rotation; the rotation is posed by the leg animations, by RandomizeDirection and by undo.
class Character : public Creature {
  public:
    using Direction = Tolvik::Data::Spatial::Direction;

    // Kind of creature; set on the template.
    Levels::CharacterType type = Levels::CharacterType::SNAIL;

    Levels::CharacterType GetType() const { return type; }
    const Direction& GetDirection() const { return *direction; }
    void SetDirection(const Direction& value) { direction = &value; }
    // A random facing, and the scene object turned to match it.
    void RandomizeDirection();
    // Fires "bouncedOn" on the creature's animator (on its object or a child).
    void TriggerBouncedOn();

  private:
    const Direction* direction = &Direction::NORTH();
};

}  // namespace Game::Characters
