// The pack badge configured for an opened or a completed pack.
#include "ui/LevelPackGraphics.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/LevelPack.h"

namespace Game::UI::Common {

// Sets up one badge for either of two occasions, an opened or a completed pack. Both paths share
// the number and colour, and each sets the ring and both decoration groups, so a badge can be
// configured again in either order with nothing left over.
void LevelPackGraphics::Awake() {
    RequireWired(numberText.IsAlive(), "LevelPackGraphics", "the number's text");
    RequireWired(circle.IsAlive(), "LevelPackGraphics", "the circle");
    RequireWired(ring.IsAlive(), "LevelPackGraphics", "the ring");
    RequireWired(unlockedGroup.IsAlive(), "LevelPackGraphics", "the opened decorations");
    RequireWired(completedGroup.IsAlive(), "LevelPackGraphics", "the completed decorations");
}

void LevelPackGraphics::SetColorAndNumber(const Assets::LevelPack& levelPack) {
    numberText->text = std::to_string(levelPack.number);
    circle->color = levelPack.color;
}

void LevelPackGraphics::ConfigureForUnlocked(const Assets::LevelPack& levelPack) {
    SetColorAndNumber(levelPack);
    // Switches off just the ring's image, not its object, while the decorations are switched as
    // whole objects.
    ring->enabled = false;
    unlockedGroup->SetActive(true);
    completedGroup->SetActive(false);
}

void LevelPackGraphics::ConfigureForCompletion(const Assets::LevelPack& levelPack) {
    SetColorAndNumber(levelPack);
    ring->enabled = true;
    unlockedGroup->SetActive(false);
    completedGroup->SetActive(true);
}

}  // namespace Game::UI::Common
