/*
 * Decides when the in-game chest is shown, which amount it reads and when it is emptied.
 * InitializeController wires the streams: balance updates set the amount, save changes and closed
 * tooltips refresh the status, and the bonus buttons move the chest in and out through
 * SetTreasureState. Content and screen are kept apart: CollectCoins changes the balance at once,
 * while the amount on screen follows when the coins land.
 */
#include "endgame/chest/internal/treasure_chest_controller.h"

#include "platform/log.h"
#include "ui/buttons/button.h"

namespace tessary::endgame {

void TreasureChestController::InitializeController() {
    ResetVisibility();

    // Coins from the grid show when they arrive in the chest.
    currencyUpdates
        ->Where([](const economy::CurrencyUpdate& update) {
            return update.Type == economy::CurrencyType::Safe &&
                   update.Reason != economy::CurrencyUpdateReason::EarnFromGameGrid;
        })
        .Subscribe([this](const economy::CurrencyUpdate& update) {
            // A count still running would overwrite the new amount at its next step.
            counting.Kill();
            SetTreasureAmount(update.FinalAmount);
        })
        .AddTo(Disposable);

    userSaveChanges->SkipUntil(*loadingCompleted)
        .Subscribe([this] {
            // UpdateStatus reads this property, so it has to be set first.
            coinsOnGridAvailable.SetAndForceNotify(CurrentLevelAllowTreasureChest());
            UpdateStatus();
        })
        .AddTo(Disposable);
    tooltipClosed
        ->Subscribe([this](const TreasureChestTooltipClosed& closed) {
            // An automatic tooltip saves its step before it reports closing, and that step may be
            // the one that makes the chest active.
            UpdateStatus();
            if (closed.CloseReason == TreasureChestTooltipClosedReason::WantOpenChest)
                OpenAndCollectChest(TreasureChestOpenLocation::InGame);
        })
        .AddTo(Disposable);
    status
        .Subscribe([this](const endgame::TreasureChestStatus& now) {
            chest->Button.Component<ui::IButton>().SetInteractable(now.Active);
        })
        .AddTo(Disposable);
    bonusButtons->CurrentState()
        .Subscribe([this](const ingame::InGameBonusDisplayState& state) { FollowBonusButtons(state); })
        .AddTo(Disposable);
}

bool TreasureChestController::CurrentLevelAllowTreasureChest() const {
    const levels::UserSaveDataPtr& save = userSave->Value().UserSaveData;
    // Without a save the answer is false. With a MinLevel of 10, a highest completed index of 9 is
    // enough and 8 is not.
    return save && save->MaxLevelIndexCompleted() >= value->MinLevel() - 1;
}

// Returns what SetLevelTreasureAmount stored for the level, not the content of the chest; gameplay
// types other than the two grids give 0.
int TreasureChestController::GetCurrentAmount() const {
    using enum gameplay_model::GameplayEnum;
    const auto current = gameplay->CurrentGameplayType().Value();
    if (current == ClassicGrid || current == DailyPuzzleGrid) return levelTreasureAmount;
    Log::Info("Gameplay Type not handled Value");
    return 0;
}

void TreasureChestController::CollectCoins(const std::vector<CoinToCollect>& coins) {
    if (coins.empty()) return;
    int total = 0;
    for (const CoinToCollect& coin : coins) total += coin.CoinAmount;
    // Add returns what fitted: of 10 coins with room for 7, it takes 7 and 3 are rejected. The
    // event below still reports all 10.
    lastRejectedCoins = total - value->Add(total);
    Emit(TreasureChestsCoinsCollected{total});
}

void TreasureChestController::OpenAndCollectChest(TreasureChestOpenLocation location) {
    // The balances move here, before the animation, which only shows the amount.
    const int amount = value->PayOut();
    overlay->PlayRewardAnimation({economy::AnimationSource::InGame,
                                  economy::AnimationType::TreasureChest,
                                  {economy::MakeReward<economy::Currency>(economy::CurrencyType::Coins, amount)}},
                                 Token());
    Emit(TreasureChestOpened{amount, location});
}

void TreasureChestController::SetTreasureState(TreasureChestDisplayState state) {
    // Unknown is recorded but plays nothing, so the next Shown or Hidden counts as a change.
    if (std::exchange(displayState, state) == state || state == TreasureChestDisplayState::Unknown) return;
    chest->ShowChestTimeline.Stop();
    chest->HideChestTimeline.Stop();
    if (state == TreasureChestDisplayState::Hidden) {
        chest->HideChestTimeline.Play();
        return;
    }
    // The player may have left while coins were in the air.
    if (lidRequests == 0) SetTreasureAmount(value->CurrentAmount());
    chest->ShowChestTimeline.Play();
}

Task<> TreasureChestController::ShowAsync(CancellationToken token) {
    SetTreasureState(TreasureChestDisplayState::Shown);
    // A chest that already stands on screen is not playing, so the call ends at once.
    if (chest->ShowChestTimeline.IsPlaying()) co_await chest->ShowChestTimeline.OnStopped().FirstAsync(token);
}

// Hides without animation: the show timeline is put at its start, and the recorded state lets the
// next Shown play it.
void TreasureChestController::ResetVisibility() {
    displayState = TreasureChestDisplayState::Hidden;
    chest->ShowChestTimeline.Stop();
    chest->HideChestTimeline.Stop();
    chest->ShowChestTimeline.EvaluateTime(0);
}

void TreasureChestController::UpdateStatus() {
    // Step 2 must be completed: after step 1 alone the status stays inactive even where the level
    // allows coins.
    status.SetAndForceNotify({tutorials->GetTreasureChestCompletedStep() > 1 && coinsOnGridAvailable.Value()});
}

void TreasureChestController::FollowBonusButtons(const ingame::InGameBonusDisplayState& buttons) {
    using enum ingame::InGameBonusButtonsTimelineReasons;
    if (!status.Value().Active) return;

    if (buttons.State == ingame::InGameBonusButtonsTimelineState::Showing) {
        SetTreasureState(TreasureChestDisplayState::Shown);
    } else if (buttons.State == ingame::InGameBonusButtonsTimelineState::Hiding) {
        // At the end of a level with golden words it stays, for the last coins to land.
        const bool leaves = buttons.Reason == LeavingGameMenu || buttons.Reason == ShowingPopup ||
                            (buttons.Reason == CompletingLevelGame && GetAvailableTreasureAmount() == 0);
        if (leaves) SetTreasureState(TreasureChestDisplayState::Hidden);
    }
}

void TreasureChestController::SetTreasureAmount(int amount) {
    internalDisplaySafeAmount = amount;
    fillState = value->FillStateAt(amount);
    // The goal is the minimum until it is reached, then the maximum. With limits of 50 and 100, 30
    // reads against 50 and 60 against 100.
    const int goal = fillState == TreasureChestFillState::BelowMinimumLimit ? value->MinValue() : value->MaxValue();
    chest->Set("amount", localization->GetProgressStringFormat(amount, goal));
    chest->Set("canOpen", fillState != TreasureChestFillState::BelowMinimumLimit);
    chest->Set("full", fillState == TreasureChestFillState::Full);
}

}  // namespace tessary::endgame
