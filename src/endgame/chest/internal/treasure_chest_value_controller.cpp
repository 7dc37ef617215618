/*
 * Holds the chest's content, a balance of the Safe currency, to its maximum and moves coins in and
 * out of it. A surplus is taken off once after loading, when the shop or the in-game menu opens,
 * and at the start of each Add and PayOut.
 */
#include "endgame/chest/internal/treasure_chest_value_controller.h"

#include <algorithm>

namespace tessary::endgame {

using economy::CurrencyType;
using enum economy::CurrencyUpdateReason;

void TreasureChestValueController::InitializeController() {
    loadingCompleted->First().Subscribe([this] { CheckCurrentValue(TreasureChestNewMaxValue); }).AddTo(Disposable);
    menuStates
        ->Where([](const menus::MenuState& state) {
            return state.IsOpening(menus::MenuType::ShopMenu) || state.IsOpening(menus::MenuType::InGameMenu);
        })
        .Subscribe([this] { CheckCurrentValue(TreasureChestMaxValueExceeded); })
        .AddTo(Disposable);
}

// With limits of 50 and 100, 49 is below the minimum, 50 to 99 above it and 100 full.
TreasureChestFillState TreasureChestValueController::FillStateAt(int amount) const {
    if (amount < MinValue()) return TreasureChestFillState::BelowMinimumLimit;
    return amount < MaxValue() ? TreasureChestFillState::AboveMinimumLimit : TreasureChestFillState::Full;
}

int TreasureChestValueController::Add(int coins) {
    CheckCurrentValue(TreasureChestMaxValueExceeded);
    // The check above comes first so that the room left is not negative. At 95 of 100, 10 coins
    // add 5; at 100 nothing is added and no transaction is made.
    const int added = std::min(coins, MaxValue() - CurrentAmount());
    if (added > 0) balances->TryTransaction(CurrencyType::Safe, EarnFromGameGrid, added);
    return added;
}

int TreasureChestValueController::PayOut() {
    // A surplus is removed before the amount is read, so it is not paid out.
    CheckCurrentValue(TreasureChestMaxValueExceeded);
    const int amount = CurrentAmount();
    balances->TryTransaction(CurrencyType::Safe, SpendFromOpeningTreasureChest, -amount);
    balances->TryTransaction(CurrencyType::Coins, EarnFromOpeningTreasureChest, amount);
    return amount;
}

void TreasureChestValueController::CheckCurrentValue(economy::CurrencyUpdateReason reason) {
    // The change is negative: 120 with a maximum of 100 gives -20.
    if (CurrentAmount() > MaxValue())
        balances->TryTransaction(CurrencyType::Safe, reason, MaxValue() - CurrentAmount());
}

}  // namespace tessary::endgame
