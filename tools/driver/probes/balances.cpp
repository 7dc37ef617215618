/*
 * Adds each currency's balance to the view under "balances", keyed by the currency's name; the
 * view stays untouched while the scene has no currency controller.
 */
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "economy/currencies/currencies.h"

namespace tessary::driver {

void Driver::LookAtBalances(Json& view) const {
    const auto* currencies = GetEngine().SceneContainer().TryResolve<economy::ICurrenciesCurrentValueController>();
    if (!currencies) return;
    for (const economy::CurrencyType type : economy::CurrencyTypes)
        view["balances"][ToString(type)] = currencies->Balance(type);
}

}  // namespace tessary::driver
