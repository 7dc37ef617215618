/*
 * Runs a list whose rows are categories, and keeps what is needed to move from it into one
 * category and back. Clicks on a row and on the back button pass through two public subjects, and
 * a pair of public methods stands for the two directions. The selected row, the tweens and the
 * header animation flag are the state these share. SwipeListenerController watches that flag and
 * holds swipes off while it is true.
 */
#pragma once

#include <optional>

#include "framework/startup/startup_signals.h"
#include "levels/gallery/internal/category_carousel.h"
#include "levels/gallery/internal/category_list_item.h"
#include "levels/gallery/internal/level_list.h"
#include "menus/navigation/back_key.h"

namespace tessary::levels {

struct AnimationsDuration {
    double CategoryItemsDisappearDuration = 0.3;
    double CategorySelectedItemMoveToHeaderPositionDuration = 0.65;
    double LevelListAppearDelay = 0.4;
    double CategoryItemsRepositionDuration = 1;
};

/// The gallery's first screen, and the ways from it into a category and back.
class CategoryListConfiguration final : public ui::ComponentInfiniteListConfiguration<CategoryListItemExposer> {
public:
    static constexpr double ITEM_WIDTH = 350;
    static constexpr double ITEM_HEIGHT = 138;

    // A read-only view of the private flag, so observers can wait for the header to come to rest
    // but cannot change it.
    const IReadOnlyReactiveProperty<bool>& IsPlayingHeaderAnimation() const { return isPlayingHeaderAnimation; }

    void SelectCategoryAndDisplayLevelList(CategoryListItemExposer& item);
    void ReturnToCategoryList();
    // Static, so a row can be given its width without a list at hand.
    static void SetDefaultWidth(const CategoryListItemExposer& item) { item.Set("cardWidth", ITEM_WIDTH); }

    Subject<CategoryListItemExposer*> ClickOnCategory;
    Subject<> ClickOnBackButton;
    Node DuplicateRoot = Find("duplicateRoot");

private:
    static constexpr double HeaderRise = 100;

    void Start() override;
    void RefreshVisualElement(int index, CategoryListItemExposer& item, ui::RefreshReason reason) override;
    void HandleOverDragEvent(double overDrag) override { overDragBars.Stretch(overDrag); }

    void Handle(const AnimationItem& request);
    void UpdateHeader();
    // Dragging by hand needs the list not to be soft-disabled and the home menu open without a
    // popup. The forced notify tells subscribers again even when the result is the same.
    void UpdateManualDrag() { ManualDragEnabled.SetAndForceNotify(!SoftDisabled.Value() && home.IsInFront()); }
    void FinishWayBack();
    void MoveToHeader(const CategoryListItemExposer& item);
    void ShowListAgain();

    ui::OverDragBars overDragBars{Find("overDragTop"), Find("overDragBottom"), 0.5};
    AnimationsDuration animationsDuration;

    Subject<CategoryListItemExposer*> cancelClickListening;
    Subject<> cancelSelectedItemListening;
    // Null at first, and a plain pointer, so the row is not owned here.
    CategoryListItemExposer* selectedItem = nullptr;
    ReactiveProperty<bool> isPlayingHeaderAnimation;
    Tween selectCategoryAnimationSequence;
    /// Absent while a category is open.
    std::optional<std::vector<Tween>> returnToCategoryListSequences{std::in_place};

    GalleryProgress progress;
    HomeState home;
    Inject<CategoryCarouselExposer> categoryCarouselExposer{"Gallery/Carousel"};
    Inject<LevelListConfiguration> levelListConfiguration{"Gallery/Levels"};
    Inject<IWantToHideGalleryAllCategoriesHeaderSetter> hideGalleryHeader;
    Inject<IWantToShowGalleryAllCategoriesHeaderSetter> showGalleryHeader;
    Inject<ISplashMenuStateController> splashMenuState;
    Inject<menus::IWantToBackStream> backKey;
    Inject<ICategoryController> categories;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<IListItemAnimationsController> animations;
    Inject<framework::ISimpleLightVibrationStream> vibration;
};

}  // namespace tessary::levels
