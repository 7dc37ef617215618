/*
 * Runs the star multiplier of the end-game menu. UpdateVisualState picks the factor and fills the
 * view; WaitForStarMultiplier then ends on a click, or at once under a booster;
 * HandleStarMultiplier credits the extra stars and ShowRewardedStars animates them. Factor and
 * price depend on the active boosters and on the balance of triple-star tokens, which are read
 * afresh at each step. Once a countdown has started, Reset has to run before UpdateVisualState can
 * start another.
 */
#include "ads/offers/internal/star_multiplier.h"

#include "ads/offers/internal/installers.h"
#include "platform/log.h"
#include "platform/storage/preference_store.h"

namespace tessary::ads {
namespace {

namespace Keys = levels::DefaultConfigKeys;
using economy::CurrencyType;
using economy::CurrencyUpdateReason;
using economy::TimedDiscountType;

constexpr const char* TutorialShownKey = "EndGame_Multiply_Score_Tutorial_Shown";

}  // namespace

// Strictly greater: with a configured 10, completing level index 10 is not enough and 11 is.
bool EndGameStarMultiplierService::StarMultiplierAvailable() const {
    return level->MaxLevelIndexCompleted() > config->GetIntValue(Keys::AdVideoMinLevelCompletedToFetch);
}

bool EndGameStarMultiplierService::FreeStarMultiplierActive() const {
    return discounts->IsActive(TimedDiscountType::AdFreeDoubleStars) ||
           discounts->IsActive(TimedDiscountType::AdFreeTripleStars);
}

// Boosters come before tokens and triple before double, so with both boosters running the result
// is BoosterX3.
EndGameStarMultiplierService::VisualState EndGameStarMultiplierService::GetStarMultiplierVisualState() const {
    if (discounts->IsActive(TimedDiscountType::AdFreeTripleStars)) return VisualState::BoosterX3;
    if (discounts->IsActive(TimedDiscountType::AdFreeDoubleStars)) return VisualState::BoosterX2;
    return TripleStarTokens() > 0 ? VisualState::AdsX3 : VisualState::AdsX2;
}

int EndGameStarMultiplierService::Multiplier(bool triple) const {
    return config->GetIntValue(triple ? Keys::EndGameRewardedMultiplierTripleStars : Keys::EndGameRewardedMultiplier);
}

void EndGameStarMultiplierService::Reset() {
    view->SetActive(false);
    view->RewardedVideoToRewardedStars.Stop();
    view->RewardedStarsBump.Stop();
    // Emptying countdown lets StartCountdown manage the text again; a second Reset finds it empty
    // and stops nothing.
    if (const auto running = std::exchange(countdown, {})) countdowns->StopManagingText(*running);
}

void EndGameStarMultiplierService::UpdateVisualState(int starScoreAtEndGameEnter) {
    view->SetActive(StarMultiplierAvailable());
    if (!view->IsActive()) return;

    const VisualState state = GetStarMultiplierVisualState();
    const bool triple = state == VisualState::AdsX3 || state == VisualState::BoosterX3;
    const bool free = FreeStarMultiplierActive();
    view->Set("free", free);
    view->Set("factor", localization->Get("EndGameMenu_RewardedText", "x{0}",
                                          localization->GetNumberStringFormat(Multiplier(triple))));
    view->Set("tokens", state == VisualState::AdsX3 ? localization->GetNumberStringFormat(TripleStarTokens()) : "");
    // Puts both timelines back to their start, undoing what an earlier play left on the view.
    view->RewardedVideoToRewardedStars.EvaluateTime(0);
    view->RewardedStarsBump.EvaluateTime(0);
    // The factor covers the stars already earned, so only the rest is extra: 30 stars at a factor
    // of 3 give 60 extra.
    ShowExtraStars(starScoreAtEndGameEnter * (Multiplier(triple) - 1));
    if (free) StartCountdown(triple ? TimedDiscountType::AdFreeTripleStars : TimedDiscountType::AdFreeDoubleStars);
}

void EndGameStarMultiplierService::ShowExtraStars(int stars) const {
    view->Set("extraStars", "+ " + localization->GetNumberStringFormat(stars));
}

void EndGameStarMultiplierService::StartCountdown(TimedDiscountType booster) {
    // A countdown still held keeps running; the second call only logs.
    if (countdown) return Log::Error("Trying to prepare ad-free timer twice");
    countdown = countdowns->ManageText(view->RewardedStarsTimerText, discounts->Status(booster).Value().EndTime, {},
                                       framework::RemainingTimeTextFormat::DigitalTimer);
}

Task<> EndGameStarMultiplierService::WaitForStarMultiplier(CancellationToken token) {
    // An unavailable multiplier must not look chosen, so this wait ends only through the token.
    if (!StarMultiplierAvailable()) return Never(token);
    if (FreeStarMultiplierActive()) return {};
    // The booster may have run out since the menu opened.
    view->Set("free", false);
    return view->VideoButton().OnClickAsync(token);
}

Task<bool> EndGameStarMultiplierService::ShowRewardedForDoubleTripleStar(CancellationToken token) {
    return watcher.Watch(RewardedAdSourceType::EndGame, token);
}

void EndGameStarMultiplierService::HandleStarMultiplier(int starsScore) {
    const bool free = FreeStarMultiplierActive();
    const bool holdsToken = TripleStarTokens() > 0;
    // Settled before a token is spent, because the balance drops with the first transaction. With
    // one token, no booster, 40 stars and a factor of 3, the token goes and 80 stars are added.
    const bool triple = holdsToken || discounts->IsActive(TimedDiscountType::AdFreeTripleStars);
    const auto reason =
        free ? CurrencyUpdateReason::EndGameStarsAdFreeMultiplier : CurrencyUpdateReason::EndGameStarsRewardedAd;
    // Under a booster a token raises the multiplier without being spent.
    if (holdsToken && !free) balances->TryTransaction(CurrencyType::TripleStars, reason, -1);
    balances->TryTransaction(CurrencyType::Stars, reason, starsScore * (Multiplier(triple) - 1));
}

Task<> EndGameStarMultiplierService::ShowRewardedStars(int stars, bool starBoosterActive, CancellationToken token) {
    ShowExtraStars(stars);
    // A booster won on this very screen finds the button still there.
    const bool showsCount = starBoosterActive && view->Get("free").AsBool();
    // The free flag is set by UpdateVisualState, and WaitForStarMultiplier clears it when it has
    // to wait for a click.
    return (showsCount ? view->RewardedStarsBump : view->RewardedVideoToRewardedStars).PlayAsync(token);
}

Task<bool> EndGameStarMultiplierService::ShowDueTutorial(CancellationToken token) {
    // Under a booster there is no button to point at.
    const bool offered =
        StarMultiplierAvailable() && !FreeStarMultiplierActive() && video->IsRewardedVideoReady().Value();
    if (!offered || PreferenceStore::HasKey(TutorialShownKey)) co_return false;

    const auto press = [this](const CancellationToken& boxToken) -> Task<> {
        return view->VideoButton().OnClickAsync(boxToken);
    };
    const bool pressed = co_await tutorials->ShowTutorialWithGotItButton(
        localization->Get("Tutorial_EndGame_Multiply_Score"), tutorials->MessageBox().MiddleContext(), press, token,
        {.Target = view->TutorialZone, .WithBorder = true});
    // Not reached when the token is cancelled, so an interrupted tutorial is due again.
    SetTutorialShown(true);
    co_return pressed;
}

void EndGameStarMultiplierService::SetTutorialShown(bool shown) {
    if (shown) {
        PrefsHelper::SetAndSaveBool(TutorialShownKey, true);
    } else {
        // ShowDueTutorial tests for the key itself, so a stored false would still count as shown.
        PrefsHelper::DeleteAndSave(TutorialShownKey);
    }
}

void BindStarMultiplier(Container& container) {
    container.Bind<EndGameStarMultiplierService>()
        .As<endgame::IEndGameStarMultiplierSection, IEndGameStarMultiplierTutorial>();
}

}  // namespace tessary::ads
