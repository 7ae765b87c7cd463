/*
 * Gives a creature a random facing, set both as rule state and as scene rotation, and triggers its
 * animator if one is found.
 */
#include "board/Character.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace Game::Characters {

void Character::RandomizeDirection() {
    direction = &Direction::Random();
    transform().SetRotation(direction->ToRotation());
}

void Character::TriggerBouncedOn() {
    if (auto* animator = GetComponentInChildren<Engine::Animator>(true)) {
        animator->SetTrigger(Triggers::BOUNCED_ON);
    }
}

}  // namespace Game::Characters
