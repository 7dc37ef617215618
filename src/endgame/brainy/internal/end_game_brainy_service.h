/*
 * Declares the end-of-game card on which a mascot announces a feature: its scene handles, the
 * kinds of hint and the service that joins them. Callers use the service through
 * IEndGameBrainySection, and it asks the injected level, config, quiz and leaderboard services
 * what to say each time a doll is instantiated.
 */
#pragma once

#include <optional>

#include "endgame/menu/end_game_level_info_service.h"
#include "endgame/menu/end_game_sections.h"
#include "framework/localization/remaining_time_text_controller.h"
#include "levels/config/config_values.h"
#include "meta/quiz/quiz_content.h"
#include "platform/engine/timeline.h"

namespace tessary::endgame {

// The order matters: the hint table is sorted by these values, and the first locked feature found
// there is announced.
enum class BrainyType {
    StarBooster,
    DailyReward,
    DailyPuzzle,
    LexicalIQ,
    Profile,
    Quiz,
    Leaderboard,
    LeaderboardPeriodActive
};

/// A `BrainyHint`.
class LexicalIQEndGameExposer : public SceneComponent {
public:
    Node BrainyContainer = Find("brainyContainer");
    Text UnlockText = Find("unlockText");
    Text UnlockSubText = Find("unlockSubText");
    Timeline ShowBrainy = Find("showBrainy");
    Timeline HideBrainy = Find("hideBrainy");
};

/// The mascot names the next feature to unlock; once all are open, he talks of the leaderboard or of stars.
class EndGameBrainyService final : public IEndGameBrainySection {
public:
    BrainyType GetBrainyType() const;

    void Reset() override;
    Task<> InstantiateBrainy(CancellationToken token) override;
    Task<> HandleBrainyVisibility(bool visible, CancellationToken token) override;
    Task<> HideBrainyAndDestroy(CancellationToken token) override;

private:
    void SetText(BrainyType type);
    void DestroyCurrentBrainy();

    // Empty while no doll is on the card; HandleBrainyVisibility then plays nothing.
    Node currentBrainy;
    // Set only by the LeaderboardPeriodActive hint, and kept so that Reset can stop the running
    // text.
    std::optional<framework::RemainingTimeTextEntity> countdown;

    Inject<LexicalIQEndGameExposer> card{"EndGameMenu/Brainy"};
    Inject<EndGameLevelInfoService> level;
    Inject<IEndGameLeaderboardSection> leaderboard;
    Inject<meta::IQuizAvailableService> quiz;
    Inject<levels::IConfigValuesService> config;
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::RemainingTimeTextController> countdowns;
};

}  // namespace tessary::endgame
