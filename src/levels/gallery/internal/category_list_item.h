/*
 * Holds the nodes of one category row together with the category it shows, and offers the calls
 * that fill and change it. Init has to come first, because the other drawing methods dereference
 * the category and the save it stores. The fields named for the header are a second set of text
 * and bar, updated along with the row's own.
 */
#pragma once

#include "framework/localization/localization_manager.h"
#include "levels/gallery/internal/gallery_progress.h"
#include "ui/animation/animators.h"
#include "ui/buttons/button.h"
#include "ui/lists/infinite_list.h"

namespace tessary::levels {

/// A row of the category list, which becomes the header of its levels: the QML `CategoryListItem`.
class CategoryListItemExposer final : public ui::IVisualElementExposer {
public:
    void Init(CategoryPtr categoryConfiguration, const IUserSaveData& userSaveData);
    void UpdateProgressBar() const;
    /// Slides the picture and the colour band over to another category.
    void ChangeCategory(CategoryPtr categoryConfiguration, bool leftToRight);

    // Refers to the member itself, so it follows ChangeCategory; copy the pointer to keep the
    // earlier category.
    const CategoryPtr& CategoryConfiguration() const { return category; }
    const IReadOnlyReactiveProperty<bool>& IsPlayingAnimation() const { return isPlayingAnimation; }
    ui::IButton& SelectCategoryButton() const { return Find("selectCategoryButton").Component<ui::IButton>(); }

    ui::CategoryListItemACReceiver AnimatorReceiver = Find("animator");
    Node BackButton = Find("backButton");
    Node CarouselContainer = Find("carouselContainer");
    Text CategoryName = Find("categoryName");
    Text CategoryImageCount = Find("categoryImageCount");
    // The same node as ProgressBar below: the text and the bar's value are set on one element.
    Text CategoryCompletion = Find("progressBar");
    Text CategoryCompletionWhenHeader = Find("categoryCompletionWhenHeader");
    Node CategoryImageContainer = Find("categoryImageContainer");
    Image CategoryImage = Find("categoryImage");
    Image CategoryImage2 = Find("categoryImage2");
    Node ProgressBar = Find("progressBar");
    Node ProgressBarWhenHeader = Find("progressBarWhenHeader");
    Node FillImage = Find("fillImage");
    Node FillImage2 = Find("fillImage2");
    Node BackgroundImage = Find("backgroundImage");
    Node TriangleImage = Find("triangleImage");
    // Read when the row is created, before UpdateProgressBar starts to tween the live colours.
    Color DefaultProgressBarColorWhenHeader = Get("defaultProgressBarColorWhenHeader").AsColor();
    Color DefaultProgressBarTextColorWhenHeader = Get("defaultProgressBarTextColorWhenHeader").AsColor();

private:
    static constexpr double BarSeconds = 0.5;
    static constexpr double BandSeconds = 0.25;
    static constexpr double PictureSeconds = 0.5;
    static constexpr double IncomingPictureDelay = 0.2;
    static constexpr double IncomingPictureDistance = 50;

    /// The current category's picture and colours, at rest.
    void ShowCategory() const;

    CategoryPtr category;
    // Borrowed from the caller of Init, so the save must outlive its use by this row.
    const IUserSaveData* save = nullptr;
    // True from the start of ChangeCategory until its sequence completes.
    ReactiveProperty<bool> isPlayingAnimation;

    CategoryLook look;
    Inject<framework::ILocalizationManager> texts;
};

}  // namespace tessary::levels
