/*
 * Turns an egg at random when it awakes and later creates the creature that hatches from it.
 * Hatching builds the creature from the template for the egg's kind and leaves the egg itself
 * unchanged.
 */
#include "board/Egg.h"

#include <stdexcept>
#include <string>

#include <glm/vec3.hpp>

#include "board/Character.h"
#include "board/SharedAssets.h"
#include "platform/GameObject.h"
#include "platform/Services.h"

namespace Game::Characters {

void Egg::Awake() {
    const int degrees = Engine::Services::Current().random->Range(0, 360);
    transform().Rotate(glm::vec3(0.0f, static_cast<float>(degrees), 0.0f));
}

Character* Egg::InstantiateCharacter() {
    // Tested before anything is created, so this failure leaves the scene as it was.
    if (!a) {
        throw std::logic_error("Egg has no shared assets: " + gameObject()->Name());
    }
    const Engine::Template& source = a->GetCharacterTemplate(characterType);
    Engine::GameObject* object = Instantiate(source, charactersParent.Get());
    object->SetName(source.Name());
    auto* character = object->GetComponent<Character>();
    if (character == nullptr) {
        throw std::logic_error("Creature template has no Character component: " + source.Name());
    }
    // Sets the direction and the rotation together, so they agree from the start.
    character->RandomizeDirection();
    object->transform().SetLocalScale(glm::vec3(0.0f));
    object->transform().SetPosition(transform().Position());
    return character;
}

}  // namespace Game::Characters
