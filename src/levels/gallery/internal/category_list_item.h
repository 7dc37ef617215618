#pragma once

#include "framework/localization/localization_manager.h"
#include "levels/gallery/internal/gallery_progress.h"
#include "ui/animation/animators.h"
#include "ui/buttons/button.h"
#include "ui/lists/infinite_list.h"

namespace tessary::levels {

/// A row of the category list, which becomes the header of its levels: the QML `CategoryListItem`.
class CategoryListItemExposer final : public ui::VisualElementExposer {
public:
    void Init(CategoryPtr categoryConfiguration, const IUserSaveData& userSaveData);
    void UpdateProgressBar() const;
    /// Slides the picture and the colour band over to another category.
    void ChangeCategory(CategoryPtr categoryConfiguration, bool leftToRight);

    const CategoryPtr& CategoryConfiguration() const { return category; }
    const IReadOnlyReactiveProperty<bool>& IsPlayingAnimation() const { return isPlayingAnimation; }
    ui::IButton& SelectCategoryButton() const { return Find("selectCategoryButton").Component<ui::IButton>(); }

    ui::CategoryListItemACReceiver AnimatorReceiver = Find("animator");
    Node BackButton = Find("backButton");
    Node CarouselContainer = Find("carouselContainer");

private:
    static constexpr double BarSeconds = 0.5;
    static constexpr double BandSeconds = 0.25;
    static constexpr double PictureSeconds = 0.5;
    static constexpr double IncomingPictureDelay = 0.2;
    static constexpr double IncomingPictureDistance = 50;

    /// The current category's picture and colours, at rest.
    void ShowCategory() const;

    Text categoryName = Find("categoryName");
    Text categoryImageCount = Find("categoryImageCount");
    Text categoryCompletion = Find("progressBar");
    Text categoryCompletionWhenHeader = Find("categoryCompletionWhenHeader");
    Node categoryImageContainer = Find("categoryImageContainer");
    Image categoryImage = Find("categoryImage");
    Image categoryImage2 = Find("categoryImage2");
    Node progressBar = Find("progressBar");
    Node progressBarWhenHeader = Find("progressBarWhenHeader");
    Node fillImage = Find("fillImage");
    Node fillImage2 = Find("fillImage2");
    Node backgroundImage = Find("backgroundImage");
    Node triangleImage = Find("triangleImage");
    Color defaultProgressBarColorWhenHeader = Get("defaultProgressBarColorWhenHeader").AsColor();
    Color defaultProgressBarTextColorWhenHeader = Get("defaultProgressBarTextColorWhenHeader").AsColor();

    CategoryPtr category;
    const IUserSaveData* save = nullptr;
    ReactiveProperty<bool> isPlayingAnimation;

    CategoryLook look;
    Inject<framework::ILocalizationManager> texts;
};

}  // namespace tessary::levels
