#pragma once

#include <string>
#include <utility>

#include "economy/currencies/currency_type.h"
#include "framework/localization/localization_manager.h"
#include "platform/container/inject.h"

namespace tessary::economy {

/// Where each balance is stored.
class CurrenciesPreferenceKeys {
public:
    /// Each language has its own leaderboard, hence its own prestige.
    static bool IsCurrencyLocalized(CurrencyType currency) { return currency == CurrencyType::PrestigePoints; }

    std::string GetCurrencyPreferenceKey(CurrencyType currencyType) const {
        const std::string key = Format("currency_{0}", std::to_underlying(currencyType));
        return IsCurrencyLocalized(currencyType) ? key + "_" + localization->GetLanguage() : key;
    }

private:
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::economy
