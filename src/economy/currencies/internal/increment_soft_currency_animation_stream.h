#pragma once

#include "economy/currencies/currencies.h"
#include "economy/reveal/animation_rewards.h"
#include "framework/core/streams.h"
#include "leaderboard/result/result_signals.h"

namespace tessary::economy {

/// Every way in which coins fly to the counter, as one stream.
class IncrementSoftCurrencyAnimationStream final : public AbstractHotStream<IIncrementSoftCurrencyAnimationStream> {
    Observable<IncrementSoftCurrencySignal> Describe() override {
        return Merge(revealed->AsUnit(), MergeAll(seasonResults).AsUnit()).To(IncrementSoftCurrencySignal{});
    }

    Inject<IObservable<AnimationRewardsStartCoinsIncrement>> revealed;
    InjectAll<IObservable<leaderboard::WantToUpdateShopValueVisualStateFromLeaderboard>> seasonResults;
};

}  // namespace tessary::economy
