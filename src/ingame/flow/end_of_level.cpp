/*
 * Turns running star totals into positions on the gift and theme bars by subtracting the total at
 * which the current step stood at zero. With totals going from 25 to 38, zero at 20 and a step of
 * 15 stars, the bar runs from 5 to min(18, 15) = 15, a fill of one third to 1.
 */
#include "ingame/flow/end_of_level.h"

#include <algorithm>

namespace tessary::ingame {
namespace {

double Fill(int stars, const endgame::Step& step) {
    // The cast comes before the division; in integers 5 / 15 would give 0.
    return static_cast<double>(stars) / step.MaxStarsConfig;
}

}  // namespace

int ProgressBarConfig::GiftProgressBarStartValue() const {
    return TotalStartStars - TotalStarsForZeroCurrentStepGift;
}

int ProgressBarConfig::GiftProgressBarEndValue() const {
    return std::min(TotalEndStars - TotalStarsForZeroCurrentStepGift, CurrentGiftStep.MaxStarsConfig);
}

double ProgressBarConfig::GiftProgressBarStartFillPercent() const {
    return Fill(GiftProgressBarStartValue(), CurrentGiftStep);
}

double ProgressBarConfig::GiftProgressBarEndFillPercent() const {
    return Fill(GiftProgressBarEndValue(), CurrentGiftStep);
}

int ProgressBarConfig::ThemeProgressBarStartValue() const {
    return CurrentThemeStepOptional ? TotalStartStars - TotalStarsForZeroCurrentStepTheme : -1;
}

int ProgressBarConfig::ThemeProgressBarEndValue() const {
    if (!CurrentThemeStepOptional) return -1;
    return std::min(TotalEndStars - TotalStarsForZeroCurrentStepTheme, CurrentThemeStepOptional->MaxStarsConfig);
}

double ProgressBarConfig::ThemeProgressBarStartFillPercent() const {
    // Tests the optional itself, not the -1 from the value method, because without a step there is
    // nothing to divide by.
    return CurrentThemeStepOptional ? Fill(ThemeProgressBarStartValue(), *CurrentThemeStepOptional) : 1;
}

double ProgressBarConfig::ThemeProgressBarEndFillPercent() const {
    return CurrentThemeStepOptional ? Fill(ThemeProgressBarEndValue(), *CurrentThemeStepOptional) : 1;
}

}  // namespace tessary::ingame
