// A pack's badge in the pack menus: its number on a circle of its colour, with a ring and
// decorations for an opened or a completed pack.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Game::Assets {
struct LevelPack;
}

namespace Game::UI::Common {

class LevelPackGraphics : public Engine::Component {
  public:
    Engine::Ref<Engine::Text> numberText;
    Engine::Ref<Engine::Image> circle;
    Engine::Ref<Engine::Image> ring;
    Engine::Ref<Engine::GameObject> unlockedGroup;
    Engine::Ref<Engine::GameObject> completedGroup;

    void Awake() override;

    void SetColorAndNumber(const Assets::LevelPack& levelPack);
    // The ring off, the opened decorations shown.
    void ConfigureForUnlocked(const Assets::LevelPack& levelPack);
    // The ring on, the completed decorations shown.
    void ConfigureForCompletion(const Assets::LevelPack& levelPack);
};

}  // namespace Game::UI::Common
