#pragma once

#include "ads/rewarded/rewarded_video.h"
#include "economy/currencies/currencies.h"
#include "economy/reveal/animation_rewards.h"
#include "economy/rewards/rewardables.h"
#include "levels/config/config_values.h"
#include "levels/config/default_config_keys.h"
#include "platform/container/inject.h"

namespace tessary::ads {

/// Plays a video. True when it was watched to its end.
class VideoWatcher {
public:
    Task<bool> Watch(RewardedAdSourceType source, CancellationToken token) const {
        player->Play(source);
        const auto own =
            results->Where([source](const AdRewardedResult& result) { return result.SourceInfo == source; });
        co_return (co_await own.FirstAsync(token)).ResultType == AdRewardedResultType::Completed;
    }

private:
    Inject<IRewardedVideoPlayer> player;
    Inject<IAdRewardedResultStream> results;
};

/// The deal of the in-game button and of the post-shop popup.
class CoinsForVideo {
public:
    int Amount() const { return config->GetIntValue(levels::DefaultConfigKeys::AdVideoServiceRewardCurrency1); }

    /// Credits the coins at once, and ends when the overlay has shown them.
    Task<> Pay(economy::CurrencyUpdateReason reason, economy::AnimationSource source,
               const CancellationToken& token) const {
        using namespace economy;
        balances->TryTransaction(CurrencyType::Coins, reason, Amount());
        return overlay->WaitForRewardAnimation({.Source = source,
                                                .Type = AnimationType::Coins,
                                                .Rewards = {MakeReward<Currency>(CurrencyType::Coins, Amount())}},
                                               token);
    }

private:
    Inject<levels::IConfigValuesService> config;
    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<economy::IAnimationRewardsController> overlay;
};

}  // namespace tessary::ads
