#include "endgame/menu/internal/end_game_theme_progress_service.h"

namespace tessary::endgame {
namespace {

constexpr double PauseAfterTheme = 0.3;

}  // namespace

void EndGameThemeProgressService::Init(int startStars, int totalStars) const {
    ShowThemeAfter(startStars);
    if (const std::optional<Step> step = track->GetCurrentStep(startStars)) {
        const int zero = track->ZeroStarsFromNbStars(startStars);
        bar->SetConfig(startStars - zero, totalStars - zero, step->MaxStarsConfig);
    } else {
        bar->SetCompleted();
    }
}

std::vector<FilledStep> EndGameThemeProgressService::ThemeStepsConfig(int startStars, int totalStars) const {
    return StepsFilled(*track, startStars, totalStars);
}

Task<> EndGameThemeProgressService::ThemeUnlockAnimation(FilledStep filled, int totalStars, CancellationToken token) const {
    co_await NextFrame(token);
    if (const auto theme = themes->GetUnlockedThemeWithStars(filled.End - filled.Step.MaxStarsConfig, filled.End)) {
        Emit(meta::WantToShowThemePopupFromEndGame{*theme});
        // Until it has closed, or the popup of the next step would mistake this one's closing for its own.
        co_await popups->WaitForAnswer(menus::PopupType::ThemeUnlock, token);
    }
    co_await tessary::Delay(PauseAfterTheme, token);

    ShowThemeAfter(filled.End);
    if (filled.Next) {
        co_await bar->Refill(totalStars - filled.End, filled.Next->MaxStarsConfig, token);
    } else {
        bar->SetCompleted();
    }
}

void EndGameThemeProgressService::ShowThemeAfter(int stars) const {
    const auto theme = themes->GetNextThemeToUnlockWithStars(stars).or_else([this] { return themes->LastUnlockedTheme(); });
    if (theme) bar->SetPrize(theme->BackgroundName);
}

}  // namespace tessary::endgame
