/*
 * Works out what a bonus costs, in coins and in owned items. One table ties each bonus to its
 * currency, its discount and its two prices, and both queries find their row by currency. The
 * configuration and the discount are consulted on each call, so nothing has to be refreshed when
 * they change.
 */
#include "ingame/footer/internal/bonus_button_cost_service.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/log.h"

namespace tessary::ingame {
namespace {

using economy::CurrencyType;
using economy::TimedDiscountType;
using gameplay_model::GameplayBonusEnum;
using Reason = economy::CurrencyUpdateReason;
namespace Keys = levels::DefaultConfigKeys;

// The table has static storage, so spans and references to its rows stay valid for as long as the
// program runs. Subscriptions elsewhere rely on that.
constexpr std::array Bonuses{
    PricedBonus{GameplayBonusEnum::BonusRevealWord,
                CurrencyType::BonusRevealWord,
                TimedDiscountType::RevealWord,
                {Keys::GridBonusRevealWordCurrencyCost, Reason::SpendForBonusRevealWord},
                {Keys::GridBonusRevealWordDiscountedCurrencyCost, Reason::SpendForBonusRevealWordDiscounted}},
    PricedBonus{GameplayBonusEnum::BonusHint,
                CurrencyType::BonusHint,
                TimedDiscountType::RevealLetter,
                {Keys::GridBonusRevealLetterCurrencyCost, Reason::SpendForBonusRevealFirstLetter},
                {Keys::GridBonusRevealLetterDiscountedCurrencyCost, Reason::SpendForBonusRevealFirstLetterDiscounted}},
    PricedBonus{GameplayBonusEnum::BonusTripleHint,
                CurrencyType::BonusTripleHint,
                TimedDiscountType::TripleHint,
                {Keys::GridBonusTripleHintCurrencyCost, Reason::SpendForBonusTripleHint},
                {Keys::GridBonusTripleHintDiscountedCurrencyCost, Reason::SpendForBonusTripleHintDiscounted}},
    PricedBonus{GameplayBonusEnum::BonusShuffle,
                CurrencyType::BonusShuffle,
                TimedDiscountType::Shuffle,
                {Keys::GridBonusShuffleCurrencyCost, Reason::SpendForBonusShuffle},
                {Keys::GridBonusShuffleDiscountedCurrencyCost, Reason::SpendForBonusShuffleDiscounted}},
};

// Null means that the currency is no bonus, which lets one caller log it and the other throw.
const PricedBonus* BonusOf(CurrencyType item) {
    const auto* found = std::ranges::find(Bonuses, item, &PricedBonus::Item);
    return found == Bonuses.end() ? nullptr : found;
}

}  // namespace

std::span<const PricedBonus> PricedBonuses() {
    return Bonuses;
}

int BonusButtonCostService::GetBonusButtonCurrentCost(CurrencyType currencyType) const {
    // The lookup comes first so that an unknown currency ends in the log and a 0, not in the
    // exception of GetBonusButtonTransaction.
    if (BonusOf(currencyType)) return GetBonusButtonTransaction(currencyType).BonusCoinTransaction.Amount;
    Log::Exception("currency type :{0} no handled probably not a bonus type ", economy::ToString(currencyType));
    return 0;
}

BonusCurrencyAndCoinTransactions BonusButtonCostService::GetBonusButtonTransaction(CurrencyType currencyType) const {
    const PricedBonus* bonus = BonusOf(currencyType);
    if (!bonus) throw std::invalid_argument("Currency Type not Handel currencyType");

    const PricedBonus::Price& price = discounts->IsActive(bonus->Discount) ? bonus->Discounted : bonus->Normal;
    const int coins = config->GetIntValue(price.ConfigKey);
    // A price of 50 gives the choice between 50 coins and 1 item. A price of 0 sets both amounts
    // to 0, so a free bonus uses up no item. The discount changes the coin side; the item keeps
    // the normal reason.
    return {{coins, CurrencyType::Coins, price.CoinReason},
            {coins == 0 ? 0 : 1, bonus->Item, bonus->Normal.CoinReason}};
}

}  // namespace tessary::ingame
