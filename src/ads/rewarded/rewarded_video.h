#pragma once

#include <optional>
#include <string>

#include "ads/records/ad_records.h"
#include "platform/reactive/observable.h"

namespace tessary::ads {

/// What a rewarded video was asked for.
enum class RewardedAdSourceType {
    LevelUnlock = 0,
    InGameAd = 1,
    EndGame = 2,
    PostShop = 3,
    DailyReward = 4,
    ThemeUnlock = 5,
    ThemeUnlockSplashscreenPopup = 6,
    BonusWordStarBoostUpgrade = 7,
    ShuffleDiscountUpgrade = 8,
    TripleHintDiscountUpgrade = 9,
    RevealLetterDiscountUpgrade = 10,
    RevealWordDiscountUpgrade = 11,
    QuizTryAgain = 12,
    HourglassBuyPopup = 13,
    DailyPuzzleUnlock = 14,
};

enum class AdRewardedResultType { Completed = 0, Error = 1, Skipped = 2 };

struct AdRewardedResult {
    RewardedAdSourceType SourceInfo{};
    AdRewardedResultType ResultType{};
    std::optional<std::string> ErrorMessage{};
    /// Absent for a skipped video and after a time-out.
    std::optional<ads::AdRewardedInfo> AdRewardedInfo{};
};

/// The outcome of every video; a feature keeps those of its own source.
struct IAdRewardedResultStream : IObservable<AdRewardedResult> {};

class IRewardedVideoPlayer {
public:
    virtual ~IRewardedVideoPlayer() = default;
    /// Shows a video in the next frame. Exactly one result with this source follows, whatever happens.
    virtual void Play(RewardedAdSourceType origin) = 0;
};

}  // namespace tessary::ads
