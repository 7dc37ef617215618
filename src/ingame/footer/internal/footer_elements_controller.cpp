/*
 * Moves the left bonus, the right bonuses and the treasure chest in and out of the footer. The
 * public animations wrap plain show and hide calls as steps of a tween, and those calls do nothing
 * when the part is already where it should be. Menu and popup changes are reduced to a `Cover`:
 * when one comes over the level, what is shown is remembered in `previousVisualState` and put
 * away, and when it lifts, the same parts return. The class also sets up the right-hand buttons
 * and spacers for a level.
 */
#include <algorithm>
#include <array>

#include "endgame/chest/treasure_chest.h"
#include "framework/core/controller.h"
#include "ingame/flow/in_game_cues.h"
#include "ingame/footer/bonus_display_helper.h"
#include "ingame/footer/footer.h"
#include "ingame/footer/in_game_button_bonus.h"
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
        // Asking for the present state again must not replay its timeline. On a real change the
        // opposite timeline is stopped first, so that the two do not move the group together.
        if (std::exchange(shown, value) == value) return;
        TimelineTo(!value).Stop();
        TimelineTo(value).Play();
    }

    /// How long `SetShown` would take.
    double DurationTo(bool value) const { return shown == value ? 0 : TimelineTo(value).Duration(); }

    // Puts the group away without playing anything: the first frame of `show` is its hidden pose,
    // set after both timelines have stopped.
    void Reset() {
        shown = false;
        show.Stop();
        hide.Stop();
        show.EvaluateTime(0);
    }

private:
    const Timeline& TimelineTo(bool value) const { return value ? show : hide; }

    // The state last asked for. It turns true as the group starts to come in, not when it has
    // arrived.
    bool shown = false;
    Timeline show = Find("show");
    Timeline hide = Find("hide");
};

/// Brings the footer's three groups in and out, and keeps them away while something covers the level.
class FooterElementsController final : public AbstractController, public IFooterElementsVisualStateController {
public:
    // The wait is measured now, but the change is made when the step plays. Build the step while
    // the group is in the state it will start from; one already shown adds no wait.
    Tween ShowLeftBonusAnimation() override { return Step(&Self::ShowLeftBonus, left->DurationTo(true)); }
    Tween HideLeftBonusAnimation() override { return Step(&Self::HideLeftBonus, left->DurationTo(false)); }
    Tween ShowRightBonusAnimation() override { return Step(&Self::ShowRightBonus, right->DurationTo(true)); }
    Tween HideRightBonusAnimation() override { return Step(&Self::HideRightBonus, right->DurationTo(false)); }
    // The chest plays its own timelines, which nothing needs to wait for.
    Tween ShowTreasureChestBonusAnimation() override { return Step(&Self::ShowTreasureChestBonus, 0); }
    Tween HideTreasureChestBonusAnimation() override { return Step(&Self::HideTreasureChestBonus, 0); }

    Tween ShowAllBonusAnimation() override {
        // Joined, so both sides move together and the tween lasts as long as the slower one.
        const Tween all = Sequence().Append(ShowRightBonusAnimation()).Join(ShowLeftBonusAnimation());
        return IsChestIntroduced() ? all.Join(ShowTreasureChestBonusAnimation()) : all;
    }

    Tween HideAllBonusAnimation() override {
        const Tween all = Sequence().Append(HideRightBonusAnimation()).Join(HideLeftBonusAnimation());
        return IsChestIntroduced() ? all.Join(HideTreasureChestBonusAnimation()) : all;
    }

    void ShowTreasureChestBonus() override { SetChestShown(true); }

    void ResetAllBonusState() override {
        // Forgotten too, or a cover lifting later would bring back parts from before the reset.
        previousVisualState = {};
        // Set directly, because the chest gets `ResetVisibility` below and not a change to hidden.
        chestShown = false;
        left->Reset();
        right->Reset();
        chest->ResetVisibility();
    }

    // Undone when the next level loads, which makes the button inactive again.
    void SetLeftBonusActive() override { buttons->ShowBonusWordPopup->SetActive(true); }

    void SetRightBonusActive(const std::vector<GameplayBonusEnum>& activeBonus) override {
        for (const GameplayBonusEnum bonus : rightBonus) {
            const auto& button = buttons->Of(bonus).Component<InGameButtonBonus>();
            // A bonus missing from the list is reset. One that is already active is left alone,
            // not activated a second time.
            if (std::ranges::count(activeBonus, bonus) == 0) {
                button.Reset();
            } else if (!button.IsActive()) {
                button.SetActive(true);
            }
        }
        const std::vector<Node> spacers = Spacers();
        // Spacers fill the places that no bonus takes: with 4 spacers and 3 bonuses, one is on.
        // The sum is signed, so 5 bonuses give -1 and no spacer shows, where an unsigned result
        // would turn them all on.
        const auto idle = std::ssize(spacers) - std::ssize(activeBonus);
        for (int i = 0; i < std::ssize(spacers); ++i) spacers[i].SetActive(i < idle);
    }

    void SetBonusWordButtonBackgroundAndInteractable(bool active) override {
        bonusWordBar->SetBackGroundActive(active);
        bonusWordsButton->SetInteractable(active);
    }

private:
    using Self = FooterElementsController;

    // What was in the footer when a cover came over it, and so what returns when the cover lifts.
    struct VisualState {
        bool IsShowingLeftBonus = false;
        bool IsShowingRightBonus = false;
        bool IsShowingTreasureChestBonus = false;
    };

    // How much has to go: nothing, all but the left side, or all three parts.
    enum class Cover { None, BonusWordsPopup, Everything };

    // The bonuses that this class resets and activates. Setting up a level passes over any other.
    static constexpr std::array rightBonus{GameplayBonusEnum::BonusRevealWord, GameplayBonusEnum::BonusHint,
                                           GameplayBonusEnum::BonusShuffle, GameplayBonusEnum::BonusTripleHint};

    std::vector<Node> Spacers() const { return right->FindAll("InGame/Bonus/Spacer"); }

    void InitializeController() override {
        loadedLevels
            ->Subscribe([this] {
                for (const GameplayBonusEnum bonus : rightBonus)
                    buttons->Of(bonus).Component<InGameButtonBonus>().Reset();
                for (const Node& spacer : Spacers()) spacer.SetActive(false);
                // The bonus-words button is lit and clickable from the start, but stays inactive
                // until `SetLeftBonusActive`.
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
        // A menu that is still opening or already closing counts as a cover too.
        if (!menus->CurrentMenuState().Value().IsOpen(MenuType::InGameMenu)) return Cover::Everything;
        if (popup.TransitionState == Closed || popup.TransitionState == Closing) {
            // With another popup waiting, the footer stays away instead of coming back for a
            // moment between the two.
            return popups->NextPopup() ? Cover::Everything : Cover::None;
        }
        return popup.CustomInfo == menus::PopupType::BonusWords ? Cover::BonusWordsPopup : Cover::Everything;
    }

    // With both sides shown and no chest, the bonus-words popup puts the right side away. If
    // another popup follows, the left side goes too, and the memory stays as it was. Once nothing
    // covers the level, both sides return and the chest does not.
    void SetCover(Cover next) {
        const Cover previous = std::exchange(cover, next);
        if (previous == next) return;
        if (next == Cover::None) {
            if (previousVisualState.IsShowingLeftBonus) ShowLeftBonus();
            if (previousVisualState.IsShowingRightBonus) ShowRightBonus();
            if (previousVisualState.IsShowingTreasureChestBonus) ShowTreasureChestBonus();
            return;
        }

        // From one cover to the next, the footer is already away.
        if (previous == Cover::None) previousVisualState = {left->IsShown(), right->IsShown(), chestShown};
        if (next == Cover::Everything) return HideAllBonus();
        // The bonus-words button stays beside its own popup.
        HideRightBonus();
        HideTreasureChestBonus();
    }

    // The group's timeline plays by itself once started. The interval only holds up whatever
    // follows in the sequence.
    Tween Step(void (Self::*change)(), double duration) {
        return Sequence().AppendCallback([this, change] { (this->*change)(); }).AppendInterval(duration);
    }

    // Until the first step of the chest's tutorial is done, the animations for all bonuses leave
    // the chest out.
    bool IsChestIntroduced() const { return chestTutorials->GetTreasureChestCompletedStep() > 0; }

    void ShowLeftBonus() { left->SetShown(true); }
    void HideLeftBonus() { left->SetShown(false); }
    void ShowRightBonus() { SetRightShown(true); }
    void HideRightBonus() { SetRightShown(false); }
    void HideTreasureChestBonus() { SetChestShown(false); }

    // Acts at once, without a tween, and need not ask about the tutorial: a chest that is not
    // shown ignores the call.
    void HideAllBonus() {
        HideRightBonus();
        HideLeftBonus();
        HideTreasureChestBonus();
    }

    void SetRightShown(bool shown) {
        using State = InGameBonusButtonsTimelineState;
        using Reason = InGameBonusButtonsTimelineReasons;
        // `SetShown` would ignore a repeat by itself, but `displayHelper` would be informed of a
        // change that did not happen.
        if (right->IsShown() == shown) return;
        right->SetShown(shown);
        displayHelper->Inform(shown ? State::Showing : State::Hiding,
                              shown ? Reason::EnteringGame : Reason::LeavingGameMenu);
    }

    void SetChestShown(bool shown) {
        using enum endgame::TreasureChestDisplayState;
        // The chest hears of real changes only. The new value is stored in the same step as the
        // old one is compared.
        if (std::exchange(chestShown, shown) != shown) chest->SetTreasureState(shown ? Shown : Hidden);
    }

    // Starts as `Everything` beside an empty `previousVisualState`, so the first time the cover
    // lifts, nothing comes in by itself.
    Cover cover = Cover::Everything;
    VisualState previousVisualState;
    // The last state asked of the chest, kept here as the two sides keep theirs in `FooterGroup`.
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
    // The bonus rack's layer is set up along with the footer, so a caller needs just this one
    // function.
    InstallBonusRackCamera(container);
}

}  // namespace tessary::ingame
