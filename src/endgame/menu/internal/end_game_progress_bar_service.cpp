/*
 * Turns a gain of stars into two filling bars and the rewards they reach. UpdateProgressBarConfig
 * comes first: it stores the range from the old total to the new one, which the star flight and
 * the rewards both read afterwards. The gift and theme services do the work for their own bar,
 * while this class sets the order.
 */
#include "endgame/menu/internal/end_game_progress_bar_service.h"

namespace tessary::endgame {

void EndGameProgressBarService::InitializeController() {
    menu->StartTranslationToGiftFinishedAsObservable()
        .Subscribe([this] { sounds->AddStar2AudioSource.Play(); })
        .AddTo(Disposable);
}

void EndGameProgressBarService::Reset() const {
    menu->StopAllTimelines();
    menu->ResetElements();
}

void EndGameProgressBarService::UpdateProgressBarConfig(int totalStars, int score) {
    // The score is already part of the total: 12 stars after a level worth 5 give a start of 7,
    // and the bars then run from 7 to 12.
    const int start = totalStars - score;
    const std::optional<Step> themeStep = themes->GetCurrentStep(start);
    // Both steps are looked up with the start total, so a bar opens on the step it was in before
    // the gain. The theme step is empty once that track has ended, and its zero point is then just
    // 0.
    config = {.TotalStartStars = start,
              .TotalEndStars = totalStars,
              .CurrentGiftStep = gifts->InitProgressbar(start),
              .TotalStarsForZeroCurrentStepGift = gifts->GetZeroStarsFromNbStars(start),
              .CurrentThemeStepOptional = themeStep,
              .TotalStarsForZeroCurrentStepTheme = themeStep ? themes->GetZeroStarsFromNbStars(start) : 0};
    gifts->Init(config);
    themes->Init(config);
}

Task<> EndGameProgressBarService::CollectStarAndBarAnimationSequence(bool collect, CancellationToken token) const {
    const bool themeActive = config.CurrentThemeStepOptional.has_value();
    const bool leaderboardActive = leaderboard->LeaderboardActive();
    // This equals the score passed to UpdateProgressBarConfig, and it has to be set before the
    // timeline starts.
    menu->SetElementsToPopulate(config.TotalEndStars - config.TotalStartStars);
    return collect ? menu->CollectStarsAndProgressBarAnimation(themeActive, leaderboardActive, token)
                   : menu->RewardedStarsAndProgressBarAnimation(themeActive, leaderboardActive, token);
}

Task<> EndGameProgressBarService::HandleProgressBarRewards(CancellationToken token) const {
    // A copy, because the animations below span many frames and a later UpdateProgressBarConfig
    // would otherwise change the range between gifts and themes.
    const ingame::ProgressBarConfig poured = config;
    co_await ProcessesGiftRewards(poured.TotalEndStars, gifts->GetNoThemeRewards(poured), token);
    co_await ProcessThemeRewards(poured.TotalEndStars, themes->ThemeStepsConfig(poured), token);
}

Task<> EndGameProgressBarService::ProcessesGiftRewards(int totalStars, std::vector<EarnedGift> earned,
                                                       CancellationToken token) const {
    // One after another, so each gift's animation has ended before the next begins.
    for (const EarnedGift& gift : earned) co_await gifts->GiftUnlockAnimation(gift, totalStars, token);
}

Task<> EndGameProgressBarService::ProcessThemeRewards(int totalStars, std::vector<FilledStep> steps,
                                                      CancellationToken token) const {
    for (const FilledStep& step : steps) co_await themes->ThemeUnlockAnimation(step, totalStars, token);
}

}  // namespace tessary::endgame
