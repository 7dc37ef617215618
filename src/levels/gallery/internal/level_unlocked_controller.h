/*
 * Turns finished videos and completed games into unlocked levels. A completed level-unlock video
 * opens the level last clicked, while the end of loading and each completed game open the levels
 * up to one past the number completed. Both paths end in the same unlock service and differ in the
 * source they record.
 */
#pragma once

#include "ads/rewarded/rewarded_video.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "levels/gallery/internal/gallery_progress.h"
#include "levels/gallery/level_clicked.h"
#include "levels/unlocks/unlockable_content.h"
#include "levels/user/level_completion.h"

namespace tessary::levels {

/// Unlocks the level that a video was watched for, and those that the player has reached.
class LevelUnlockedController final : public AbstractController {
    void InitializeController() override {
        videoResults
            ->Where([](const ads::AdRewardedResult& result) {
                return result.SourceInfo == ads::RewardedAdSourceType::LevelUnlock &&
                       result.ResultType == ads::AdRewardedResultType::Completed;
            })
            .Subscribe([this] {
                // The ad result is not asked for a level, so this relies on the tap that led to
                // the video still being the last one.
                const LevelPtr level = clicks->LastClickedLevel().Value().LevelConfiguration;
                unlocks->UnlockContent(level->Id(), UnlockSource::RewardedAd);
            })
            .AddTo(Disposable);
        // At the start too, for the levels that were won in a scene without the gallery.
        Merge(loadingCompleted->AsUnit(), gameCompleted->AsUnit())
            .Subscribe([this] { UnlockReachedLevels(); })
            .AddTo(Disposable);
    }

    void UnlockReachedLevels() const {
        // With 3 levels completed this unlocks 1 to 4, and with none it unlocks level 1. Each run
        // starts over from 1, so ids unlocked earlier are passed again.
        for (int index = 1; index <= progress.Save().NbLevels() + 1; ++index) {
            const LevelPtr level = progress.Catalogue().GetLevelConfiguration(index);
            unlocks->UnlockContent(level->Id(), UnlockSource::CompletedLevels);
        }
    }

    GalleryProgress progress;
    Inject<IUnlockableContentService<UnlockableLevel>> unlocks;
    Inject<ads::IAdRewardedResultStream> videoResults;
    Inject<ILevelClickedController> clicks;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<IGameCompletedStream> gameCompleted;
};

}  // namespace tessary::levels
