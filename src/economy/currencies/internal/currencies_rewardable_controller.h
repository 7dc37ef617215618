/*
 * Connects two services at start-up: the reward registry receives a factory, which in turn looks
 * up currency names in the currencies service.
 */
#pragma once

#include "economy/currencies/currencies.h"
#include "economy/rewards/rewardables.h"
#include "framework/core/controller.h"

namespace tessary::economy {

/// Teaches the reward registry about currencies.
class CurrenciesRewardableController final : public AbstractController {
    void InitializeController() override;

    Inject<IRewardablesController> rewardables;
    Inject<ICurrenciesCurrentValueController> currencies;
};

}  // namespace tessary::economy
