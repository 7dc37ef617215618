/*
 * Joins the two currency interfaces, one to change a balance and one to read it, in a single
 * controller, which also emits the updates, the bankruptcies and the answer to the start-up step.
 * Its injected streams bring the rewards that it books by itself, while other code asks through
 * TryTransaction.
 */
#pragma once

#include <map>

#include "daily/reward_grant_signals.h"
#include "economy/currencies/currencies.h"
#include "economy/currencies/internal/currencies_preference_keys.h"
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_values.h"
#include "levels/user/level_completion.h"

namespace tessary::economy {

/// The one place where a balance changes.
class CurrenciesCurrentValueController final
    : public AbstractController,
      public ICurrenciesBalanceController,
      public ICurrenciesCurrentValueController,
      public Emits<ICurrencyUpdateStream, IBankruptcyNotification, framework::CurrenciesInitializedInfo> {
public:
    CurrenciesCurrentValueController();

    void TryTransaction(CurrencyType currencyType, CurrencyUpdateReason reason, int amount) override;
    const IReadOnlyReactiveProperty<int>& CurrencyCurrentValue(CurrencyType currencyType) const override;
    std::string GetPreferenceKey(CurrencyType currencyType) const override;
    std::string GetCurrencyName(CurrencyType currencyType) const override;

private:
    void InitializeController() override;

    void LoadCurrencies();
    // Only reads. LoadCurrencies does the storing, once for all currencies.
    CurrencyUpdate ReadStartingBalance(CurrencyType type) const;
    void ProcessReward(const Rewardable& reward, CurrencyUpdateReason reason);
    // Returns whether the change was accepted. The caller decides what a refusal means.
    bool Book(CurrencyType type, CurrencyUpdateReason reason, int amount);

    // Holds an entry for each of CurrencyTypes from construction on, and none is removed. Since a
    // map leaves its nodes in place, the references that CurrencyCurrentValue hands out stay valid
    // as long as the controller.
    std::map<CurrencyType, ReactiveProperty<int>> balances;

    Inject<IObservable<framework::WantToInitializeCurrenciesInfo>> wantToInitialize;
    Inject<CurrenciesPreferenceKeys> preferenceKeys;
    Inject<framework::ILocalizationManager> localization;
    Inject<levels::IConfigValuesService> config;
    Inject<levels::IGameCompletedStream> gameCompleted;
    Inject<daily::ISingleDailyRewardConsumedStream> dailyRewards;
    Inject<IObservable<daily::DailyPuzzleEndGameReward>> dailyPuzzleRewards;
    Inject<IObservable<daily::PremiumDailyRewardSpinConsumed>> premiumSpins;
};

}  // namespace tessary::economy
