/*
 * Turns five kinds of win into NewTimedDiscount events, each marked with its source. Daily
 * rewards, videos and daily puzzles deliver general rewards, so they pass through a filter for
 * discounts; missions and quizzes already carry a discount and are only wrapped.
 */
#include "economy/discounts/internal/new_timed_discount_stream.h"

#include "economy/discounts/internal/discount_terms.h"

namespace tessary::economy {
namespace {

// The null test comes first because a video that earns nothing arrives here as a null reward.
Observable<NewTimedDiscount> DiscountsAmong(const IObservable<Rewardable>& rewards, RewardableSource source) {
    return rewards.Where([](const Rewardable& reward) { return reward && reward->As<TimedDiscount>(); })
        .Select([source](const Rewardable& reward) { return NewTimedDiscount{source, *reward->As<TimedDiscount>()}; });
}

}  // namespace

Observable<NewTimedDiscount> NewTimedDiscountStream::Describe() {
    using enum RewardableSource;
    return Merge(
        DiscountsAmong(*dailyRewards, DailyReward),
        missionRewards->Select(
            [](const CollectTimedDiscountRewardFromMission& won) { return NewTimedDiscount{Mission, won.Reward}; }),
        quizRewards->Select(
            [](const TimedDiscountRewardFromQuiz& won) { return NewTimedDiscount{Quiz, won.TimedDiscount}; }),
        DiscountsAmong(videos->Select([this](const ads::AdRewardedResult& video) { return ExtensionEarnedBy(video); }),
                       RewardedVideoExtension),
        DiscountsAmong(dailyPuzzleRewards->Select(&daily::DailyPuzzleEndGameReward::Reward), DailyPuzzle));
}

Rewardable NewTimedDiscountStream::ExtensionEarnedBy(const ads::AdRewardedResult& video) const {
    if (video.ResultType != ads::AdRewardedResultType::Completed) return nullptr;
    for (const DiscountTerms& terms : AllDiscountTerms()) {
        // The ad-free rows hold no video, and an empty optional equals no actual source, so they
        // never match.
        if (terms.ExtensionVideo == video.SourceInfo) {
            return MakeReward<TimedDiscount>(terms.Type, config->GetIntValue(terms.ExtensionMinutesKey));
        }
    }
    return nullptr;
}

}  // namespace tessary::economy
