// What the coin actions of a scene spend through: the balance, the coin counter, the sounds.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Game::Audio {
class GameFx;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::UI::Common {
class CoinInventory;
}

namespace Game::Coins {

// One per scene, shared by every coin action (the level buttons get it from their customizer).
class Expenditure : public Engine::Component {
  public:
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<UI::Common::CoinInventory> coinInventory;
    Engine::Ref<Audio::GameFx> fx;

    void Awake() override;
};

}  // namespace Game::Coins
