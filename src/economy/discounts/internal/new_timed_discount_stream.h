/*
 * Declares the stream that merges the discounts won from daily rewards, missions, quizzes, videos
 * and daily puzzles. Describe builds it from the injected sources, and ExtensionEarnedBy turns a
 * watched video into the discount that it extends, or into null.
 */
#pragma once

#include "ads/rewarded/rewarded_video.h"
#include "daily/reward_grant_signals.h"
#include "economy/discounts/timed_discounts.h"
#include "framework/core/streams.h"
#include "levels/config/config_values.h"

namespace tessary::economy {

/// Every way of winning a discount, as one stream.
class NewTimedDiscountStream final : public AbstractHotStream<NewTimedDiscount> {
    Observable<NewTimedDiscount> Describe() override;
    Rewardable ExtensionEarnedBy(const ads::AdRewardedResult& video) const;

    Inject<daily::ISingleDailyRewardConsumedStream> dailyRewards;
    Inject<IObservable<CollectTimedDiscountRewardFromMission>> missionRewards;
    Inject<IObservable<TimedDiscountRewardFromQuiz>> quizRewards;
    Inject<ads::IAdRewardedResultStream> videos;
    Inject<IObservable<daily::DailyPuzzleEndGameReward>> dailyPuzzleRewards;
    Inject<levels::IConfigValuesService> config;
};

}  // namespace tessary::economy
