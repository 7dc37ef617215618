/*
 * Fills a rewards section's bar and text, and builds the animation that closes it.
 */
#include "ingame/rewards/internal/rewards_section.h"

namespace tessary::ingame {

void InGameRewardsPopupSectionContentExposer::UpdateProgress(int completedSteps, int totalSteps) const {
    // 3 of 10 steps give 0.3. A total of zero or less counts as full, which also avoids a division
    // by zero.
    Set("progress", totalSteps > 0 ? static_cast<double>(completedSteps) / totalSteps : 1);
    Set("progressText", localization->GetProgressStringFormat(completedSteps, totalSteps));
}

void InGameRewardsPopupSectionContentExposer::UpdateAchievementProgress(
    int completedSteps, const meta::TessaryAchievement& achievement) const {
    UpdateProgress(completedSteps, achievement.StepCount);
    // Must follow UpdateProgress, whose plain count it overwrites. The bar stays as set.
    if (achievement.Type == meta::AchievementType::GameTime)
        Set("progressText", meta::ConvertTimespan(completedSteps, *localization) + " / " +
                                meta::ConvertTimespan(achievement.StepCount, *localization));
}

Tween InGameRewardsPopupSectionContentExposer::GetCloseAnimationSequence() const {
    // The fade runs from 0.7 to 1.2, and the extent shrinks from 1.2 to 1.7.
    return Sequence().Insert(0.7, FadeTo(0, 0.5)).Insert(1.2, NumberTo("extent", 0, 0.5));
}

}  // namespace tessary::ingame
