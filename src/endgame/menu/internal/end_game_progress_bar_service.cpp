#include "endgame/menu/internal/end_game_progress_bar_service.h"

namespace tessary::endgame {
namespace {

constexpr int MaxStarsToPopulate = 15;

}  // namespace

void EndGameProgressBarService::InitializeController() {
    collectStars->Find("giftFlight").OnSignal("arrived").Subscribe([this] { sounds->AddStar2AudioSource.Play(); }).AddTo(Disposable);
}

void EndGameProgressBarService::UpdateProgressBarConfig(int totalStars, int score) {
    totalStartStars = totalStars - score;
    totalEndStars = totalStars;
    gifts->Init(totalStartStars, totalEndStars);
    themes->Init(totalStartStars, totalEndStars);
}

Task<> EndGameProgressBarService::CollectStarAndBarAnimationSequence(CancellationToken token) const {
    for (auto* flight : starFlights) flight->NbElems = std::min(totalEndStars - totalStartStars, MaxStarsToPopulate);
    collectStars->MuteRootTracks("Theme", !themes->HasStep(totalStartStars));
    collectStars->MuteRootTracks("Leaderboard", !leaderboard->LeaderboardActive());
    return collectStars->PlayAsync(token, TimelineTaskCancelBehavior::StopAndSetEnd);
}

Task<> EndGameProgressBarService::HandleProgressBarRewards(CancellationToken token) const {
    const int total = totalEndStars;
    const std::vector<EarnedGift> earnedGifts = gifts->GetNoThemeRewards(totalStartStars, total);
    const std::vector<FilledStep> themeSteps = themes->ThemeStepsConfig(totalStartStars, total);
    for (const EarnedGift& gift : earnedGifts) co_await gifts->GiftUnlockAnimation(gift, total, token);
    for (const FilledStep& step : themeSteps) co_await themes->ThemeUnlockAnimation(step, total, token);
}

}  // namespace tessary::endgame
