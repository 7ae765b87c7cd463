// A button that costs coins: with enough of them it takes them, shows the counter count down
// and does what the coins buy; with too few it only plays its fail sound.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tolvik::Assets::Core {
class IntegerAsset;
}

namespace Game::Coins {

class Expenditure;

// On the button's object; its click listener (ClickListener) calls Trigger.
class CoinAction : public Engine::Component {
  public:
    Engine::Ref<Expenditure> expenditure;
    // The price: the record the rules charge and the price text shows.
    std::shared_ptr<const Tolvik::Assets::Core::IntegerAsset> cost;
    std::string successSound;
    std::string failSound;
    // What the coins buy, called in order once they are taken.
    std::vector<Tolvik::Data::Events::Callback> action;

    void Awake() override;

    // Too few coins: the fail sound, and nothing else. Otherwise the success sound, the coins
    // taken (and stored), the counter animated, then the action.
    void Trigger();
    // Calls Trigger while this component exists.
    std::function<void()> ClickListener();
    // Whether the balance covers the price now.
    bool IsAffordable() const;
};

}  // namespace Game::Coins
