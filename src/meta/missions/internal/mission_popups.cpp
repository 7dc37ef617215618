/*
 * Drives the two daily mission popups: one shows how the mission stands, the other pays a reached
 * step during a level. A mission update or an in-game cue leads to a wait until the game allows an
 * action, and then to a message that asks for the popup. The popup's opened state, not that
 * message, starts the payment, which marks the step through the progression controller before it
 * hands out the reward. The installer ties messages, layouts and popup types together.
 */
#include "economy/currencies/currencies.h"
#include "economy/discounts/timed_discounts.h"
#include "economy/reveal/animation_rewards.h"
#include "endgame/menu/end_game_signals.h"
#include "framework/vibrations/vibration_streams.h"
#include "ingame/flow/in_game_cues.h"
#include "ingame/flow/in_game_signals.h"
#include "menus/popups/popup_routes.h"
#include "menus/popups/popup_with_back_button_controller.h"
#include "meta/missions/internal/installers.h"
#include "meta/missions/mission_presentation.h"
#include "meta/missions/missions_progression.h"
#include "platform/enum_name.h"
#include "platform/log.h"

namespace tessary::meta {
namespace {

using menus::PopupType;

// Each id is used twice, by the controller's constructor and by the layout binding in the
// installer, and both uses must stay the same.
constexpr const char* CurrentStateId = "Popup/DailyMissionCurrentState";
constexpr const char* RewardCollectionId = "Popup/DailyMissionRewardCollection";
constexpr double WaitBeforeCollectSeconds = 1;
constexpr double WaitAfterCollectSeconds = 1;

// Carries no data: the popup reads the running mission again when it opens, so the message cannot
// hold a stale step.
struct WantToShowDailyMissionRewardCollectionPopup {};

/// Shows how the mission stands, until the player taps.
class DailyMissionCurrentStatePopupController final : public menus::PopupWithBackButtonAbstractController {
public:
    DailyMissionCurrentStatePopupController()
        : PopupWithBackButtonAbstractController(PopupType::DailyMissionCurrentState, CurrentStateId) {}
};

/// Opens by itself in a level when a step is reached, pays that one step, and closes.
class DailyMissionRewardCollectionPopupController final : public menus::PopupWithBackButtonAbstractController,
                                                          public Emits<WantToShowDailyMissionRewardCollectionPopup> {
public:
    // No back control, because the popup closes itself once the step is paid.
    DailyMissionRewardCollectionPopupController()
        : PopupWithBackButtonAbstractController(PopupType::DailyMissionRewardCollection, RewardCollectionId,
                                                menus::BackControl::None) {}

private:
    void InitializeController() override {
        PopupWithBackButtonAbstractController::InitializeController();

        // Either a change in the mission or the end of a level's entry animation can trigger the
        // popup, so a step that was already waiting when the level opened is found too.
        Merge(updates->AsUnit(), moonsLanded->AsUnit(), cues->On(ingame::InGameSignal::EnterLevelUIAnimationDoneSignal),
              cues->On(ingame::InGameSignal::EnterLevelFirstTimeUIAnimationDoneSignal))
            .Where([this] {
                return HasStepToCollect() && menus->CurrentMenuState().Value().Current == menus::MenuType::InGameMenu;
            })
            .Subscribe([this] { OpenWhenAllowed(opening.Renew(Token())).Forget(); })
            .AddTo(Disposable);
        popupStates->Where([this](const menus::PopupState& popup) { return popup.IsOpened(myPopupType); })
            .Subscribe([this] { CollectAndClose(Token()).Forget(); })
            .AddTo(Disposable);
    }

    bool HasStepToCollect() const {
        const MissionPtr& mission = missions->RunningMission().Value();
        return mission && !mission->StepsToCollect().empty();
    }

    Task<> OpenWhenAllowed(CancellationToken token) {
        co_await WaitUntil([this] { return actions->IsActionAllowed(); }, token);
        // Asked again, since the mission may have timed out or the step been collected during the
        // wait.
        if (HasStepToCollect()) Emit(WantToShowDailyMissionRewardCollectionPopup{});
    }

    Task<> CollectAndClose(CancellationToken token) {
        co_await tessary::Delay(WaitBeforeCollectSeconds, token);
        // The mission can reach its end date during the delay, which sets the running mission to
        // null; the popup then closes without paying.
        if (!HasStepToCollect()) co_return ClosePopup();

        const MissionPtr mission = missions->RunningMission().Value();
        const int step = mission->StepsToCollect().front();
        // Kept in a local, because the reveal after the second delay still needs the reward when
        // the mission itself may be gone.
        const economy::Rewardable reward = mission->Steps[step].RewardCoins;
        // Publishes an update of its own, so with two steps waiting the triggers above can ask for
        // the popup again for the second one.
        missions->Collect(mission, step);
        // At once, so that the reward survives the app closing before it is revealed.
        const bool granted = Grant(*reward);
        vibration->Vibrate();

        co_await tessary::Delay(WaitAfterCollectSeconds, token);
        if (granted)
            reveals->PlayRewardAnimation(
                economy::GiftReveal(economy::AnimationSource::DailyMissionRewardCollectionPopup, reward), token);
        ClosePopup();
    }

    // Picks the payment by the reward's concrete type. The answer decides whether CollectAndClose
    // plays a reveal: a collection image part gives false without an error, while a type that is
    // not handled is logged as well.
    bool Grant(const economy::IRewardable& reward) const {
        if (const auto* currency = reward.As<economy::Currency>()) {
            balances->TryTransaction(currency->CurrencyType, economy::CurrencyUpdateReason::EarnFromMission,
                                     currency->Amount);
            return true;
        }
        if (const auto* discount = reward.As<economy::TimedDiscount>()) {
            discounts->OnNext({*discount});
            return true;
        }
        if (!reward.As<economy::CollectionImagePart>())
            Log::Error("DailyMissionRewardCollectionPopupController - CollectReward() => {} is not handled",
                       EnumName(reward.GetRewardType()));
        return false;
    }

    CancellationTokenSource opening;

    Inject<MissionsV2ProgressionController> missions;
    Inject<IObservable<MissionV2Update>> updates;
    Inject<IObservable<CrescentMoonCollectAnimationComplete>> moonsLanded;
    Inject<ingame::InGameSignalsExposer> cues;
    Inject<ingame::IInGameAsyncActionAllowedService> actions;
    Inject<menus::ICurrentMenuStateController> menus;
    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<Subject<economy::CollectTimedDiscountRewardFromMission>> discounts;
    Inject<economy::IAnimationRewardsController> reveals;
    Inject<framework::ISimpleLightVibrationStream> vibration;
};

}  // namespace

void InstallMissionPopups(Container& container) {
    BindController<DailyMissionRewardCollectionPopupController>(container);
    menus::BindPopupLayout(container, PopupType::DailyMissionRewardCollection, RewardCollectionId);
    menus::ShowPopupOn<WantToShowDailyMissionRewardCollectionPopup>(container, PopupType::DailyMissionRewardCollection);

    BindController<DailyMissionCurrentStatePopupController>(container);
    menus::BindPopupLayout(container, PopupType::DailyMissionCurrentState, CurrentStateId);
    menus::ShowPopupOn<endgame::WantToShowDailyMissionCurrentStateFromEndGame>(container,
                                                                               PopupType::DailyMissionCurrentState);
    // Bound as a subject so that other code can raise the message, which the next line turns into
    // the popup.
    container.BindSubject<WantToShowDailyMissionCurrentStateFromInGame>();
    menus::ShowPopupOn<WantToShowDailyMissionCurrentStateFromInGame>(container, PopupType::DailyMissionCurrentState);
    BindController<InGameDailyMissionPresentationPopupController>(container);
}

}  // namespace tessary::meta
