/*
 * Declares the controller behind the header's rewards icon and button. Besides drawing the icon,
 * it serves two interfaces from one piece of state: while its tutorial is displayed, it reports so
 * and hands out an accessor that makes the gameplay not interactable.
 */
#pragma once

#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/rewards/in_game_rewards.h"
#include "ingame/rewards/internal/leaderboard_reward_section_controller.h"
#include "ingame/rewards/internal/rewards_icon_exposer.h"
#include "ingame/rewards/internal/rewards_popup_controller.h"
#include "meta/achievements/achievements_controller.h"
#include "meta/missions/missions_progression.h"
#include "ui/foreground/tutorial_service.h"

namespace tessary::ingame {

/// The header's rewards icon: a gift when something waits, else the mission's progress, else a dimmed medal.
/// It hides with the home button, when the header is covered.
class InGameHeaderRewardsIconAndHomeButtonController final : public AbstractController,
                                                             public IInGameRewardsTutorialController,
                                                             public gameplay_model::IActivityAccessorProvider {
public:
    bool IsDisplayingTutorial() const override { return isDisplayingTutorial; }
    // Writes the flag to the preferences at once. With false, the tutorial is due again the next
    // time the gift is drawn.
    void SetTutorialShown(bool shown) override;
    gameplay_model::ActivityAccessor Create() const override { return {.Interactable = !isDisplayingTutorial}; }

private:
    // Unknown is only the starting value. ChooseIcon does not return it, so the first refresh that
    // gets past its guards draws an icon.
    enum class InGameHeaderIcon { Unknown, DailyReward, Mission, Achievement };

    void InitializeController() override;
    void Refresh();
    InGameHeaderIcon ChooseIcon() const;
    Task<> ShowGiftTutorial(CancellationToken token);

    InGameHeaderIcon currentIcon = InGameHeaderIcon::Unknown;
    // The answer of the last leaderboard check, false until the first one arrives.
    bool leaderboardPeriodRewardAvailable = false;
    // True from the moment the tutorial may appear until its task ends, also by cancellation.
    bool isDisplayingTutorial = false;
    // Renewed at each redraw, so that the tutorial's token belongs to the icon drawn at that time.
    CancellationTokenSource giftTutorial;

    Inject<InGameHeaderRewardsIconExposer> icon{"InGameMenu/RewardsIcon"};
    Inject<ui::IButton> button{"InGameMenu/RewardsButton"};
    Inject<InGameRewardsPopupControllerV2> rewardsPopup;
    Inject<menus::ICurrentMenuStateController> menus;
    Inject<menus::IPopupController> popups;
    Inject<IInGameAsyncActionAllowedService> actions;
    Inject<meta::MissionsV2ProgressionController> missions;
    Inject<IObservable<meta::MissionV2Update>> missionUpdates;
    Inject<meta::AchievementsController> achievements;
    Inject<IObservable<LeaderboardPeriodRewardCheckComplete>> leaderboardChecks;
    Inject<framework::ILocalizationManager> localization;
    Inject<ui::TutorialService> tutorials;
};

}  // namespace tessary::ingame
