/*
 * Polls the pointer each frame and sorts a press on the item and its later release into one of
 * five signals. The release may happen anywhere, since only the press is tested against the item's
 * rectangle.
 */
#include <cmath>

#include "ui/widgets/widgets.h"

namespace tessary::ui {

void SwipeDetector::Start() {
    EveryUpdate().Subscribe([this] { FollowPointer(); }).AddTo(Disposable);
}

void SwipeDetector::FollowPointer() {
    const PointerState& pointer = input->Pointer();
    if (pointer.WasPressed && IsActiveInHierarchy() && Get("enabled").AsBool() &&
        WorldRect().Contains(pointer.Position)) {
        dragging = true;
        OnBeginDrag(pointer.Position);
    } else if (pointer.WasReleased && std::exchange(dragging, false) && pointer.Position != beginPosition) {
        // The flag is cleared even when the pointer has not moved, so a plain tap signals nothing.
        OnEndDrag(pointer.Position);
    }
}

void SwipeDetector::OnBeginDrag(Vec2 position) {
    beginTime = FrameLoop::Current().Time(TimeMode::Unscaled);
    beginPosition = position;
}

void SwipeDetector::OnEndDrag(Vec2 position) const {
    const bool inTime = FrameLoop::Current().Time(TimeMode::Unscaled) - beginTime < Get("maxTime").AsNumber();
    const double minDistance = Get("minDistance").AsNumber();
    const Vec2 moved = position - beginPosition;
    // The horizontal axis is tested first: with a minimum of 100, a move of (-120, 200) is a left
    // swipe.
    if (inTime && std::abs(moved.X) >= minDistance) return (moved.X < 0 ? leftSwipe : rightSwipe).OnNext();
    if (inTime && std::abs(moved.Y) >= minDistance) return (moved.Y < 0 ? downSwipe : upSwipe).OnNext();
    endDragWithoutSwipe.OnNext();
}

}  // namespace tessary::ui
