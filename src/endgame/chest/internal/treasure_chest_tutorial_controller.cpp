/*
 * Shows the chest's four tooltips and keeps the number of the last one completed in the
 * preferences. Automatic tooltips come in order: a ShouldShow method checks the stored step and
 * the coins, and DisplayNextStepIf shows the step after it. Taps pick a step by how full the chest
 * is. Both ways run through RunTooltip, which emits the opening, waits for an answer, saves an
 * automatic step and emits the closing, to which the chest controller reacts.
 */
#include "endgame/chest/internal/treasure_chest_tutorial_controller.h"

#include "platform/finally.h"
#include "platform/storage/preference_store.h"
#include "ui/buttons/button.h"

namespace tessary::endgame {
namespace {

constexpr const char* CompletedStepKey = "treasure_chest_completed_step";

// The steps must stay consecutive, as the next one is found by adding 1. The numbers are also
// stored in the preferences and form part of the text keys.
constexpr int GoldenWordsStep = 1;
constexpr int FillMeStep = 2;
constexpr int CanOpenStep = 3;
constexpr int FullStep = 4;

Task<> Clicked(const Node& button, const CancellationToken& token) {
    return button.Component<ui::IButton>().OnClickAsync(token);
}

}  // namespace

void TreasureChestTutorialController::InitializeController() {
    chestView->Button.Component<ui::IButton>()
        .OnClickAsObservable()
        .Subscribe([this] { OnChestTapped(); })
        .AddTo(Disposable);
    menuStates->Where([](const menus::MenuState& state) { return state.IsClosing(menus::MenuType::InGameMenu); })
        .Subscribe([this] { tooltip.Cancel(); })
        .AddTo(Disposable);
}

int TreasureChestTutorialController::GetTreasureChestCompletedStep() const {
    return PreferenceStore::GetInt(CompletedStepKey);
}

void TreasureChestTutorialController::SaveTreasureChestCompletedStep(int step) {
    PrefsHelper::SetAndSaveInt(CompletedStepKey, step);
}

bool TreasureChestTutorialController::ShouldShowEnterLevelTutorial() const {
    return GetTreasureChestCompletedStep() == 0 && !isDisplaying && chest->GetAvailableTreasureAmount() > 0;
}

bool TreasureChestTutorialController::ShouldShowTutorialBeforeCollect() const {
    return GetTreasureChestCompletedStep() == GoldenWordsStep && chest->GetAvailableTreasureAmount() > 0;
}

// With limits of 50 and 100, 50 coins bring step 3 after step 2, and 100 bring step 4 after step
// 3. A chest that is already full after step 2 still gets step 3 first.
bool TreasureChestTutorialController::ShouldShowTutorialAfterCollect() const {
    const int completed = GetTreasureChestCompletedStep();
    return (completed == FillMeStep && value->CurrentAmount() >= value->MinValue()) ||
           (completed == CanOpenStep && value->CurrentAmount() >= value->MaxValue());
}

bool TreasureChestTutorialController::TryToDisplayTutorialEnterLevel() {
    return DisplayNextStepIf(ShouldShowEnterLevelTutorial());
}

bool TreasureChestTutorialController::TryToDisplayTutorialBeforeCollect() {
    return DisplayNextStepIf(ShouldShowTutorialBeforeCollect());
}

bool TreasureChestTutorialController::TryToDisplayAfterCollectTutorial() {
    return DisplayNextStepIf(ShouldShowTutorialAfterCollect());
}

bool TreasureChestTutorialController::DisplayNextStepIf(bool due) {
    if (due) DisplayTutorialTooltip(GetTreasureChestCompletedStep() + 1, TreasureChestTooltipOpenedReason::Automatic);
    return due;
}

void TreasureChestTutorialController::OnChestTapped() {
    const TreasureChestFillState fill = chest->FillState();
    if (fill == TreasureChestFillState::Unknown || !actions->IsActionAllowed()) return;
    const int step = fill == TreasureChestFillState::Full                ? FullStep
                     : fill == TreasureChestFillState::AboveMinimumLimit ? CanOpenStep
                                                                         : FillMeStep;
    DisplayTutorialTooltip(step, TreasureChestTooltipOpenedReason::UserClickedOnTreasureChest);
}

void TreasureChestTutorialController::DisplayTutorialTooltip(int stepNumber,
                                                             TreasureChestTooltipOpenedReason openReason) {
    RunTooltip(stepNumber, openReason, tooltip.Renew(Token())).Forget();
}

Task<> TreasureChestTutorialController::RunTooltip(int stepNumber, TreasureChestTooltipOpenedReason openReason,
                                                   CancellationToken token) {
    Emit(TreasureChestTooltipOpened{stepNumber, openReason});
    const TreasureChestTooltipClosedReason closeReason = co_await ShowUntilAnswered(stepNumber, token);
    // Only automatic tooltips count as progress: after step 4 a tap on a nearly empty chest shows
    // step 2, and saving that would bring steps 3 and 4 back. The save comes before the signal
    // because the chest controller reads the stored step when it handles it.
    if (openReason == TreasureChestTooltipOpenedReason::Automatic) SaveTreasureChestCompletedStep(stepNumber);
    Emit(TreasureChestTooltipClosed{stepNumber, openReason, closeReason});
}

Task<TreasureChestTooltipClosedReason> TreasureChestTutorialController::ShowUntilAnswered(int stepNumber,
                                                                                          CancellationToken token) {
    const bool offersOpening = stepNumber >= CanOpenStep;
    ingame::TutorialMessageZoneExposer& zone = offersOpening ? *openTooltip : *simpleTooltip;
    isDisplaying = true;
    // Runs on each way out, cancellation included. After a normal answer the zone has already been
    // hidden, hence the check.
    const Finally putAway([&] {
        isDisplaying = false;
        greyZone->Hide();
        if (zone.IsVisible()) zone.Hide();
    });

    if (stepNumber == GoldenWordsStep) {
        zone.Show(GetTutorialText(stepNumber), *greyBackground);
    } else {
        // The highlight is placed by a node of the chest, so the chest has to finish coming in
        // first.
        co_await chest->ShowAsync(token);
        HighLightTreasurChest();
        zone.Show(GetTutorialText(stepNumber));
    }

    const CancellationTokenSource buttons(token);
    // The result is the index of the click that came first. Index 1 is the opening button; without
    // an offer Never takes that place, which leaves a plain close as the answer.
    const bool wantsToOpen =
        co_await WhenAny(Clicked(zone.Button, buttons.Token()),
                         offersOpening ? Clicked(zone.SecondButton, buttons.Token()) : Never(buttons.Token())) == 1;

    const TaskCompletionSource<> hidden;
    zone.Hide([hidden] { hidden.TrySetResult(); });
    // Waits until the tooltip is gone, so that the closing signal, and the opening of the chest
    // that may follow, do not overlap it.
    co_await hidden.Wait(token);
    co_return wantsToOpen ? TreasureChestTooltipClosedReason::WantOpenChest
                          : TreasureChestTooltipClosedReason::ClassicClose;
}

void TreasureChestTutorialController::HighLightTreasurChest() const {
    const Node highlighted = chestView->Find("highlight");
    greyZone->SetZonePositionAndSize(highlighted);
    greyZone->CreateMaskHoles({highlighted});
    greyZone->Show(/*withBorder=*/true, /*withMask=*/true);
}

// Step 1 uses the bare key. Step 2 reads Tutorial_treasure_chest_tooltip_2_v2 and names the
// minimum to reach, while later steps name the coins now in the chest.
std::string TreasureChestTutorialController::GetTutorialText(int stepNumber) const {
    const std::string key = Format("Tutorial_treasure_chest_tooltip_{0}", stepNumber);
    if (stepNumber == GoldenWordsStep) return localization->Get(key);

    const int coins = stepNumber == FillMeStep ? value->MinValue() : value->CurrentAmount();
    return localization->Get(key + "_v2", "", localization->GetNumberStringFormat(coins),
                             localization->Get("TreasureChest_Open"));
}

}  // namespace tessary::endgame
