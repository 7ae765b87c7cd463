// Shows on an egg which kind of creature it holds: the kind's mark, cloned onto the egg once
// the board builder has told the egg its kind.
#pragma once

#include <optional>
#include <vector>

#include "board/CharacterType.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"

namespace Engine {
class GameObject;
}

namespace Game::Characters {

// On the egg template, beside the Egg. Every egg is built from the one template; its mark
// (the kind's colours and a small silhouette of it on the shell) comes from the kind.
class EggMark : public Engine::Component {
  public:
    static constexpr const char* MARK_NAME = "Mark";

    // One mark template per creature kind, indexed by the kind's value (SNAIL first); editor
    // data of the egg template. A kind without one leaves its eggs plain.
    std::vector<Engine::Template> marksPerType;
    // The mark is upright in the world whatever the egg's own turn, so that eggs of one kind
    // look alike; with this, turned to the main camera's heading, so that the silhouette is
    // seen upright.
    bool faceMainCamera = true;

    // The board builder sets the egg's kind after the egg is made, so the mark is made here.
    void Start() override;
    // Marks the egg with its kind now, replacing a mark of another kind.
    void Mark();

    Engine::GameObject* GetMark() const { return mark.Get(); }
    std::optional<Levels::CharacterType> GetMarkedType() const { return markedType; }

  private:
    Engine::Ref<Engine::GameObject> mark;
    std::optional<Levels::CharacterType> markedType;
};

}  // namespace Game::Characters
