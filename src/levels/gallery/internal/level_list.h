#pragma once

#include <optional>

#include "levels/gallery/category_controller.h"
#include "levels/gallery/internal/level_list_item.h"
#include "levels/gallery/level_clicked.h"
#include "ui/lists/over_drag_bars.h"

namespace tessary::levels {

/// The levels of the current category, two to a row.
class LevelListConfiguration final : public ui::ComponentInfiniteListConfiguration<TwoLevelsListItemExposer> {
public:
    static constexpr double ITEM_HEIGHT = 180;

    const IReadOnlyReactiveProperty<bool>& IsDragging() const { return isDragging; }
    /// From the moment a category opens until the way back starts.
    const IReadOnlyReactiveProperty<bool>& IsActive() const { return isActive; }

    void ShowFadeIn();
    void HideFadeOut();
    void RefreshItems();
    /// Of the rows that were filled while the home menu was not open.
    void PlayAnimations();
    /// Makes the list start one row above the level last tapped.
    void SetSelectedLevel();

private:
    using Row = TwoLevelsListItemExposer;

    void Start() override;
    void RefreshVisualElement(int index, Row& row, ui::RefreshReason reason) override;
    void HandleDragEvent(bool dragging) override { isDragging.Set(dragging); }
    void HandleOverDragEvent(double overDrag) override { overDragBars.Stretch(overDrag); }

    void Handle(const AnimationItem& request);
    void OnHidden();
    void OnHomeOpened();
    void Rebuild();
    void UpdateManualDrag() { ManualDragEnabled.SetAndForceNotify(Enabled.Value() && home.IsInFront()); }
    void Listen(const LevelListItemExposer& tile, Row& row, const CategoryPtr& category);
    void Click(const LevelPtr& level);
    void CelebrateIfCompleted(const CategoryPtr& category);

    ui::OverDragBars overDragBars{Find("overDragTop"), Find("overDragBottom"), 0.5};
    ReactiveProperty<bool> isDragging;
    ReactiveProperty<bool> isActive;
    Subject<Row*> cancelClickListening;
    QueuedAnimations levelAnimations;
    QueuedAnimations categoryAnimations;
    std::vector<Row*> visualElements;
    /// The way in of the next page, which waits until the last one has left.
    std::optional<AnimationType> nextSlide;
    OptionalCategory shownCategory;

    GalleryProgress progress;
    HomeState home;
    Inject<ui::ListLevelMenuACReceiver> listLevelMenuAcReceiver{"Gallery/Completed/Animator"};
    Inject<ui::ShowHideLeftRightACReceiver> showHideLeftRightAcReceiverLevel{"Gallery/Levels/Animator"};
    Inject<ui::ShowHideLeftRightACDispatcher> showHideLeftRightAcDispatcherLevel{"Gallery/Levels/Animator"};
    Inject<ILevelService> levelService;
    Inject<framework::ISimpleLightVibrationStream> vibration;
    Inject<ICategoryController> categories;
    Inject<ILevelClickedController> clicks;
    Inject<IListItemAnimationsController> animations;
};

}  // namespace tessary::levels
