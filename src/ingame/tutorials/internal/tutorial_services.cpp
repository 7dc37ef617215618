/*
 * Decides when the bonus-words and treasure-chest tutorials are due, starts them, and binds them
 * together with the message service they rely on. The bonus-words tutorial leaves its state to a
 * BasicTutorial, which records in the preferences that it was seen. The chest tutorial reads its
 * progress from the chest controller and adds only a flag for the wait before the first tooltip.
 */
#include "endgame/chest/treasure_chest.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/footer/footer.h"
#include "ingame/internal/installers.h"
#include "ingame/tutorials/tutorials.h"
#include "platform/finally.h"

namespace tessary::ingame {
namespace {

/// Explains the bonus-words button after the first bonus word.
class BonusWordsTutorialService final : public ITutorial, public gameplay_model::IInGameResettable {
public:
    bool ShouldShowTutorial() const override { return !tutorial.TutorialAlreadySown(); }
    void ShowTutorial() override { tutorial.ShowTutorialWithHighlight({*buttons->ShowBonusWordPopup}, true); }
    bool IsShowingTutorial() const override { return tutorial.IsShowingTutorial(); }
    void CompleteTutorial() override { tutorial.HideTutorialShown(); }
    void HideTutorial() override { tutorial.Reset(); }
    // Cancels the message without storing the preference, so a tutorial the player has not yet
    // acknowledged is still due after the reset.
    void InGameReset() override { HideTutorial(); }

private:
    // The text key, the preference key and the fallback text. Changing the preference key would
    // make the tutorial due again for players who have already seen it.
    BasicTutorial tutorial{"Tutorial_Button_Bonus_Description", "Tutorial_Gameplay_Bonus_Word_Found_Key",
                           "Earn 1 extra ⭐\nfor 5 bonus words"};
    Inject<InGameBonusButtonsExposers> buttons;
};

class TreasureChestTutorialService final : public ITreasureChestTutorialService {
public:
    Observable<endgame::TreasureChestTooltipClosed> TooltipClosed() const override { return *tooltipClosed; }
    // The flag covers the delay in IntroduceChest, when the tutorial has begun but its tooltip has
    // not been requested yet.
    bool IsShowingTutorial() const override { return waitingForChest || chest->IsDisplayingTutorial(); }
    bool ShouldShowEnterLevelTutorial() const override { return chest->ShouldShowEnterLevelTutorial(); }
    bool ShouldShowTutorialBeforeCollect() const override {
        return chest->ShouldShowEnterLevelTutorial() || chest->ShouldShowTutorialBeforeCollect();
    }
    bool ShouldShowMinLimitTutorial() const override { return IsDueAfterCollect(2); }
    bool ShouldShowChestMaxLimitTutorial() const override { return IsDueAfterCollect(3); }

    void ShowTutorial() override {
        if (chest->GetTreasureChestCompletedStep() == 0) IntroduceChest().Forget();
        // The chest controller knows which tooltip is due, if any; the introduction above comes only later.
        if (chest->GetTreasureChestCompletedStep() == 1) {
            chest->SaveTreasureChestCompletedStep(1);
            chest->TryToDisplayTutorialBeforeCollect();
        } else {
            chest->TryToDisplayAfterCollectTutorial();
        }
    }

private:
    // The completed step picks between the two limit tooltips, 2 for the minimum and 3 for the
    // maximum, so they are not both due at the same step.
    bool IsDueAfterCollect(int completedStep) const {
        return chest->ShouldShowTutorialAfterCollect() && chest->GetTreasureChestCompletedStep() == completedStep;
    }

    Task<> IntroduceChest() {
        waitingForChest = true;
        // Lowered only when the coroutine ends, after the tooltip has been requested, so the flag
        // stays up through the whole delay.
        const Finally lower([this] { waitingForChest = false; });
        footer->ShowTreasureChestBonus();
        co_await Delay(0.7, {});
        chest->TryToDisplayTutorialEnterLevel();
    }

    bool waitingForChest = false;
    Inject<endgame::ITreasureChestTutorials> chest;
    Inject<IObservable<endgame::TreasureChestTooltipClosed>> tooltipClosed;
    Inject<IFooterElementsVisualStateController> footer;
};

}  // namespace

void InstallTutorials(Container& container) {
    container.Bind<TutorialWithButtonAndHighlightAndMessageService>();
    container.Bind<BonusWordsTutorialService>().As<ITutorial, gameplay_model::IInGameResettable>().AlsoWithId(
        BonusWordsTutorialId);
    container.Bind<TreasureChestTutorialService>().As<ITreasureChestTutorialService>();
}

}  // namespace tessary::ingame
