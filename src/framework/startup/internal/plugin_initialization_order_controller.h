/*
 * Declares the controller that leads start-up through a fixed list of steps. Each step stores its
 * signal types as plain functions, so that steps of different types fit in one vector and are run
 * by index. The requests are listed as replayed signals, so a feature that subscribes late still
 * receives its own; a new step needs its request in that list as well as an AddStep call.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/startup/startup_signals.h"
#include "levels/user/user_account.h"
#include "menus/navigation/menu_state.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::framework {

/// Asks the features to initialize, strictly one after another. It has no time-out.
class PluginInitializationOrderController final
    : public AbstractController,
      public Replays<WantToInitializeFirebaseCrashlytics, WantToInitializeAdjustInfo, WantToInitializeLocalizationInfo,
                     WantToInitializeCustomTessaryFirebaseTagInfo, WantToInitializeFirebaseTagInfo,
                     WantToInitializeConfigValuesInfo, WantToInitializeAdInfo, WantToInitializeCurrenciesInfo,
                     WantToInitializeGameConfigurationInfo, WantToInitializeDailyGameConfigurationInfo,
                     WantToInitializeUserSaveDataInfo, WantToInitializeDailyGameSaveDataInfo,
                     WantToInitializeEndGameRewardsCurrenciesInfo, WantToInitializeDailyRewardInfo,
                     WantToInitializePremiumDailyRewardInfo, WantToInitializeThemeSaveInfo,
                     WantToInitializeEndGameRewardsThemesInfo, WantToInitializeMissionsInfo,
                     WantToInitializeAchievementsInfo, WantToInitializeQuizConfiguration,
                     WantToInitializeCollectionConfigs, PluginInitializationComplete> {
public:
    PluginInitializationOrderController();

private:
    struct Step {
        // Names the timing in monitoring; start and end must use the same text.
        std::string moment;
        std::function<void()> request;
        // Called once per step, when InitializeController subscribes.
        std::function<Observable<>()> answer;
        // Optional; runs between this step's answer and the next request.
        std::function<void()> afterwards;
    };

    template <class Request, class Answer>
    Step& AddStep(std::string moment);

    void InitializeController() override;
    // The index must be below the number of steps; Finish checks this before moving on.
    void Begin(size_t index);
    void Finish(size_t index);
    void Complete();

    Inject<menus::ICurrentMenuStateStream> menuState;
    Inject<levels::IUserAccountAndPreferencesController> account;
    Inject<IAppMonitoring> monitoring;
    // Filled in the constructor and left unchanged after it, since the subscriptions refer to
    // steps by index.
    std::vector<Step> steps;
};

}  // namespace tessary::framework
