#pragma once

#include <string>

#include "economy/currencies/currency_type.h"
#include "platform/reactive/subject.h"

namespace tessary::economy {

struct CurrencyUpdate {
    CurrencyUpdateReason Reason{};
    CurrencyType Type{};
    int Amount = 0;       // the signed change; the whole balance when it loads
    int FinalAmount = 0;  // the balance afterwards

    bool operator==(const CurrencyUpdate&) const = default;
};

struct CurrencyBankruptcySignal {
    economy::CurrencyType CurrencyType{};
};

/// One value per accepted transaction and per loaded balance. The balance is stored by then.
struct ICurrencyUpdateStream : IObservable<CurrencyUpdate> {};

/// One value per refused transaction.
struct IBankruptcyNotification : IObservable<CurrencyBankruptcySignal> {};

/// The one way to change a balance.
class ICurrenciesBalanceController {
public:
    virtual ~ICurrenciesBalanceController() = default;
    /// Refuses, as a bankruptcy, what would leave the balance below zero. The two streams above tell the outcome.
    virtual void TryTransaction(CurrencyType currencyType, CurrencyUpdateReason reason, int amount) = 0;
};

class ICurrenciesCurrentValueController {
public:
    virtual ~ICurrenciesCurrentValueController() = default;
    /// Reads 0 until the start-up step of the currencies.
    virtual const IReadOnlyReactiveProperty<int>& CurrencyCurrentValue(CurrencyType currencyType) const = 0;
    virtual std::string GetPreferenceKey(CurrencyType currencyType) const = 0;
    virtual std::string GetCurrencyName(CurrencyType currencyType) const = 0;

    int Balance(CurrencyType currencyType) const { return CurrencyCurrentValue(currencyType).Value(); }
};

/// The coins of a reward have landed, so the counter, which held them back, counts up.
struct IncrementSoftCurrencySignal {};
struct IIncrementSoftCurrencyAnimationStream : IObservable<IncrementSoftCurrencySignal> {};

}  // namespace tessary::economy
