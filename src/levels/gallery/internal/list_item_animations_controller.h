/*
 * Declares the controller that feeds animation requests to the gallery. Its requests go through
 * Publish, so listeners watch one property and tell requests apart by id and type. That property
 * holds an empty item from the start, which Requests() skips.
 */
#pragma once

#include "framework/core/controller.h"
#include "levels/gallery/gallery_signals.h"
#include "levels/gallery/internal/gallery_progress.h"
#include "levels/gallery/list_item_animations.h"
#include "levels/unlocks/unlockable_content.h"
#include "menus/navigation/level_navigation.h"

namespace tessary::levels {

class ListItemAnimationsController final : public AbstractController, public IListItemAnimationsController {
public:
    // These keys travel in the same field as level and category ids, so no such id may equal one
    // of them.
    static constexpr const char* CarouselAnimationKey = "Carousel";
    static constexpr const char* CurrentLevelAnimationKey = "LevelCurrent";
    static constexpr const char* PreviousLevelAnimationKey = "LevelPrevious";

    const IReadOnlyReactiveProperty<AnimationItem>& LastAnimationItem() const override { return lastAnimationItem; }
    void ShowCarousel() override { Publish(CarouselAnimationKey, AnimationType::ShowCarousel); }
    void AddLeftSwipeAnimations();
    void AddRightSwipeAnimations();

private:
    void InitializeController() override;
    void AnnounceCompletion(const ILevelConfiguration& level);
    // Forced, so that the same swipe twice in a row notifies twice.
    void Publish(const std::string& id, AnimationType type) { lastAnimationItem.SetAndForceNotify({id, type}); }

    ReactiveProperty<AnimationItem> lastAnimationItem;
    GalleryProgress progress;
    Inject<IUnlockableContentService<UnlockableLevel>> unlockableLevelService;
    Inject<menus::INewLevelCompletedStream> newLevelCompletedStream;
    Inject<IWantToShowGalleryAllCategoriesHeaderStream> wantToShowGalleryAllCategoriesHeaderStream;
};

}  // namespace tessary::levels
