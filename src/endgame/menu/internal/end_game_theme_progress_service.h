#pragma once

#include "endgame/menu/internal/star_bar.h"
#include "endgame/tracks/filled_steps.h"
#include "menus/popups/popup_state.h"
#include "meta/themes/themes.h"

namespace tessary::endgame {

/// The theme bar. The themes unlock by themselves with the star total; this only presents them.
class EndGameThemeProgressService : public Emits<meta::WantToShowThemePopupFromEndGame> {
public:
    void Init(int startStars, int totalStars) const;
    bool HasStep(int stars) const { return track->GetCurrentStep(stars).has_value(); }
    std::vector<FilledStep> ThemeStepsConfig(int startStars, int totalStars) const;
    Task<> ThemeUnlockAnimation(FilledStep filled, int totalStars, CancellationToken token) const;

private:
    void ShowThemeAfter(int stars) const;

    Inject<IEndGameRewardsService> track{ThemeTrackId};
    Inject<StarBar> bar{"EndGameMenu/ThemeBar"};
    Inject<meta::IThemeUnlockedController> themes;
    Inject<menus::IPopupController> popups;
};

}  // namespace tessary::endgame
