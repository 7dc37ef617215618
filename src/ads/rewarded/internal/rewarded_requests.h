#pragma once

#include "ads/ad_streams.h"
#include "framework/core/streams.h"
#include "levels/gallery/level_clicked.h"

namespace tessary::ads {

/// The sources played through the player, as they are asked for.
struct IRewardedVideoPlayedStream : IObservable<RewardedAdSourceType> {};

class RewardedVideoPlayer final : public IRewardedVideoPlayer, public Emits<IRewardedVideoPlayedStream> {
public:
    void Play(RewardedAdSourceType origin) override { Emit(origin); }
};

/// Every request for a video, in the frame it is made: a locked level tapped, or a source played.
struct IWantToPrepareForShowRewardedStream : IObservable<RewardedAdSourceType> {};

class WantToPrepareForShowRewardedStream final : public AbstractHotStream<IWantToPrepareForShowRewardedStream> {
    Observable<RewardedAdSourceType> Describe() override {
        const auto lockedLevels = levelList->LastClickedLevel().Where([](const levels::LevelClickedInfo& click) {
            return click.ClickedLevelIntent == levels::ClickedLevelIntent::DisplayRewardedAd;
        });
        return Merge(lockedLevels.To(RewardedAdSourceType::LevelUnlock), *played);
    }

    Inject<levels::ILevelClickedController> levelList;
    Inject<IRewardedVideoPlayedStream> played;
};

/// Every request for a video, a frame late, so that whoever asked has time to listen for the result.
class WantToShowRewardedStream final : public AbstractHotStream<IWantToShowRewardedStream> {
    Observable<RewardedAdSourceType> Describe() override { return prepared->DelayFrames(1); }

    Inject<IWantToPrepareForShowRewardedStream> prepared;
};

}  // namespace tessary::ads
