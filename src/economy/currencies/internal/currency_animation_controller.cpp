/*
 * Drives the number on the coin counter from two streams. A coin update either sets the number,
 * starts a count or is kept in pending, depending on its reason. When coins land, a pending update
 * is counted up with sound, and the phone vibrates in either case.
 */
#include "economy/currencies/internal/currency_animation_controller.h"

namespace tessary::economy {
namespace {

constexpr double CountSeconds = 2;
constexpr int NbCallSound = 5;
constexpr double SoundInterval = 0.1;

}  // namespace

void CurrencyAnimationController::InitializeController() {
    updates->Where([](const CurrencyUpdate& update) { return update.Type == CurrencyType::Coins; })
        .Subscribe([this](const CurrencyUpdate& update) { OnCoinsChanged(update); })
        .AddTo(Disposable);
    coinsLanded->Subscribe([this] { OnCoinsLanded(); }).AddTo(Disposable);
}

void CurrencyAnimationController::OnCoinsChanged(const CurrencyUpdate& update) {
    using enum CurrencyUpdateReason;
    switch (update.Reason) {
        case Initialize:
        case InitializeByTransferringFromOldPreference:
        case Loading:
        case WelcomePack:
        case DebugConsole:
            // A balance set outright makes a held reward obsolete. The running count is completed
            // before Show, or it would go on writing over the new number.
            pending.reset();
            counting.Complete();
            return Show(update.FinalAmount);

        case EarnFromMission:
        case EarnFromDailyReward:
        case EarnFromLeaderboard:
        case EarnFromPostShopRewarded:
        case EarnFromEndGame:
        case EarnFromInGameAd:
        case EarnFromAchievement:
        case EarnFromDailyPuzzleReward:
        case EarnFromQuiz:
        case EarnFromOpeningTreasureChest:
        case EarnFromPremiumDailyReward:
        // Holds one update only, so a second reward before the landing replaces the first.
        case DebugConsoleAnimation: pending = update; return;

        // Spending ends up here. Its final amount already includes a reward still held back, so
        // Animate drops that one, and the later landing only vibrates.
        default: return Animate(update);
    }
}

void CurrencyAnimationController::OnCoinsLanded() {
    if (pending) {
        Animate(*pending);
        PlayGainCoins(Token()).Forget();
    }
    vibration->Vibrate();
}

// Takes a copy, because OnCoinsLanded passes the content of pending, which the first line clears.
void CurrencyAnimationController::Animate(CurrencyUpdate update) {
    pending.reset();
    counting.Complete();
    // The start is derived from the update: a gain of 123 that ends at 623 counts from 500 to 623
    // in two seconds.
    counting = Sequence()
                   .Append(Tween::FromTo<double>(update.FinalAmount - update.Amount, update.FinalAmount, CountSeconds,
                                                 [this](double coins) { Show(coins); }))
                   .Join(counter->Amount.PunchScale(0.35, 0.3));
}

Task<> CurrencyAnimationController::PlayGainCoins(CancellationToken token) {
    counter->GainCoins.Stop();
    counter->GainCoins.Play();
    // Five sounds, 0.1 seconds apart. The token ends the series early.
    for (int i = 0; i < NbCallSound; ++i) {
        sounds->AddCoins.Play();
        co_await Delay(SoundInterval, token);
    }
}

void CurrencyAnimationController::Show(double coins) const {
    counter->Amount.SetText(localization->GetNumberStringFormat(coins));
}

}  // namespace tessary::economy
