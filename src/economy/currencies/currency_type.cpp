/*
 * Sorts currencies into hard and soft, and turns currencies and update reasons into the names that
 * analytics and logs use.
 */
#include "economy/currencies/currency_type.h"

#include <algorithm>
#include <stdexcept>

#include "platform/enum_name.h"

namespace tessary::economy {

CurrencyTypeCategory GetCurrencyCategory(CurrencyType currencyType) {
    // The check goes against the CurrencyTypes list, so an enumerator that is added without an
    // entry there throws as well.
    if (std::ranges::find(CurrencyTypes, currencyType) == CurrencyTypes.end()) throw std::out_of_range("currencyType");
    return currencyType == CurrencyType::PrestigePoints ? CurrencyTypeCategory::SoftCurrency
                                                        : CurrencyTypeCategory::HardCurrency;
}

// EnumName only knows small numbers.

std::string ToString(CurrencyType type) {
    return type == CurrencyType::BonusShuffle ? "BonusShuffle" : EnumName(type);
}

// Both debug reasons lie far above the others and are named by hand, before EnumName is asked.
std::string ToString(CurrencyUpdateReason reason) {
    if (reason == CurrencyUpdateReason::DebugConsole) return "DebugConsole";
    return reason == CurrencyUpdateReason::DebugConsoleAnimation ? "DebugConsoleAnimation" : EnumName(reason);
}

}  // namespace tessary::economy
