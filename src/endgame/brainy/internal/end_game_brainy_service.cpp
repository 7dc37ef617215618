/*
 * Picks the feature the mascot talks about, fills his card and plays him in and out. GetBrainyType
 * walks the Hints table and returns a type, SetText turns that type into two texts, and
 * InstantiateBrainy puts a doll in the matching costume on the card. The doll stays in
 * currentBrainy until Reset, HideBrainyAndDestroy or the next InstantiateBrainy destroys it; a
 * countdown in the sub text is stopped by Reset alone.
 */
#include "endgame/brainy/internal/end_game_brainy_service.h"

#include <map>

namespace tessary::endgame {
namespace {

using enum BrainyType;
namespace Keys = levels::DefaultConfigKeys;

constexpr const char* UnlockBrainyTranslationKey = "Brainy_Unlock_Text";
constexpr const char* StarBoosterBrainyTranslationKey = "Brainy_StarBooster_Text";
constexpr const char* LeaderBoardActiveBrainyTranslationKey = "Brainy_LeaderboardPeriodActive_Text";

struct Hint {
    const char* Costume;
    const char* TranslationKey;
    /// Holds the level at which the feature unlocks; null for a hint that announces none.
    const char* ConfigKey = nullptr;
};

/// Features are announced in the order of their types.
const std::map<BrainyType, Hint> Hints{
    {StarBooster, {"Brainy_Star", "Brainy_StarBooster_SubText"}},
    {DailyReward, {"Brainy_Wheel", "Brainy_DailyReward_SubText", Keys::DailyRewardMinLevelToShow}},
    {DailyPuzzle, {"Brainy_Calendar", "Brainy_DailyPuzzle_SubText", Keys::DailyPuzzleMinLevel}},
    {LexicalIQ, {"Brainy_Scientist", "Brainy_LexicalIQ_SubText", Keys::LexicalIQAvailabilityMinLevel}},
    {Profile, {"Brainy_Bow", "Brainy_Profile_SubText", Keys::ProfileUnlockLevel}},
    {Quiz, {"Brainy_Micro", "Brainy_Quiz_SubText", Keys::QuizMinLevel}},
    {Leaderboard, {"Brainy_Cup", "Brainy_Leaderboard_SubText", Keys::GameServiceLeaderboardUnlockMinLevelCompleted}},
    {LeaderboardPeriodActive, {"Brainy_Cup", "Brainy_LeaderboardPeriodActive_SubText"}},
};

}  // namespace

// The first locked feature in map order wins, not the one with the nearest unlock level. With 12
// as the highest completed index and unlock levels of 10 for DailyReward and 20 for DailyPuzzle,
// the loop passes DailyReward and returns DailyPuzzle.
BrainyType EndGameBrainyService::GetBrainyType() const {
    for (const auto& [type, hint] : Hints) {
        // Hints without a key serve only as the fallback below. A quiz whose availability has no
        // value counts as unavailable, and the search moves on to Leaderboard.
        if (!hint.ConfigKey || (type == Quiz && !quiz->QuizAvailableForLanguage().value_or(false))) continue;
        if (level->MaxLevelIndexCompleted() < config->GetIntValue(hint.ConfigKey)) return type;
    }
    return leaderboard->LeaderboardActive() ? LeaderboardPeriodActive : StarBooster;
}

Task<> EndGameBrainyService::InstantiateBrainy(CancellationToken token) {
    const BrainyType type = GetBrainyType();
    SetText(type);
    // This also switches the card off, so it has to come before SetActive(true).
    DestroyCurrentBrainy();
    currentBrainy = Template::Named("BrainDoll").Instantiate(card->BrainyContainer);
    currentBrainy.Set("costume", Hints.at(type).Costume);
    card->SetActive(true);
    // He comes in beside the menu's own opening, which does not wait for him.
    HandleBrainyVisibility(true, token).Forget();
    return {};
}

void EndGameBrainyService::SetText(BrainyType type) {
    const Hint& hint = Hints.at(type);
    if (type == StarBooster) {
        card->UnlockText.SetText(localization->Get(StarBoosterBrainyTranslationKey));
    } else if (type == LeaderboardPeriodActive) {
        card->UnlockText.SetText(localization->Get(LeaderBoardActiveBrainyTranslationKey));
        countdown = countdowns->ManageText(card->UnlockSubText, leaderboard->PeriodEndDate());
    } else {
        // Only types with a ConfigKey get here, as both keyless ones are handled above.
        const std::string unlockLevel = localization->GetNumberStringFormat(config->GetIntValue(hint.ConfigKey));
        card->UnlockText.SetText(localization->Get(UnlockBrainyTranslationKey, "", unlockLevel));
    }
    card->UnlockSubText.SetText(localization->Get(hint.TranslationKey));
}

Task<> EndGameBrainyService::HandleBrainyVisibility(bool visible, CancellationToken token) {
    if (!currentBrainy) return {};
    (visible ? card->HideBrainy : card->ShowBrainy).Stop();
    // The opposite timeline was stopped first, so that the two do not move the doll at once.
    return (visible ? card->ShowBrainy : card->HideBrainy).PlayAsync(token);
}

Task<> EndGameBrainyService::HideBrainyAndDestroy(CancellationToken token) {
    co_await HandleBrainyVisibility(false, token);
    DestroyCurrentBrainy();
}

void EndGameBrainyService::DestroyCurrentBrainy() {
    // The field is emptied as the doll is destroyed, so no later call can animate a destroyed
    // node.
    std::exchange(currentBrainy, {}).Destroy();
    card->SetActive(false);
}

void EndGameBrainyService::Reset() {
    DestroyCurrentBrainy();
    if (const auto running = std::exchange(countdown, std::nullopt)) countdowns->StopManagingText(*running);
}

}  // namespace tessary::endgame
