#pragma once

#include "endgame/menu/end_game_sections.h"
#include "endgame/menu/internal/end_game_gift_progress_service.h"
#include "endgame/menu/internal/end_game_menu_exposer.h"
#include "endgame/menu/internal/end_game_theme_progress_service.h"
#include "framework/audio/audio_signals_exposer.h"
#include "framework/core/controller.h"

namespace tessary::endgame {

/// Pours stars into both bars, and hands out what they reach.
class EndGameProgressBarService final : public AbstractController {
public:
    void Reset() const;
    /// Both bars show the total as it was before `score`.
    void UpdateProgressBarConfig(int totalStars, int score);
    /// With `collect` the stars are the level's own, else the multiplier's.
    Task<> CollectStarAndBarAnimationSequence(bool collect, CancellationToken token) const;
    /// Gifts first, then themes.
    Task<> HandleProgressBarRewards(CancellationToken token) const;

private:
    void InitializeController() override;
    Task<> ProcessesGiftRewards(int totalStars, std::vector<EarnedGift> earned, CancellationToken token) const;
    Task<> ProcessThemeRewards(int totalStars, std::vector<FilledStep> steps, CancellationToken token) const;

    ingame::ProgressBarConfig config;

    Inject<EndGameMenuExposer> menu{EndGameMenuId};
    Inject<EndGameGiftProgressService> gifts;
    Inject<EndGameThemeProgressService> themes;
    Inject<IEndGameLeaderboardSection> leaderboard;
    Inject<framework::AudioSignalsExposer> sounds;
};

}  // namespace tessary::endgame
