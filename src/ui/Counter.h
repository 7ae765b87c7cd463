// Shows the stock of a regenerating item (the free hints) as a number.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Text;
}
namespace Tolvik::Items {
class RegeneratingItem;
}

namespace Tolvik::UI::State {

// On a text widget. The text is rewritten only when the number changes; a negative count is
// never shown.
class Counter : public Engine::Component {
  public:
    // The item is an asset record that outlives the scene.
    const Items::RegeneratingItem* item = nullptr;

    void Awake() override;
    void Update(float dt) override;
    void SetValue(int v);

    int GetValue() const { return value; }

  private:
    Engine::Ref<Engine::Text> text;
    int value = 0;
    int previousValue = -1;
};

}  // namespace Tolvik::UI::State
