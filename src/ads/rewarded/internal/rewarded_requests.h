#pragma once

#include "ads/ad_streams.h"
#include "framework/core/streams.h"
#include "levels/gallery/level_clicked.h"

namespace tessary::ads {

struct IWantToPrepareForShowRewardedStream : IObservable<RewardedAdSourceType> {};

class RewardedVideoPlayer final : public IRewardedVideoPlayer, public Emits<IWantToPrepareForShowRewardedStream> {
public:
    void Play(RewardedAdSourceType origin) override { Emit(origin); }
};

/// Every request for a video, a frame late, so that whoever asked has time to listen for the result.
class WantToShowRewardedStream final : public AbstractHotStream<IWantToShowRewardedStream> {
    Observable<RewardedAdSourceType> Describe() override {
        const auto lockedLevels = levelList->LastClickedLevel().Where([](const levels::LevelClickedInfo& click) {
            return click.ClickedLevelIntent == levels::ClickedLevelIntent::DisplayRewardedAd;
        });
        return Merge(lockedLevels.To(RewardedAdSourceType::LevelUnlock), *played).DelayFrames(1);
    }

    Inject<levels::ILevelClickedController> levelList;
    Inject<IWantToPrepareForShowRewardedStream> played;
};

}  // namespace tessary::ads
