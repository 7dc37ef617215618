/*
 * Declares the controller for the chest's tooltips. Each TryToDisplay method starts the next
 * tooltip if its condition holds and returns whether it did, without waiting for the player; the
 * opening and closing signals report the rest. A tap on the chest starts a tooltip without any
 * such call and leaves the stored progress alone.
 */
#pragma once

#include "endgame/chest/internal/treasure_chest_controller.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/tutorials/tutorial_message_zone.h"
#include "ui/foreground/highlight_grey_zone.h"

namespace tessary::endgame {

/// The chest's tooltips: each comes once by itself, and a tap on the chest brings back the one that fits.
class TreasureChestTutorialController final : public AbstractController,
                                              public ITreasureChestTutorials,
                                              public Emits<TreasureChestTooltipOpened, TreasureChestTooltipClosed> {
public:
    // 0 stands for nothing completed; the automatic tooltips raise it one by one up to 4.
    int GetTreasureChestCompletedStep() const override;
    void SaveTreasureChestCompletedStep(int step) override;
    bool IsDisplayingTutorial() const override { return isDisplaying; }
    bool ShouldShowEnterLevelTutorial() const override;
    bool TryToDisplayTutorialEnterLevel() override;
    bool ShouldShowTutorialBeforeCollect() const override;
    bool TryToDisplayTutorialBeforeCollect() override;
    bool ShouldShowTutorialAfterCollect() const override;
    bool TryToDisplayAfterCollectTutorial() override;

private:
    void InitializeController() override;
    void OnChestTapped();
    bool DisplayNextStepIf(bool due);
    void DisplayTutorialTooltip(int stepNumber, TreasureChestTooltipOpenedReason openReason);
    Task<> RunTooltip(int stepNumber, TreasureChestTooltipOpenedReason openReason, CancellationToken token);
    Task<TreasureChestTooltipClosedReason> ShowUntilAnswered(int stepNumber, CancellationToken token);
    void HighLightTreasurChest() const;
    std::string GetTutorialText(int stepNumber) const;

    // True from before the chest is brought on screen until the tooltip has been put away.
    bool isDisplaying = false;
    // One source serves all tooltips, so closing the in-game menu can cancel whichever is open.
    CancellationTokenSource tooltip;

    Inject<ingame::TutorialMessageZoneExposer> simpleTooltip{"TreasureChest/Tooltip"};
    // Used for steps 3 and 4, where the second button opens the chest.
    Inject<ingame::TutorialMessageZoneExposer> openTooltip{"TreasureChest/OpenTooltip"};
    Inject<Node> greyBackground{"Foreground/WidthFirstCanvas/GreyBackgroundRoot"};
    Inject<InGameTreasureChestExposer> chestView{TreasureChestId};
    Inject<TreasureChestController> chest;
    Inject<TreasureChestValueController> value;
    Inject<ui::HighlightGreyZoneController> greyZone;
    Inject<ingame::IInGameAsyncActionAllowedService> actions;
    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::endgame
