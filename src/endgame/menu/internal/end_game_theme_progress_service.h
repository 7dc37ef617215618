/*
 * Presents progress along the theme track: a bar, an icon and a popup for each theme reached. The
 * caller first asks for the step and its zero point, builds a config from them and passes that to
 * Init. It later gets the filled steps from the same config and plays them one by one. The class
 * keeps no progress of its own, so each call depends on the totals it is given.
 */
#pragma once

#include "endgame/menu/internal/star_bar.h"
#include "endgame/tracks/filled_steps.h"
#include "framework/localization/localization_manager.h"
#include "ingame/flow/end_of_level.h"
#include "menus/popups/popup_state.h"
#include "meta/themes/themes.h"

namespace tessary::endgame {

/// The theme bar. The themes unlock by themselves with the star total; this only presents them.
class EndGameThemeProgressService : public Emits<meta::WantToShowThemePopupFromEndGame> {
public:
    // Empty when the track has ended, which Init takes as its sign to show the bar as completed.
    std::optional<Step> GetCurrentStep(int startStars) const { return track->GetCurrentStep(startStars); }
    int GetZeroStarsFromNbStars(int startStars) const { return track->ZeroStarsFromNbStars(startStars); }
    void Init(const ingame::ProgressBarConfig& config) const;
    std::vector<FilledStep> ThemeStepsConfig(const ingame::ProgressBarConfig& config) const;
    Task<> ThemeUnlockAnimation(FilledStep filled, int totalStars, CancellationToken token) const;

private:
    Task<> UnlockTheme(int before, int after, CancellationToken token) const;
    void ShowThemeAfter(int stars) const;
    void SetRewardThemeToLastUnLockableTheme() const;
    void ShowTheme(const std::optional<meta::ColorsAndBackGround>& theme) const;
    void SetThemProgressBarThemeTextToCompleted() const;

    Inject<IEndGameRewardsService> track{ThemeTrackId};
    Inject<StarBar> bar{"EndGameMenu/EndGamePopup/ProgressBarOnlyTheme"};
    Inject<Image> themeIcon{"EndGameMenu/EndGamePopup/IconThemeMain"};
    Inject<meta::IThemeUnlockedController> themes;
    Inject<menus::IPopupController> popups;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::endgame
