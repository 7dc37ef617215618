/*
 * Drives the theme bar from a star range to the popups of the themes reached in it. Init shows the
 * state before the gain, ThemeStepsConfig lists the steps that the gain fills, and
 * ThemeUnlockAnimation is then played for each of them in order. Each animation leaves the bar on
 * the following step, or marked as completed when the track has no more.
 */
#include "endgame/menu/internal/end_game_theme_progress_service.h"

namespace tessary::endgame {
namespace {

constexpr double PauseAfterTheme = 0.3;

}  // namespace

void EndGameThemeProgressService::Init(const ingame::ProgressBarConfig& config) const {
    // No current step means that the track has ended: the icon shows the last unlocked theme, and
    // the bar gets no numbers.
    if (!config.CurrentThemeStepOptional) {
        SetRewardThemeToLastUnLockableTheme();
        return SetThemProgressBarThemeTextToCompleted();
    }
    ShowThemeAfter(config.TotalStartStars);
    bar->SetConfig(config.ThemeProgressBarStartValue(), config.ThemeProgressBarEndValue(),
                   config.CurrentThemeStepOptional->MaxStarsConfig);
}

std::vector<FilledStep> EndGameThemeProgressService::ThemeStepsConfig(const ingame::ProgressBarConfig& config) const {
    return StepsFilled(*track, config.TotalStartStars, config.TotalEndStars);
}

Task<> EndGameThemeProgressService::ThemeUnlockAnimation(FilledStep filled, int totalStars,
                                                         CancellationToken token) const {
    co_await NextFrame(token);
    // The step's own range: one of 30 stars that ends at a total of 60 asks for the theme unlocked
    // between 30 and 60.
    co_await UnlockTheme(filled.End - filled.Step.MaxStarsConfig, filled.End, token);
    co_await tessary::Delay(PauseAfterTheme, token);

    if (filled.Next) {
        ShowThemeAfter(filled.End);
        // Only the stars beyond the filled step are left: with a total of 65 and an end of 60, the
        // bar refills to 5. If they exceed the next step, the bar stops at its maximum and the
        // animation of that step carries on.
        co_await bar->Refill(totalStars - filled.End, filled.Next->MaxStarsConfig, token);
    } else {
        SetRewardThemeToLastUnLockableTheme();
        SetThemProgressBarThemeTextToCompleted();
    }
}

Task<> EndGameThemeProgressService::UnlockTheme(int before, int after, CancellationToken token) const {
    const auto theme = themes->GetUnlockedThemeWithStars(before, after);
    // A step can be filled without unlocking a theme; waiting for a popup then would never be
    // answered.
    if (!theme) co_return;
    Emit(meta::WantToShowThemePopupFromEndGame{*theme});
    // Until it has closed, or the popup of the next step would mistake this one's closing for its own.
    co_await popups->WaitForAnswer(menus::PopupType::ThemeUnlock, token);
}

void EndGameThemeProgressService::ShowThemeAfter(int stars) const {
    ShowTheme(themes->GetNextThemeToUnlockWithStars(stars));
}

void EndGameThemeProgressService::SetRewardThemeToLastUnLockableTheme() const {
    ShowTheme(themes->LastUnlockedTheme());
}

void EndGameThemeProgressService::SetThemProgressBarThemeTextToCompleted() const {
    bar->SetCompleted(localization->Get("EndGameMenu_theme_bar_completed", "complete"));
}

void EndGameThemeProgressService::ShowTheme(const std::optional<meta::ColorsAndBackGround>& theme) const {
    // Without a theme the icon keeps the picture it had.
    if (theme) themeIcon->SetPicture(theme->BackgroundName);
}

}  // namespace tessary::endgame
