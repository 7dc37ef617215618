/*
 * Translates game events into animation requests, published one at a time through
 * lastAnimationItem. Completed levels, fresh unlocks and the signal to show the header arrive as
 * streams; swipes arrive as direct calls. A request names its target by level id, category id or
 * one of the fixed keys, and listeners have to take it when it is published, because the next one
 * replaces it.
 */
#include "levels/gallery/internal/list_item_animations_controller.h"

#include "levels/gallery/gallery_installers.h"

namespace tessary::levels {
namespace {

AnimationType UnlockAnimation(UnlockSource source) {
    switch (source) {
        case UnlockSource::CompletedLevels: return AnimationType::LevelUnlockCompletedRequiredLevels;
        case UnlockSource::RewardedAd: return AnimationType::LevelUnlockRewardedAd;
    }
    throw std::out_of_range(Format("No level is unlocked by source {0}", std::to_underlying(source)));
}

}  // namespace

void ListItemAnimationsController::InitializeController() {
    wantToShowGalleryAllCategoriesHeaderStream
        ->Subscribe([this] { Publish(CarouselAnimationKey, AnimationType::HideCarousel); })
        .AddTo(Disposable);
    newLevelCompletedStream
        ->Subscribe([this](const EndGameResult& result) { AnnounceCompletion(*result.CompletedLevel); })
        .AddTo(Disposable);

    const auto& unlocked = unlockableLevelService->LastUnlockedContent();
    // A property that already holds a value replays it on subscribing; skipping that one keeps an
    // old unlock from being animated again.
    unlocked.Skip(unlocked.HasValue() ? 1 : 0)
        .Subscribe([this](const UnlockableContent& level) { Publish(level.Id, UnlockAnimation(level.UnlockSource)); })
        .AddTo(Disposable);
}

void ListItemAnimationsController::AnnounceCompletion(const ILevelConfiguration& level) {
    const CategoryPtr category = progress.CategoryOf(level);
    // Without a category nothing is published, not even for the level itself.
    if (!category) return;
    Publish(level.Id(), AnimationType::LevelCompleted);
    if (CategoryHelper::IsCategoryCompleted(*category, progress.Save()))
        Publish(category->Id(), AnimationType::CategoryCompleted);
}

// Three requests in a row: the carousel moves, the previous page leaves and the current one
// enters, all from right to left.
void ListItemAnimationsController::AddLeftSwipeAnimations() {
    Publish(CarouselAnimationKey, AnimationType::SwipeCarouselRightToLeft);
    Publish(PreviousLevelAnimationKey, AnimationType::HideLevelListRightToLeft);
    Publish(CurrentLevelAnimationKey, AnimationType::DisplayLevelListRightToLeft);
}

void ListItemAnimationsController::AddRightSwipeAnimations() {
    Publish(CarouselAnimationKey, AnimationType::SwipeCarouselLeftToRight);
    Publish(PreviousLevelAnimationKey, AnimationType::HideLevelListLeftToRight);
    Publish(CurrentLevelAnimationKey, AnimationType::DisplayLevelListLeftToRight);
}

void GameAnimationsInstaller::InstallBindings(Container& container) const {
    BindController<ListItemAnimationsController, IListItemAnimationsController>(container);
}

}  // namespace tessary::levels
