#pragma once

#include <map>

#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "levels/gallery/category_controller.h"
#include "levels/gallery/gallery_signals.h"
#include "levels/gallery/internal/gallery_progress.h"
#include "menus/navigation/level_navigation.h"
#include "platform/random.h"
#include "ui/animation/animators.h"

namespace tessary::levels {

/// The header over all categories, with the player's overall progress.
class CategoryMenuHeaderExposer final : public SceneComponent {
    void Start() override;
    void UpdateProgression() const;

    Text completion = Find("completion");
    Node progressBar = Find("progressBar");
    GalleryProgress progress;
    Inject<ICategoryController> categories;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<ILastUserSaveDataStream> saves;
    Inject<framework::ILocalizationManager> texts;
};

/// Slides that header away while a category is open.
class GalleryHeaderController final : public AbstractController {
    static constexpr double SlideSeconds = 0.5;

    void InitializeController() override;

    Inject<IWantToHideGalleryAllCategoriesHeaderStream> wantToHide;
    Inject<IWantToShowGalleryAllCategoriesHeaderStream> wantToShow;
    Inject<CategoryMenuHeaderExposer> header{"Gallery/Header"};
};

struct LevelMenuExposer final : SceneComponent {
    Text CategoryName = Find("categoryName");
    Text ProgressionText = Find("progressBar");
    Node Progressbar = Find("progressBar");
};

struct LevelMenuHeaderProgressionAnimationScript final : SceneComponent {
    void Animate(double toPercent) const { ProgressBarTransform.NumberTo("value", toPercent, AnimationDuration); }

    Node ProgressBarTransform = Find("progressBar");
    double AnimationDuration = Get("animationDuration").AsNumber();
};

/// Fills the header of the open category. Its bar grows by the levels won since it was last seen.
class LevelListController final : public AbstractController {
    void InitializeController() override;
    void NoteCompletion(const ILevelConfiguration& level);
    void SetData(const ICategoryConfiguration& category) const;
    void Animate(const ICategoryConfiguration& category);

    /// Where each category's bar starts its next animation.
    std::map<std::string, double> animations;
    GalleryProgress progress;
    HomeState home;
    Inject<ICategoryController> categories;
    Inject<menus::INewLevelCompletedStream> newLevelCompleted;
    Inject<framework::ILocalizationManager> texts;
    Inject<LevelMenuExposer> header{"Gallery/LevelMenu"};
    Inject<LevelMenuHeaderProgressionAnimationScript> headerAnimation{"Gallery/LevelMenu"};
};

struct CategoryCompletedAnimationExposer final : SceneComponent {
    Text CongratulationText = Find("congratulationText");
};

/// Chooses the words and the colour of the celebration of a completed category.
class CategoryCompletedAnimationController final : public AbstractController {
    static constexpr int TitleCount = 25;

    void InitializeController() override;

    CategoryLook look;
    Inject<ui::ListLevelMenuACDispatcher> animator{"Gallery/Completed/Animator"};
    Inject<CategoryCompletedAnimationExposer> exposer{"Gallery/Completed"};
    Inject<ICategoryController> categories;
    Inject<framework::ILocalizationManager> texts;
    Inject<IRandom> random;
};

}  // namespace tessary::levels
