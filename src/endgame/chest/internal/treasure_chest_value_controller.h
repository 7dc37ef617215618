#pragma once

#include "economy/currencies/currencies.h"
#include "endgame/chest/treasure_chest_signals.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_values.h"
#include "menus/navigation/menu_state.h"

namespace tessary::endgame {

/// The chest's content and its limits, with nothing of its looks.
class TreasureChestValueController final : public AbstractController {
public:
    int MinValue() const { return config->GetIntValue(levels::DefaultConfigKeys::MinTreasureValue); }
    int MaxValue() const { return config->GetIntValue(levels::DefaultConfigKeys::MaxTreasureValue); }
    int MinLevel() const { return config->GetIntValue(levels::DefaultConfigKeys::TreasureChestMinLevel); }
    int CurrentAmount() const { return currencies->Balance(economy::CurrencyType::Safe); }
    TreasureChestFillState FillStateAt(int amount) const;

    /// Answers how many of the coins fitted; the others are lost.
    int Add(int coins);
    /// Moves the content to the player's coins, and answers how much it was.
    int PayOut();

private:
    void InitializeController() override;
    /// Cuts the content down to a maximum that has been lowered.
    void CheckCurrentValue(economy::CurrencyUpdateReason reason);

    Inject<levels::IConfigValuesService> config;
    Inject<economy::ICurrenciesCurrentValueController> currencies;
    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<menus::ICurrentMenuStateStream> menuStates;
};

}  // namespace tessary::endgame
