/*
 * Keeps the balances in memory and in the preferences, and announces their changes. At the
 * start-up signal, LoadCurrencies reads or creates each balance, stores it and then publishes them
 * all. Afterwards transactions and rewards both go through Book, which refuses a negative result
 * and otherwise stores, updates and announces, in that order. The two differ in how they treat a
 * refusal: TryTransaction emits a bankruptcy, ProcessReward logs an error.
 */
#include "economy/currencies/internal/currencies_current_value_controller.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/log.h"
#include "platform/storage/preference_store.h"

namespace tessary::economy {
namespace {

using enum CurrencyUpdateReason;

/// Where early versions kept the coins.
constexpr const char* OldCoinsKey = "user_soft_currency";

// The sum comes in 64 bits, so that going past INT_MAX can be seen and capped instead of
// overflowing. A negative stored value becomes 0.
int ClampToBalance(int64_t sum) {
    return static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
}

}  // namespace

CurrenciesCurrentValueController::CurrenciesCurrentValueController() {
    // Creates the properties up front, so that others can subscribe to a balance before it is
    // loaded.
    for (const CurrencyType type : CurrencyTypes) balances.try_emplace(type);
}

void CurrenciesCurrentValueController::InitializeController() {
    // Bookings have to come after this load. Until then a balance reads 0, and a gain of 50 would
    // be stored as 50 over whatever was saved.
    wantToInitialize->Subscribe([this] { LoadCurrencies(); }).AddTo(Disposable);

    gameCompleted
        ->Subscribe([this](const levels::EndGameResult& result) {
            TryTransaction(CurrencyType::Stars, EndGameStars, result.Score);
        })
        .AddTo(Disposable);
    dailyRewards->Subscribe([this](const Rewardable& reward) { ProcessReward(reward, EarnFromDailyReward); })
        .AddTo(Disposable);
    dailyPuzzleRewards
        ->Subscribe([this](const daily::DailyPuzzleEndGameReward& gift) {
            ProcessReward(gift.Reward, EarnFromDailyPuzzleReward);
        })
        .AddTo(Disposable);
    premiumSpins
        ->Subscribe([this](const daily::PremiumDailyRewardSpinConsumed& spin) {
            for (const Rewardable& reward : spin.Rewards) ProcessReward(reward, EarnFromPremiumDailyReward);
        })
        .AddTo(Disposable);
}

void CurrenciesCurrentValueController::TryTransaction(CurrencyType currencyType, CurrencyUpdateReason reason,
                                                      int amount) {
    if (!Book(currencyType, reason, amount)) Emit(CurrencyBankruptcySignal{currencyType});
}

const IReadOnlyReactiveProperty<int>& CurrenciesCurrentValueController::CurrencyCurrentValue(
    CurrencyType currencyType) const {
    return balances.at(currencyType);
}

std::string CurrenciesCurrentValueController::GetPreferenceKey(CurrencyType currencyType) const {
    return preferenceKeys->GetCurrencyPreferenceKey(currencyType);
}

std::string CurrenciesCurrentValueController::GetCurrencyName(CurrencyType currencyType) const {
    return localization->Get(Format("Currency{0}_Name", std::to_underlying(currencyType)));
}

void CurrenciesCurrentValueController::LoadCurrencies() {
    std::vector<CurrencyUpdate> loaded;
    for (const CurrencyType type : CurrencyTypes) {
        // The reading comes before the write, because ReadStartingBalance tells a returning player
        // from a new one by whether the key exists.
        const CurrencyUpdate& update = loaded.emplace_back(ReadStartingBalance(type));
        PreferenceStore::SetInt(GetPreferenceKey(type), update.FinalAmount);
    }
    // In one save with the new balance, so that the old coins are neither lost nor counted twice.
    PrefsHelper::DeleteAndSave(OldCoinsKey);
    // Forces the notification, so that subscribers also hear a loaded balance of 0, which equals
    // the value the property already has.
    for (const CurrencyUpdate& update : loaded) balances.at(update.Type).SetAndForceNotify(update.FinalAmount);

    // The later start-up steps read true balances, and whoever starts listening at the answer still hears them load.
    Emit(framework::CurrenciesInitializedInfo{});
    for (const CurrencyUpdate& update : loaded) Emit(update);
}

// The first source that exists wins: the stored balance, the old coins, the welcome pack, then 0.
// The result holds the whole balance both as the change and as the final amount.
CurrencyUpdate CurrenciesCurrentValueController::ReadStartingBalance(CurrencyType type) const {
    const auto starting = [type](CurrencyUpdateReason reason, int64_t amount) {
        return CurrencyUpdate{reason, type, ClampToBalance(amount), ClampToBalance(amount)};
    };
    const std::string key = GetPreferenceKey(type);
    const bool hasOldCoins = type == CurrencyType::Coins && PreferenceStore::HasKey(OldCoinsKey);
    const int64_t oldCoins = hasOldCoins ? PreferenceStore::GetInt(OldCoinsKey) : 0;
    // Old coins are added to a stored balance: 200 stored and 50 old ones load as 250. With no
    // stored balance, the next line starts from the 50 alone, under its own reason.
    if (PreferenceStore::HasKey(key)) return starting(Loading, PreferenceStore::GetInt(key) + oldCoins);
    if (hasOldCoins) return starting(InitializeByTransferringFromOldPreference, oldCoins);

    const std::string welcomeKey = Format("Currency{0}WelcomePack", std::to_underlying(type));
    if (config->HasIntValue(welcomeKey)) return starting(WelcomePack, config->GetIntValue(welcomeKey));
    return starting(CurrencyUpdateReason::Initialize, 0);
}

void CurrenciesCurrentValueController::ProcessReward(const Rewardable& reward, CurrencyUpdateReason reason) {
    // Rewards of another kind give null here and are passed over in silence.
    const auto* currency = reward->As<Currency>();
    // No bankruptcy here: it would send the player to the shop over a mistake in a reward table.
    if (currency && !Book(currency->CurrencyType, reason, currency->Amount)) {
        Log::Error("Dropped a reward of {} {}: the balance would go below zero", currency->Amount,
                   ToString(currency->CurrencyType));
    }
}

// Returns false, with nothing stored or announced, if the balance would drop below zero. Spending
// exactly what is there is accepted and leaves 0. A currency without an entry in balances makes
// at() throw.
bool CurrenciesCurrentValueController::Book(CurrencyType type, CurrencyUpdateReason reason, int amount) {
    ReactiveProperty<int>& balance = balances.at(type);
    const int before = balance.Value();
    const int64_t sum = int64_t{before} + amount;
    if (sum < 0) return false;

    const int after = ClampToBalance(sum);
    // Saved before anyone is told, so that a listener who reads the preferences or starts another
    // transaction finds the new balance.
    PrefsHelper::SetAndSaveInt(GetPreferenceKey(type), after);
    balance.SetAndForceNotify(after);
    // Reports the change that took place, not the one asked for: at 10 below INT_MAX, a gain of 50
    // is announced as 10.
    Emit(CurrencyUpdate{reason, type, after - before, after});
    return true;
}

}  // namespace tessary::economy
