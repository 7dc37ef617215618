/*
 * Runs start-up as a chain of request and answer pairs. The constructor lists the steps in their
 * running order, and InitializeController subscribes to the answers and waits for the loading menu
 * before the first request. From then on each answer leads through Finish to the next Begin, and
 * the last one to Complete. A step whose answer does not come holds up all that follow.
 */
#include "framework/startup/internal/plugin_initialization_order_controller.h"

namespace tessary::framework {

// Turns two signal types into a step. The answer is reduced to a bare signal, so its content, such
// as Success being false, does not stop the chain. The returned reference is good only until the
// next call, which may move the vector's elements.
template <class Request, class Answer>
PluginInitializationOrderController::Step& PluginInitializationOrderController::AddStep(std::string moment) {
    return steps.emplace_back(Step{.moment = std::move(moment),
                                   .request = [this] { Emit(Request{}); },
                                   .answer = [answer = Inject<IObservable<Answer>>()] { return answer->AsUnit(); }});
}

PluginInitializationOrderController::PluginInitializationOrderController() {
    AddStep<WantToInitializeFirebaseCrashlytics, FirebaseCrashlyticsInitializedInfo>("Init_Crashlytics");
    AddStep<WantToInitializeAdjustInfo, AdjustInitializedInfo>("Init_Adjust");
    AddStep<WantToInitializeLocalizationInfo, LocalizationInitializedInfo>("Init_Localization");
    AddStep<WantToInitializeCustomTessaryFirebaseTagInfo, CustomTessaryFirebaseTagInitializedInfo>(
        "Init_CustomTYFirebaseTag");
    AddStep<WantToInitializeFirebaseTagInfo, FirebaseTagInitializedInfo>("Init_FirebaseTag");
    // The extra action runs after the config values have answered and before the currencies are
    // requested. It is not a step, so the chain goes on without an answer to it.
    AddStep<WantToInitializeConfigValuesInfo, ConfigValuesInitializedInfo>("Init_DefaultConfig").afterwards = [this] {
        Emit(WantToInitializeAdInfo{});
    };
    AddStep<WantToInitializeCurrenciesInfo, CurrenciesInitializedInfo>("Init_Currencies");
    AddStep<WantToInitializeGameConfigurationInfo, GameConfigurationInitializedInfo>("Init_GameConfiguration");
    AddStep<WantToInitializeDailyGameConfigurationInfo, DailyGameConfigurationInitializedInfo>(
        "Init_DailyGameConfiguration");
    AddStep<WantToInitializeUserSaveDataInfo, UserSaveDataInitializedInfo>("Init_UserSaveData");
    AddStep<WantToInitializeDailyGameSaveDataInfo, DailyGameSaveDataInitialized>("Init_DailyGameSaveData");
    AddStep<WantToInitializeEndGameRewardsCurrenciesInfo, EndGameRewardsNoThemeInitializedInfo>("Init_EndGameRewards");
    AddStep<WantToInitializeDailyRewardInfo, DailyRewardInitializedInfo>("Init_DailyRewardInfo");
    AddStep<WantToInitializePremiumDailyRewardInfo, PremiumDailyRewardInitializedInfo>("Init_PremiumDailyRewardInfo");
    AddStep<WantToInitializeThemeSaveInfo, ThemeSaveInitializedInfo>("Init_ThemeSaveInfo");
    AddStep<WantToInitializeEndGameRewardsThemesInfo, EndGameRewardsThemesInitializedInfo>("Init_EndGameRewardsThemes");
    AddStep<WantToInitializeMissionsInfo, MissionsInitializedInfo>("Init_Missions");
    AddStep<WantToInitializeAchievementsInfo, AchievementsInitializedInfo>("Init_Achievements");
    AddStep<WantToInitializeQuizConfiguration, QuizInitializedInfo>("Init_QuizConfiguration");
    AddStep<WantToInitializeCollectionConfigs, CollectionConfigsInitializedInfo>("Init_Collections");
}

void PluginInitializationOrderController::InitializeController() {
    // The one-frame delay lets the answer subscriptions below be in place before the first request
    // goes out. First keeps a reopened loading menu from starting the chain again.
    menuState->DelayFrames(1)
        .Where([](const menus::MenuState& state) { return state.IsOpen(menus::MenuType::LoadingMenu); })
        .First()
        .Subscribe([this] { Begin(0); })
        .AddTo(Disposable);

    // Subscribes to all answers up front, so one given during its own request is not missed; a
    // repeated answer is ignored. Finish goes by the index alone, so a feature must not answer
    // before it is asked.
    for (size_t index = 0; index < steps.size(); ++index) {
        steps[index]
            .answer()
            .First()
            .ObserveOnMainThread()
            .Subscribe([this, index] { Finish(index); })
            .AddTo(Disposable);
    }
}

void PluginInitializationOrderController::Begin(size_t index) {
    // Started before the request, so that work done inside the request is timed too.
    monitoring->StartMoment(steps[index].moment);
    steps[index].request();
}

void PluginInitializationOrderController::Finish(size_t index) {
    monitoring->EndMoment(steps[index].moment);
    // Empty for the steps without an extra action, and calling an empty std::function throws.
    if (steps[index].afterwards) steps[index].afterwards();
    // With 20 steps, index 18 begins 19, and index 19 completes.
    index + 1 < steps.size() ? Begin(index + 1) : Complete();
}

void PluginInitializationOrderController::Complete() {
    auto& loadings = account->TotalLoadingCompleted();
    // Counted before the completion signal, so its listeners read the new total.
    loadings.Set({loadings.Value().Count + 1});
    monitoring->LogBreadcrumb("Loading Completed");
    Emit(PluginInitializationComplete{});
}

}  // namespace tessary::framework
