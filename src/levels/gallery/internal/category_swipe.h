#pragma once

#include "framework/core/controller.h"
#include "levels/gallery/internal/category_list.h"
#include "platform/time/clock.h"

namespace tessary::levels {

/// Turns a quick sideways drag over the levels into a change of category.
class SwipeListener final : public SceneComponent {
public:
    bool Enabled() const { return isEnabled; }
    /// Switching it off also cancels the gesture under way.
    void SetEnabled(bool value);
    void OnBeginDrag(Vec2 position);
    void OnEndDrag(Vec2 position) const;

private:
    /// How far a finger may slip sideways and still tap.
    static constexpr double TapSlop = 24;

    void Start() override;
    void FollowPointer();

    double minDistance = Get("minDistance").AsNumber();
    double maxTime = Get("maxTime").AsNumber();
    Group tiles = Find("tiles");

    DateTime beginDate;
    Vec2 beginPosition;
    bool isEnabled = false;
    bool hasBeenCanceled = true;
    bool isHeld = false;

    Inject<ICategoryController> categories;
    Inject<IInput> input;
    Inject<IClock> clock;
};

/// Allows a swipe only while nothing else moves, so that one swipe moves by one category.
class SwipeListenerController final : public AbstractController {
    void InitializeController() override;
    void Track(const IObservable<bool>& source, bool& flag);
    void Evaluate() const;

    bool tileAnimationPlays = false;
    bool slidePlays = false;
    bool celebrationPlays = false;

    HomeState home;
    Inject<CategoryCarouselExposer> carousel{"Gallery/Carousel"};
    Inject<SwipeListener> swipeListener{"Gallery/Swipe"};
    Inject<CategoryListConfiguration> categoryList{"Gallery/Categories"};
    Inject<LevelListConfiguration> levelList{"Gallery/Levels"};
    Inject<ui::ShowHideLeftRightACDispatcher> slides{"Gallery/Levels/Animator"};
    Inject<ui::ListLevelMenuACDispatcher> celebration{"Gallery/Completed/Animator"};
    Inject<IPlayingLevelListItemAnimationStream> tileAnimations;
};

}  // namespace tessary::levels
