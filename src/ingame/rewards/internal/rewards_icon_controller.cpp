/*
 * Keeps the header's rewards icon in step with missions, achievements and the leaderboard check.
 * Those sources and the menu and popup states are merged into one stream, and each event runs the
 * same refresh, which reads the current values afresh instead of using the event. The first gift
 * drawn also starts a tutorial, whose display is remembered in the preferences.
 */
#include "ingame/rewards/internal/rewards_icon_controller.h"

#include "platform/finally.h"
#include "platform/storage/preference_store.h"

namespace tessary::ingame {
namespace {

constexpr const char* GiftTutorialShownKey = "InGameRewards_Gift_Tutorial_Shown";

}  // namespace

void InGameHeaderRewardsIconAndHomeButtonController::InitializeController() {
    // The flag is stored in Do, before the event reaches the merged stream, so the refresh that it
    // causes already sees the new value.
    const auto leaderboardChecked = leaderboardChecks->Do([this](const LeaderboardPeriodRewardCheckComplete& check) {
        leaderboardPeriodRewardAvailable = check.RewardAvailable;
    });
    Merge(menus->CurrentMenuState().AsUnit(), popups->CurrentPopupState().AsUnit(), missionUpdates->AsUnit(),
          missions->RunningMission().AsUnit(), achievements->AchievementsWaitingToBeCollected().AsUnit(),
          leaderboardChecked.AsUnit())
        .Subscribe([this] { Refresh(); })
        .AddTo(Disposable);

    button->OnClickAsObservable()
        .Where([this] { return actions->IsActionAllowed(); })
        .Subscribe([this] { rewardsPopup->ShowPopup(); })
        .AddTo(Disposable);
}

void InGameHeaderRewardsIconAndHomeButtonController::Refresh() {
    // Nothing is drawn under a popup or outside the level. Changes made meanwhile are not lost, as
    // the menu and popup states are merged sources too and bring a new refresh.
    if (!menus->CurrentMenuState().Value().IsOpen(menus::MenuType::InGameMenu) ||
        !popups->CurrentPopupState().Value().IsClosed())
        return;

    const InGameHeaderIcon choice = ChooseIcon();
    // The mission is shown anew each time, so that its ring follows the progress.
    if (std::exchange(currentIcon, choice) == choice && choice != InGameHeaderIcon::Mission) return;

    const CancellationToken whileShown = giftTutorial.Renew(Token());
    if (choice == InGameHeaderIcon::Achievement) {
        icon->ShowAchievement();
    } else if (choice == InGameHeaderIcon::Mission) {
        // The pointer needs no check here, since ChooseIcon returns Mission only for a mission
        // that exists.
        const meta::RunningMissionV2& mission = *missions->RunningMission().Value();
        icon->ShowMission(meta::IconOf(mission.MissionType), mission.CurrentStepProgress());
    } else {
        icon->ShowGift();
        if (!PreferenceStore::GetBool(GiftTutorialShownKey)) ShowGiftTutorial(whileShown).Forget();
    }
}

InGameHeaderRewardsIconAndHomeButtonController::InGameHeaderIcon
InGameHeaderRewardsIconAndHomeButtonController::ChooseIcon() const {
    const meta::MissionPtr& mission = missions->RunningMission().Value();
    const bool missionAvailable = mission && !mission->StepsToCollect().empty();
    const bool achievementAvailable = !achievements->AchievementsWaitingToBeCollected().Value().empty();
    // Anything to collect comes first: a running mission with one step to collect gives the gift,
    // not its ring.
    if (missionAvailable || achievementAvailable || leaderboardPeriodRewardAvailable)
        return InGameHeaderIcon::DailyReward;
    return mission && !mission->Completed() ? InGameHeaderIcon::Mission : InGameHeaderIcon::Achievement;
}

Task<> InGameHeaderRewardsIconAndHomeButtonController::ShowGiftTutorial(CancellationToken token) {
    // If the token ends this wait by throwing, the Finally below does not exist yet, so the
    // tutorial stays due.
    co_await WaitUntil([this] { return actions->IsActionAllowed(); }, token);
    // The key is read again because it may have been set during the wait.
    if (PreferenceStore::GetBool(GiftTutorialShownKey)) co_return;

    isDisplayingTutorial = true;
    // It counts as shown even when it is cut short.
    const Finally end([this] {
        isDisplayingTutorial = false;
        SetTutorialShown(true);
    });
    co_await tutorials->ShowTutorialWithGotItButton(localization->Get("InGame_Gift_Tutorial"),
                                                    tutorials->MessageBox().TopContext(), token,
                                                    {.Target = *icon, .WithBorder = true});
}

void InGameHeaderRewardsIconAndHomeButtonController::SetTutorialShown(bool shown) {
    PrefsHelper::SetAndSaveBool(GiftTutorialShownKey, shown);
}

}  // namespace tessary::ingame
