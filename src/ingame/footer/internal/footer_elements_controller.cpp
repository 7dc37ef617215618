#include <algorithm>

#include "endgame/chest/treasure_chest.h"
#include "framework/core/controller.h"
#include "ingame/flow/in_game_cues.h"
#include "ingame/footer/bonus_display_helper.h"
#include "ingame/footer/footer.h"
#include "ingame/internal/installers.h"
#include "menus/navigation/level_navigation.h"
#include "menus/popups/popup_state.h"
#include "ui/buttons/button.h"

namespace tessary::ingame {
namespace {

using gameplay_model::GameplayBonusEnum;
using menus::MenuType;

/// One side of the footer: a `FooterGroup`.
class FooterGroup : public SceneComponent {
public:
    bool IsShown() const { return shown; }

    void SetShown(bool value) {
        if (std::exchange(shown, value) == value) return;
        TimelineTo(!value).Stop();
        TimelineTo(value).Play();
    }

    /// How long `SetShown` would take.
    double DurationTo(bool value) const { return shown == value ? 0 : TimelineTo(value).Duration(); }

    void Reset() {
        shown = false;
        show.Stop();
        hide.Stop();
        show.EvaluateTime(0);
    }

private:
    const Timeline& TimelineTo(bool value) const { return value ? show : hide; }

    bool shown = false;
    Timeline show = Find("show");
    Timeline hide = Find("hide");
};

/// Brings the footer's three groups in and out, and keeps them away while something covers the level.
class FooterElementsController final : public AbstractController, public IFooterElementsVisualStateController {
public:
    Tween ShowAllBonusAnimation() override { return Animate(true); }
    Tween HideAllBonusAnimation() override { return Animate(false); }
    void ShowTreasureChestBonus() override { SetChestShown(true); }

    void ResetAllBonusState() override {
        beforeCover = {};
        chestShown = false;
        left->Reset();
        right->Reset();
        chest->ResetVisibility();
    }

    void SetLeftBonusActive() override { buttons->ShowBonusWordPopup->SetActive(true); }

    void SetRightBonusActive(const std::vector<GameplayBonusEnum>& activeBonus) override {
        using enum GameplayBonusEnum;
        for (const GameplayBonusEnum bonus : {BonusRevealWord, BonusHint, BonusShuffle, BonusTripleHint}) {
            buttons->Of(bonus).SetActive(std::ranges::find(activeBonus, bonus) != activeBonus.end());
        }
    }

    void SetBonusWordButtonBackgroundAndInteractable(bool active) override {
        bonusWordBar->SetBackGroundActive(active);
        bonusWordsButton->SetInteractable(active);
    }

private:
    struct VisualState {
        bool Left = false;
        bool Right = false;
        bool Chest = false;
    };

    enum class Cover { None, BonusWordsPopup, Everything };

    void InitializeController() override {
        loadedLevels
            ->Subscribe([this] {
                SetRightBonusActive({});
                SetBonusWordButtonBackgroundAndInteractable(true);
                buttons->ShowBonusWordPopup->SetActive(false);
            })
            .AddTo(Disposable);
        signals->On(InGameSignal::ExitTimelineHideBonusButtonsStartSignal)
            .Subscribe([this] { HideAllBonusAnimation(); })
            .AddTo(Disposable);
        Merge(menus->CurrentMenuState().AsUnit(), popups->CurrentPopupState().AsUnit())
            .Subscribe([this] { SetCover(CurrentCover()); })
            .AddTo(Disposable);
    }

    Cover CurrentCover() const {
        using enum menus::PopupTransitionState;
        const menus::PopupState& popup = popups->CurrentPopupState().Value();
        if (!menus->CurrentMenuState().Value().IsOpen(MenuType::InGameMenu)) return Cover::Everything;
        if (popup.TransitionState == Closed || popup.TransitionState == Closing) {
            return popups->NextPopup() ? Cover::Everything : Cover::None;
        }
        return popup.CustomInfo == menus::PopupType::BonusWords ? Cover::BonusWordsPopup : Cover::Everything;
    }

    void SetCover(Cover next) {
        const Cover previous = std::exchange(cover, next);
        if (previous == next) return;
        if (next == Cover::None) {
            if (beforeCover.Left) left->SetShown(true);
            if (beforeCover.Right) SetRightShown(true, InGameBonusButtonsTimelineReasons::HidingPopup);
            if (beforeCover.Chest) SetChestShown(true);
            return;
        }
        // From one cover to the next, the footer is already away.
        if (previous == Cover::None) beforeCover = {left->IsShown(), right->IsShown(), chestShown};
        SetRightShown(false, InGameBonusButtonsTimelineReasons::ShowingPopup);
        SetChestShown(false);
        // The bonus-words button stays beside its own popup.
        if (next == Cover::Everything) left->SetShown(false);
    }

    Tween Animate(bool shown) {
        using enum InGameBonusButtonsTimelineReasons;
        return Sequence()
            .AppendCallback([this, shown] {
                SetRightShown(shown, shown ? EnteringGame : LeavingGameMenu);
                left->SetShown(shown);
                if (chestTutorials->GetTreasureChestCompletedStep() > 0) SetChestShown(shown);
            })
            .AppendInterval(std::max(left->DurationTo(shown), right->DurationTo(shown)));
    }

    void SetRightShown(bool shown, InGameBonusButtonsTimelineReasons reason) {
        using enum InGameBonusButtonsTimelineState;
        if (right->IsShown() == shown) return;
        right->SetShown(shown);
        displayHelper->Inform(shown ? Showing : Hiding, reason);
    }

    void SetChestShown(bool shown) {
        using enum endgame::TreasureChestDisplayState;
        if (std::exchange(chestShown, shown) != shown) chest->SetTreasureState(shown ? Shown : Hidden);
    }

    Cover cover = Cover::Everything;
    VisualState beforeCover;
    bool chestShown = false;

    Inject<FooterGroup> left{"InGame/Footer/Left"};
    Inject<FooterGroup> right{"InGame/Footer/Right"};
    Inject<InGameBonusButtonsExposers> buttons;
    Inject<ui::IButton> bonusWordsButton{BonusWordsButtonId};
    Inject<IBonusWordBarController> bonusWordBar;
    Inject<InGameBonusDisplayHelper> displayHelper;
    Inject<endgame::ITreasureChestController> chest;
    Inject<endgame::ITreasureChestTutorials> chestTutorials;
    Inject<menus::ICurrentMenuStateController> menus;
    Inject<menus::IPopupController> popups;
    Inject<menus::ILoadGameLevelStream> loadedLevels;
    Inject<InGameSignalsExposer> signals;
};

}  // namespace

void InstallFooter(Container& container) {
    container.Bind<InGameBonusDisplayHelper>();
    BindController<FooterElementsController, IFooterElementsVisualStateController>(container);
}

}  // namespace tessary::ingame
