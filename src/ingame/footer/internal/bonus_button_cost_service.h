#pragma once

#include <span>

#include "economy/currencies/currencies.h"
#include "economy/discounts/timed_discounts.h"
#include "gameplay-model/gameplay/gameplay_enums.h"
#include "levels/config/config_values.h"
#include "platform/container/inject.h"

namespace tessary::ingame {

struct PricedBonus {
    struct Price {
        const char* ConfigKey;
        economy::CurrencyUpdateReason CoinReason;
    };

    gameplay_model::GameplayBonusEnum Bonus;
    economy::CurrencyType Item;
    economy::TimedDiscountType Discount;
    Price Normal;
    Price Discounted;
};

/// The four bonuses of the footer.
std::span<const PricedBonus> PricedBonuses();

struct BonusCurrencyTransaction {
    /// What is spent.
    int Amount = 0;
    economy::CurrencyType CurrencyType{};
    economy::CurrencyUpdateReason Reason{};
};

/// The two ways to pay for a bonus.
struct BonusCurrencyAndCoinTransactions {
    ingame::BonusCurrencyTransaction BonusCoinTransaction;
    /// One owned item, or none for a bonus that is free.
    ingame::BonusCurrencyTransaction BonusCurrencyTransaction;
};

class IBonusButtonCostService {
public:
    virtual ~IBonusButtonCostService() = default;
    /// In coins, with any discount. A currency that is no bonus is logged and costs 0.
    virtual int GetBonusButtonCurrentCost(economy::CurrencyType currencyType) const = 0;

    int GetRevealWordCurrencyCost() const { return GetBonusButtonCurrentCost(economy::CurrencyType::BonusRevealWord); }
    int GetRevealLetterCurrencyCost() const { return GetBonusButtonCurrentCost(economy::CurrencyType::BonusHint); }
    int GetTripleHintCurrencyCost() const { return GetBonusButtonCurrentCost(economy::CurrencyType::BonusTripleHint); }
    int GetShuffleCurrencyCost() const { return GetBonusButtonCurrentCost(economy::CurrencyType::BonusShuffle); }
};

class IBonusButtonTransactionProviderService {
public:
    virtual ~IBonusButtonTransactionProviderService() = default;
    /// Throws std::invalid_argument for a currency that is no bonus.
    virtual BonusCurrencyAndCoinTransactions GetBonusButtonTransaction(economy::CurrencyType currencyType) const = 0;
};

class BonusButtonCostService final : public IBonusButtonCostService, public IBonusButtonTransactionProviderService {
public:
    int GetBonusButtonCurrentCost(economy::CurrencyType currencyType) const override;
    BonusCurrencyAndCoinTransactions GetBonusButtonTransaction(economy::CurrencyType currencyType) const override;

private:
    Inject<economy::ITimedDiscounts> discounts;
    Inject<levels::IConfigValuesService> config;
};

}  // namespace tessary::ingame
