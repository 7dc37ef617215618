#include "endgame/chest/treasure_chest.h"
#include "framework/localization/localization_manager.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/footer/footer.h"
#include "ingame/internal/installers.h"
#include "ingame/tutorials/tutorials.h"
#include "platform/finally.h"
#include "ui/foreground/tutorial_service.h"

namespace tessary::ingame {
namespace {

class TutorialMessageService final : public ITutorialMessageService {
public:
    Task<> Show(std::string textKey, std::vector<Node> highlighted, bool withBorder, CancellationToken token) override {
        const std::string text = localization->Get(textKey);
        ui::TutorialControllableMessageBox& box = tutorials->MessageBox();
        if (highlighted.empty())
            co_return co_await tutorials->ShowTutorialWithGotItButton(text, box.MiddleContext(), token);

        const Node zone = greyZone->SetZonePositionAndSize(highlighted);
        greyZone->CreateMaskHoles(highlighted);
        greyZone->Show(withBorder, true);
        const Finally brighten([this] { greyZone->Hide(); });
        co_await box.ShowWithGotItButton(text, PlaceClearOf(zone.WorldRect()), token);
    }

private:
    /// The middle of the screen, unless the box would hide what it speaks of.
    Node PlaceClearOf(const Rect& highlight) const {
        constexpr double halfHeightOfBox = 170;
        const ui::TutorialControllableMessageBox& box = tutorials->MessageBox();
        const double middle = box.MiddleContext().WorldRect().Center().Y;
        if (highlight.Min.Y > middle + halfHeightOfBox || highlight.Max.Y < middle - halfHeightOfBox) {
            return box.MiddleContext();
        }
        return highlight.Center().Y > middle ? box.BottomContext() : box.TopContext();
    }

    Inject<ui::TutorialService> tutorials;
    Inject<ui::HighlightGreyZoneController> greyZone;
    Inject<framework::ILocalizationManager> localization;
};

/// Explains the bonus-words button after the first bonus word.
class BonusWordsTutorialService final : public ITutorial, public gameplay_model::IInGameResettable {
public:
    bool ShouldShowTutorial() const override { return !tutorial.TutorialAlreadySown(); }
    void ShowTutorial() override { tutorial.ShowTutorialWithHighlight({*buttons->ShowBonusWordPopup}, true); }
    bool IsShowingTutorial() const override { return tutorial.IsShowingTutorial(); }
    void InGameReset() override { tutorial.Reset(); }

private:
    BasicTutorial tutorial{"Tutorial_Button_Bonus_Description", "Tutorial_Gameplay_Bonus_Word_Found_Key"};
    Inject<InGameBonusButtonsExposers> buttons;
};

class TreasureChestTutorialService final : public ITreasureChestTutorialService {
public:
    Observable<endgame::TreasureChestTooltipClosed> TooltipClosed() const override { return *tooltipClosed; }
    bool IsShowingTutorial() const override { return waitingForChest || chest->IsDisplayingTutorial(); }
    bool ShouldShowEnterLevelTutorial() const override { return chest->ShouldShowEnterLevelTutorial(); }
    bool ShouldShowTutorialBeforeCollect() const override {
        return chest->ShouldShowEnterLevelTutorial() || chest->ShouldShowTutorialBeforeCollect();
    }
    bool ShouldShowMinLimitTutorial() const override { return IsDueAfterCollect(2); }
    bool ShouldShowChestMaxLimitTutorial() const override { return IsDueAfterCollect(3); }

    void ShowTutorial() override {
        switch (chest->GetTreasureChestCompletedStep()) {
            case 0: IntroduceChest().Forget(); break;
            case 1: chest->TryToDisplayTutorialBeforeCollect(); break;
            default: chest->TryToDisplayAfterCollectTutorial();
        }
    }

private:
    bool IsDueAfterCollect(int completedStep) const {
        return chest->ShouldShowTutorialAfterCollect() && chest->GetTreasureChestCompletedStep() == completedStep;
    }

    Task<> IntroduceChest() {
        waitingForChest = true;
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
    container.Bind<TutorialMessageService>().As<ITutorialMessageService>();
    container.Bind<BonusWordsTutorialService>().As<ITutorial, gameplay_model::IInGameResettable>().AlsoWithId(
        BonusWordsTutorialId);
    container.Bind<TreasureChestTutorialService>().As<ITreasureChestTutorialService>();
}

}  // namespace tessary::ingame
