#pragma once

#include "endgame/menu/end_game_sections.h"
#include "endgame/menu/internal/end_game_gift_progress_service.h"
#include "endgame/menu/internal/end_game_theme_progress_service.h"
#include "framework/audio/audio_signals_exposer.h"
#include "framework/core/controller.h"
#include "ui/animation/clips.h"

namespace tessary::endgame {

/// Pours stars into both bars, and hands out what they reach.
class EndGameProgressBarService final : public AbstractController {
public:
    /// Both bars show the total as it was before `score`.
    void UpdateProgressBarConfig(int totalStars, int score);
    Task<> CollectStarAndBarAnimationSequence(CancellationToken token) const;
    /// Gifts first, then themes.
    Task<> HandleProgressBarRewards(CancellationToken token) const;

private:
    void InitializeController() override;

    int totalStartStars = 0;
    int totalEndStars = 0;

    Inject<EndGameGiftProgressService> gifts;
    Inject<EndGameThemeProgressService> themes;
    Inject<IEndGameLeaderboardSection> leaderboard;
    Inject<Timeline> collectStars{"EndGameMenu/CollectStars"};
    InjectAll<ui::PopulateAndTranslateConfig> starFlights{"EndGameMenu/StarFlight"};
    Inject<framework::AudioSignalsExposer> sounds;
};

}  // namespace tessary::endgame
