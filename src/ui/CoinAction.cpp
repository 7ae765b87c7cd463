// Spending coins: the balance checked against the price, the coins taken, the counter counting
// down, and the purchase carried out.
#include "ui/CoinAction.h"

#include "localization/IntegerAsset.h"
#include "presentation/GameFx.h"
#include "progress/Progress.h"
#include "ui/CoinInventory.h"
#include "ui/Expenditure.h"

namespace Game::Coins {

void Expenditure::Awake() {
    RequireWired(progress.IsAlive(), "Expenditure", "the Progress");
    RequireWired(coinInventory.IsAlive(), "Expenditure", "the CoinInventory");
    RequireWired(fx.IsAlive(), "Expenditure", "the GameFx");
}

void CoinAction::Awake() {
    RequireWired(expenditure.IsAlive(), "CoinAction", "an Expenditure");
    RequireWired(cost != nullptr, "CoinAction", "a cost");
}

bool CoinAction::IsAffordable() const {
    return expenditure->progress->GetCoins() >= cost->value;
}

void CoinAction::Trigger() {
    Expenditure& spending = *expenditure;
    Audio::GameFx& fx = *spending.fx;
    if (!IsAffordable()) {
        fx.Play(failSound);
        return;
    }
    fx.Play(successSound);
    spending.progress->SubtractCoins(cost->value);
    spending.coinInventory->AnimateIfCoinsChanged();
    // A handler may change the scene (a level starts); the list is copied first.
    const std::vector<Tolvik::Data::Events::Callback> handlers = action;
    for (const auto& handler : handlers) {
        if (handler) {
            handler();
        }
    }
}

std::function<void()> CoinAction::ClickListener() {
    return [self = Engine::Ref<CoinAction>(this)] {
        if (auto* coinAction = self.Get()) {
            coinAction->Trigger();
        }
    };
}

}  // namespace Game::Coins
