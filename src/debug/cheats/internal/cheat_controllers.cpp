/*
 * Carries out the debug panel's cheats by passing them to the features that own the data, such as
 * balances, discounts, tutorials and quiz saves. Little state is kept here: whether the currencies
 * are ready, the chosen visibility and the subjects for mission requests. The overrides are
 * private, so callers go through the interfaces, which InstallBindings ties to these classes at
 * the end.
 */
#include "debug/cheats/cheat_controllers.h"

#include <algorithm>

#include "ads/offers/ad_offers.h"
#include "debug/cheats/mission_cheats.h"
#include "economy/currencies/currencies.h"
#include "economy/discounts/timed_discounts.h"
#include "framework/startup/startup_signals.h"
#include "ingame/rewards/in_game_rewards.h"
#include "levels/design/configuration_check.h"
#include "menus/navigation/route.h"
#include "menus/rating/rate_application.h"
#include "meta/missions/missions_progression.h"
#include "meta/quiz/quiz_save.h"
#include "platform/engine/node.h"
#include "platform/storage/preference_store.h"
#include "platform/time/clock.h"

namespace tessary::debug {
namespace {

using economy::CurrencyType;

// Can be read before the currencies are ready as well as after: init chooses the source of a read,
// while a write goes to the balance controller in both cases.
class DebugConsoleCurrenciesController final : public AbstractController, public IDebugConsoleCurrenciesController {
    void InitializeController() override {
        // The subscription goes into Disposable because its callback captures this and must not
        // outlive the controller.
        initialized->Subscribe([this] { init = true; }).AddTo(Disposable);
    }

    void SetCurrencyValue(CurrencyType currencyType, int value) override {
        // The transaction takes a difference, not a target: with a balance of 120, a value of 50
        // adds -70, while a value of -5 counts as 0 and adds -120.
        AddCurrencyValue(currencyType, std::max(0, value) - GetCurrencyValue(currencyType));
    }

    void AddCurrencyValue(CurrencyType currencyType, int value) override {
        balances->TryTransaction(currencyType, economy::CurrencyUpdateReason::DebugConsole, value);
    }

    int GetCurrencyValue(CurrencyType currencyType) const override {
        // Until the currencies are ready, the balance comes from the stored preference under that
        // currency's key.
        return init ? values->Balance(currencyType) : PreferenceStore::GetInt(values->GetPreferenceKey(currencyType));
    }

    bool init = false;

    Inject<IObservable<framework::CurrenciesInitializedInfo>> initialized;
    Inject<economy::ICurrenciesCurrentValueController> values;
    Inject<economy::ICurrenciesBalanceController> balances;
};

class DebugConsoleDiscountController final : public IDebugConsoleDiscountController {
    using enum economy::TimedDiscountType;

    void SetTimedDiscountForBonusWordStarBoostFor1Minute() override { Start(BonusWordStarBoost); }
    void SetTimedDiscountForRevealWordFor1Minute() override { Start(RevealWord); }
    void SetTimedDiscountForRevealLetterFor1Minute() override { Start(RevealLetter); }
    void SetTimedDiscountForShuffleFor1Minute() override { Start(Shuffle); }
    void SetTimedDiscountForTripleHintFor1Minute() override { Start(TripleHint); }
    void SetTimedDiscountForAdFreeDoubleStarsFor1Minute() override { Start(AdFreeDoubleStars); }
    void SetTimedDiscountForAdFreeTripleStarsFor1Minute() override { Start(AdFreeTripleStars); }

    void Start(economy::TimedDiscountType type) {
        // The end is counted from the moment of the call, so a second call 20 seconds later moves
        // it by 20 seconds instead of adding a minute.
        discounts->SetNewEndDateFromDebugConsole(type, clock->Now().AddMinutes(1));
    }

    Inject<economy::ITimedDiscounts> discounts;
    Inject<IClock> clock;
};

class DebugConsoleInGameInterfaceVisibilityController final : public IDebugConsoleInGameInterfaceVisibility {
    void SetInGameButtonVisibility(bool visible) override {
        // exchange stores the choice before either return, so GetInGameButtonVisibility reports it
        // even when no node was changed. A choice equal to the current one ends here.
        if (std::exchange(current, visible) == visible) return;
        if (!menuState->CurrentMenuState().Value().IsVisible(menus::MenuType::InGameMenu)) return;
        // The loop goes over addresses, which spares copies of the injected handles; hence the
        // star before the arrow. These four nodes are made transparent but stay active, while the
        // two below are switched off altogether.
        for (const auto* zone : {&inGameMenuCanvas, &inGameHeaderZone, &inGameSubThemeZone, &inGameBoniiZone})
            (*zone)->SetAlpha(visible ? 1 : 0);
        bonusRackWidthFirstCanvas->SetActive(visible);
        foregroundCanvas->SetActive(visible);
    }

    bool GetInGameButtonVisibility() const override { return current; }

    bool current = true;

    Inject<menus::ICurrentMenuStateController> menuState;
    Inject<Node> inGameMenuCanvas{"InGame/Header"};
    Inject<Node> inGameHeaderZone{"Proto/WidthFirstCanvas/Zones/HeaderZone"};
    Inject<Node> inGameSubThemeZone{"InGame/SubTheme"};
    Inject<Node> inGameBoniiZone{"Proto/WidthFirstCanvas/Zones/BoniiZone"};
    Inject<Node> bonusRackWidthFirstCanvas{"Proto/BonusRackWidthFirstCanvas"};
    Inject<Node> foregroundCanvas{"Foreground/Canvas"};
};

// There are two ways to a popup: a rating prompt is opened directly through its controller, while
// PostShopRewarded goes out as a DebugConsolePopup, which the route in InstallBindings turns into
// a WantToShowPopup.
class DebugConsolePopupController final : public Emits<IDebugConsoleShowPopupStream> {
    void ShowPopup(menus::PopupType popup) override {
        if (menus::RateApplicationPopupHelper::IsRateApplicationPopup(popup)) rating->Open(popup);
        if (popup == menus::PopupType::PostShopRewarded) Emit(DebugConsolePopup{popup});
    }

    Inject<menus::IRateTheGamePopupController> rating;
};

class DebugConsoleInGameController final : public IDebugConsoleInGame {
    void SetInGameRewardedAdTutorialAsNotShown() override { tutorial->SetTutorialShown(false); }

    Inject<ads::IInGameRewardedAdTutorialController> tutorial;
};

class DebugConsoleEndGameController final : public IDebugConsoleEndGame {
    void SetEndGameMultiplyScoreTutorialAsNotShown() override { throw std::logic_error("not implemented"); }
};

// Four of the requests push into subjects and store nothing, so they reach whoever is subscribed
// at that moment. The stream getters hand out the same subjects as observables, which keeps OnNext
// on this side. The gift tutorial is the exception: it is reset directly on its controller.
class DebugConsoleMissionsController final : public IDebugConsoleMissionController {
    Observable<> ResetMissionStream() const override { return resetMission; }
    Observable<> ResetCollectedStepsStream() const override { return resetCollectedSteps; }
    Observable<int> SetCompletedStepsStream() const override { return completedSteps; }
    Observable<meta::MissionV2Type> SetMissionTypeStream() const override { return missionTypes; }

    void SetCompletedSteps(int stepCount) override { completedSteps.OnNext(stepCount); }
    void ResetCollectedSteps() override { resetCollectedSteps.OnNext(); }
    void ResetMission() override { resetMission.OnNext(); }
    void SetMissionType(meta::MissionV2Type missionType) override { missionTypes.OnNext(missionType); }
    void SetGiftTutorialAsNotShown() override { giftTutorial->SetTutorialShown(false); }

    // Reads the running mission and not the last number sent, so SetCompletedSteps(3) does not by
    // itself change the answer. The -1 keeps the lack of a mission apart from a mission with 0
    // steps done.
    int GetCompletedSteps() const override {
        const meta::MissionPtr mission = progression->RunningMission().Value();
        return mission ? mission->CompletedStepsCount : -1;
    }

    Subject<> resetMission;
    Subject<> resetCollectedSteps;
    Subject<int> completedSteps;
    Subject<meta::MissionV2Type> missionTypes;

    Inject<meta::MissionsV2ProgressionController> progression;
    Inject<ingame::IInGameRewardsTutorialController> giftTutorial;
};

class DebugConsoleQuizSaveController final : public IDebugConsoleQuizSaveController {
    void ClearQuizSave() override { save->ClearAllQuizSave(); }
    // The number is handed over as a count, with no shift from index to count.
    void SetMaxQuizIndexSeen(int nbQuiz) override { save->SetNbQuizCompleted(nbQuiz); }
    int GetNbQuizSeen() const override { return save->GetNbQuizSeen(); }
    void SetQuizRewarded(int index, bool rewarded) override { save->SetQuizRewarded(index, rewarded); }
    int GetNbQuizRewarded() const override { return save->GetNbQuizRewarded(); }

    Inject<meta::IDebugConsoleQuizController> save;
};

class DebugConsoleLevelDesignChecker final : public IDebugConsoleLevelDesignChecker {
    void CheckLevelDesign() override {
        const levels::CurrentGameConfiguration& current = configuration->Value();
        // The check needs loaded levels, so a call that comes too early throws here and never
        // reaches CheckLevelDesign with a null configuration.
        if (!current.Configuration) throw std::logic_error("the levels are not loaded yet");
        levels::CheckLevelDesign(current);
    }

    Inject<IReadOnlyReactiveProperty<levels::CurrentGameConfiguration>> configuration;
};

}  // namespace

void CheatControllersInstaller::InstallBindings(Container& container) const {
    BindController<DebugConsoleCurrenciesController, IDebugConsoleCurrenciesController>(container);
    BindController<DebugConsoleDiscountController, IDebugConsoleDiscountController>(container);
    BindController<DebugConsolePopupController>(container);
    // ShowPopup emits nothing but PostShopRewarded, so a rating prompt is not requested a second
    // time through this route.
    menus::BindRoute<IDebugConsoleShowPopupStream, menus::WantToShowPopup>(
        container, [](const DebugConsolePopup& popup) { return menus::WantToShowPopup{popup.PopupType}; });
    BindController<DebugConsoleInGameController, IDebugConsoleInGame>(container);
    BindController<DebugConsoleEndGameController, IDebugConsoleEndGame>(container);
    BindController<DebugConsoleMissionsController, IDebugConsoleMissionController>(container);
    BindController<DebugConsoleInGameInterfaceVisibilityController, IDebugConsoleInGameInterfaceVisibility>(container);
    BindController<DebugConsoleQuizSaveController, IDebugConsoleQuizSaveController>(container);
    BindController<DebugConsoleLevelDesignChecker, IDebugConsoleLevelDesignChecker>(container);
}

}  // namespace tessary::debug
