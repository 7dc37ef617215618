/*
 * Declares the controller that owns the reward factories and asks them in the order they were
 * added. The using-declaration keeps the interface's other GetRewardable overloads visible, which
 * the override would hide.
 */
#pragma once

#include "economy/rewards/rewardables.h"
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"

namespace tessary::economy {

class RewardablesController final : public AbstractController, public IRewardablesController {
public:
    using IRewardablesController::GetRewardable;

    void AddFactory(std::unique_ptr<IRewardableFactory> factory) override;
    Rewardable GetRewardable(int type, const std::string& paramsJson) const override;
    std::string GetRewardableName(const IRewardable& rewardable) const override;

private:
    void InitializeController() override;

    // Their order is their priority; InitializeController appends the built-in factory.
    std::vector<std::unique_ptr<IRewardableFactory>> factories;

    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::economy
