#pragma once

#include <stdexcept>

#include "economy/currencies/currency_type.h"
#include "leaderboard/prestige/prestige_gauge.h"
#include "platform/container/inject.h"

namespace tessary::economy {

class SoftCurrencyMaxGaugeService {
public:
    /// The most that is worth collecting of a soft currency. Throws std::out_of_range for a hard one.
    int GetMaxGauge(CurrencyType currencyType) const {
        if (currencyType != CurrencyType::PrestigePoints) throw std::out_of_range("currencyType");
        return prestige->GetMaxGauge();
    }

private:
    Inject<leaderboard::ILeaderboardCurrentPrestigePointsMaxGaugeProvider> prestige;
};

}  // namespace tessary::economy
