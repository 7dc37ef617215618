#pragma once

#include <map>

#include "framework/localization/localization_manager.h"
#include "levels/gallery/category_controller.h"
#include "levels/gallery/list_item_animations.h"
#include "platform/engine/scene_component.h"

namespace tessary::levels {

/// One name of the carousel: the QML `CategoryCarouselItem`.
struct CategoryCarouselItemExposer : Text {
    using Text::Text;

    /// Of its middle, from the middle of the carousel.
    double Offset() const { return Get("offset").AsNumber(); }
    void SetOffset(double offset) const { Set("offset", offset); }
    Tween SlideTo(double offset, double duration) const { return NumberTo("offset", offset, duration); }
};

/// The name of the open category between those of its neighbours.
class CategoryCarouselExposer final : public SceneComponent {
public:
    static constexpr double SHOW_CAROUSEL_DURATION = 1;
    static constexpr double CHANGE_ITEM_DURATION = 0.5;
    static constexpr double SPACE = 30;

    const IReadOnlyReactiveProperty<bool>& IsPlayingAnimation() const { return isPlayingAnimation; }

    void UpdateCategories();
    /// Stops, and shows no name until the next `Show`.
    void Clear();
    void SetFinalTextPos();
    void Show();
    void Hide();
    /// Shifts by one slot, to the category that has just become current.
    void Animate(bool toRight);

    Node ItemsRoot = Find("itemsRoot");
    double SelectedItemFontSize = Get("selectedItemFontSize").AsNumber();
    double UnselectedItemFontSize = Get("unselectedItemFontSize").AsNumber();

private:
    void Awake() override;
    void Start() override;
    void Handle(const AnimationItem& request);
    void MeasureNames();
    void SetText(const CategoryCarouselItemExposer& item, const OptionalCategory& category, bool selected) const;
    double FontSize(bool selected) const { return selected ? SelectedItemFontSize : UnselectedItemFontSize; }
    /// The category of each slot when the current one is in `currentSlot`.
    std::vector<OptionalCategory> CategoriesAround(size_t currentSlot) const;
    std::vector<double> GetItemsPositionAndSize(size_t currentSlot);
    /// Replaces the sequence that `running` holds with an empty one.
    Tween Begin(Tween& running);

    std::vector<CategoryCarouselItemExposer> items;
    CategoryCarouselItemExposer utilItem = Find("utilItem");
    size_t middleIndex = 0;
    std::map<CategoryPtr, double> categorySelectedSizes;
    std::map<CategoryPtr, double> categoryUnselectedSizes;
    Tween showHideSequence;
    Tween animateSequence;
    ReactiveProperty<bool> isPlayingAnimation;

    Inject<ICategoryController> categories;
    Inject<framework::ILocalizationManager> texts;
    Inject<IListItemAnimationsController> animations;
};

}  // namespace tessary::levels
