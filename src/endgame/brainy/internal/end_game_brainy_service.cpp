#include "endgame/brainy/internal/end_game_brainy_service.h"

#include <map>

#include "platform/enum_name.h"

namespace tessary::endgame {
namespace {

using enum BrainyType;
namespace Keys = levels::DefaultConfigKeys;

/// The features that unlock, in the order in which they are announced.
const std::map<BrainyType, const char*> ConfigKeys{
    {DailyReward, Keys::DailyRewardMinLevelToShow},
    {DailyPuzzle, Keys::DailyPuzzleMinLevel},
    {LexicalIQ, Keys::LexicalIQAvailabilityMinLevel},
    {Profile, Keys::ProfileUnlockLevel},
    {Quiz, Keys::QuizMinLevel},
    {Leaderboard, Keys::GameServiceLeaderboardUnlockMinLevelCompleted},
};

}  // namespace

BrainyType EndGameBrainyService::GetBrainyType() const {
    for (const auto& [type, key] : ConfigKeys) {
        if (type == Quiz && !quiz->QuizAvailableForLanguage().value_or(false)) continue;
        if (level->MaxLevelIndexCompleted() < config->GetIntValue(key)) return type;
    }
    return leaderboard->LeaderboardActive() ? LeaderboardPeriodActive : StarBooster;
}

Task<> EndGameBrainyService::InstantiateBrainy(CancellationToken token) {
    const BrainyType type = GetBrainyType();
    SetText(type);
    hint->Set("topic", EnumName(type));
    hint->SetActive(true);
    // He comes in beside the menu's own opening, which does not wait for him.
    HandleBrainyVisibility(true, token).Forget();
    return {};
}

void EndGameBrainyService::SetText(BrainyType type) {
    const std::string topicKey = "Brainy_" + EnumName(type);
    if (const auto feature = ConfigKeys.find(type); feature != ConfigKeys.end()) {
        const std::string unlockLevel = localization->GetNumberStringFormat(config->GetIntValue(feature->second));
        hint->UnlockText.SetText(localization->Get("Brainy_Unlock_Text", "", unlockLevel));
    } else {
        hint->UnlockText.SetText(localization->Get(topicKey + "_Text"));
    }
    if (type == LeaderboardPeriodActive) countdown = countdowns->ManageText(hint->UnlockSubText, leaderboard->PeriodEndDate());
    hint->UnlockSubText.SetText(localization->Get(topicKey + "_SubText"));
}

Task<> EndGameBrainyService::HandleBrainyVisibility(bool visible, CancellationToken token) {
    if (!hint->IsActive()) return {};
    (visible ? hint->HideBrainy : hint->ShowBrainy).Stop();
    return (visible ? hint->ShowBrainy : hint->HideBrainy).PlayAsync(token);
}

Task<> EndGameBrainyService::HideBrainyAndDestroy(CancellationToken token) {
    co_await HandleBrainyVisibility(false, token);
    DestroyCurrentBrainy();
}

void EndGameBrainyService::DestroyCurrentBrainy() const { hint->SetActive(false); }

void EndGameBrainyService::Reset() {
    DestroyCurrentBrainy();
    if (const auto running = std::exchange(countdown, std::nullopt)) countdowns->StopManagingText(*running);
}

}  // namespace tessary::endgame
