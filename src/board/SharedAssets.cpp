/*
 * Finds a creature's template by using its type's value as an index, checked against the list's
 * size first, so a list that is too short gives an exception and not a read past its end.
 */
#include "board/SharedAssets.h"

#include <stdexcept>
#include <string>

namespace Game::Assets {

const Engine::Template& SharedAssets::GetCharacterTemplate(Levels::CharacterType type) const {
    const auto index = static_cast<std::size_t>(type);
    if (static_cast<int>(type) < 0 || index >= characterTemplatesPerType.size()) {
        throw std::out_of_range("No creature template for type: " +
                                std::to_string(static_cast<int>(type)));
    }
    return characterTemplatesPerType[index];
}

}  // namespace Game::Assets
