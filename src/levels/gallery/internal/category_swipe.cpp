/*
 * Follows the pointer over the levels and turns a quick, long enough sideways drag into the next
 * or previous category. SwipeListener judges the gesture from press to release, while
 * SwipeListenerController decides whether gestures count at all. The controller recomputes that
 * answer when an animation, the level list or the menu reports a change.
 */
#include "levels/gallery/internal/category_swipe.h"

#include <cmath>

namespace tessary::levels {

void SwipeListener::Start() {
    EveryUpdate().Subscribe([this] { FollowPointer(); }).AddTo(Disposable);
}

void SwipeListener::FollowPointer() {
    const PointerState& pointer = input->Pointer();
    // The press must land inside the area, but the release may come anywhere, since isHeld carries
    // the gesture on.
    if (pointer.WasPressed && IsActiveInHierarchy() && WorldRect().Contains(pointer.Position)) {
        isHeld = true;
        OnBeginDrag(pointer.Position);
    } else if (isHeld && pointer.WasReleased) {
        isHeld = false;
        // Undoes the block set during the drag, so the tiles can be tapped again whether or not
        // the swipe counts.
        tiles.SetBlocksRaycasts(true);
        OnEndDrag(pointer.Position);
    } else if (isHeld && std::abs(pointer.Position.X - beginPosition.X) > TapSlop) {
        // A swipe fits inside one tile, whose level would otherwise open on the release.
        tiles.SetBlocksRaycasts(false);
    }
}

void SwipeListener::SetEnabled(bool value) {
    isEnabled = value;
    // Switching back on does not revive the gesture, because the mark is cleared at the next
    // press.
    if (!value) hasBeenCanceled = true;
}

void SwipeListener::OnBeginDrag(Vec2 position) {
    hasBeenCanceled = !isEnabled;
    beginDate = clock->Now();
    beginPosition = position;
}

void SwipeListener::OnEndDrag(Vec2 position) const {
    const double travel = position.X - beginPosition.X;
    // With a minDistance of 100, a travel of -120 passes and one of 80 does not; a drag lasting
    // exactly maxTime is already too slow.
    if (hasBeenCanceled || (clock->Now() - beginDate).TotalSeconds() >= maxTime || std::abs(travel) < minDistance)
        return;
    // A finger moving left has negative travel and brings the next category.
    travel < 0 ? categories->SetNextCategoryToCurrent() : categories->SetPreviousCategoryToCurrent();
}

void SwipeListenerController::InitializeController() {
    Track(*tileAnimations, tileAnimationPlays);
    Track(Merge(celebration->BaseLayerCompleteCategoryEnterSubject().To(true),
                celebration->BaseLayerCategoryCompletedEnterSubject().To(false)),
          celebrationPlays);
    Track(
        Merge(slides->BaseLayerHideLeftToRightEnterSubject().To(true),
              slides->BaseLayerHideRightToLeftEnterSubject().To(true), slides->BaseLayerShownEnterSubject().To(false)),
        slidePlays);
    Merge(home.OnChange(), carousel->IsPlayingAnimation().AsUnit(), categoryList->IsPlayingHeaderAnimation().AsUnit(),
          levelList->IsActive().AsUnit(), levelList->IsDragging().AsUnit())
        .Subscribe([this] { Evaluate(); })
        .AddTo(Disposable);
}

void SwipeListenerController::Track(const IObservable<bool>& source, bool& flag) {
    // The flag is captured by reference and must outlive the subscription, as this controller's
    // own members do.
    source
        .Subscribe([this, &flag](bool value) {
            // Stored before Evaluate, which reads the flags rather than the value received.
            flag = value;
            Evaluate();
        })
        .AddTo(Disposable);
}

void SwipeListenerController::Evaluate() const {
    const bool moving = tileAnimationPlays || slidePlays || celebrationPlays || levelList->IsDragging().Value() ||
                        carousel->IsPlayingAnimation().Value() || categoryList->IsPlayingHeaderAnimation().Value();
    swipeListener->SetEnabled(levelList->IsActive().Value() && home.IsInFront() && !moving);
}

}  // namespace tessary::levels
