#pragma once

#include <map>
#include <vector>

#include "economy/reveal/animation_rewards.h"
#include "ingame/rewards/internal/rewards_section.h"
#include "menus/popups/popup_state.h"
#include "meta/achievements/achievements_controller.h"

namespace tessary::ingame {

/// One block for each tier that waits to be collected, made while the popup is open: tiers can wait for many levels.
class InGameRewardsPopupAchievementsSectionController final : public AbstractController {
public:
    /// From a tap on a collect button until its block is gone.
    const IReadOnlyReactiveProperty<bool>& Busy() const { return busy; }

private:
    void InitializeController() override;
    void AddBlock(const meta::TessaryAchievement& tier);
    void RemoveBlocks();
    Task<> Collect(meta::TessaryAchievement tier, CancellationToken token);
    /// Empty if the tier has none.
    Node TakeBlock(const meta::TessaryAchievement& tier);

    std::vector<meta::TessaryAchievement> waiting;
    bool popupOpen = false;
    std::map<int, Node> blockById;
    DisposableBag blockClicks;
    ReactiveProperty<bool> busy;

    Inject<Node> section{RewardsSectionId("Achievements")};
    Inject<meta::AchievementsController> achievements;
    Inject<IObservable<meta::AchievementCompletedSignal>> completions;
    Inject<IObservable<meta::AchievementCollectedSignal>> collections;
    Inject<economy::IAnimationRewardsController> reveals;
    Inject<IObservable<menus::PopupState>> popupStates;
};

}  // namespace tessary::ingame
