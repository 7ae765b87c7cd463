// Makes the items of a lazily filled scroll area, one index at a time.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tolvik::UI::Scroll {

class ItemInstantiator : public Engine::Component {
  public:
    // New items are made under it.
    Engine::Ref<Engine::GameObject> parent;

    virtual Engine::GameObject* Instantiate(int index) = 0;
};

}  // namespace Tolvik::UI::Scroll
